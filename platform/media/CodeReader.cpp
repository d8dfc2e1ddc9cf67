#include "platform/media/CodeReader.h"

#include <zbar.h>

#include <algorithm>

namespace platform {

namespace {

// The library's symbologies behind each type it can read (Code39Mod43 has none of its own).
struct Symbology {
    zbar::zbar_symbol_type_t symbol;
    MetadataObjectType type;
};

constexpr Symbology kSymbologies[] = {
    {zbar::ZBAR_UPCE, MetadataObjectType::UPCE},     {zbar::ZBAR_CODE39, MetadataObjectType::Code39},
    {zbar::ZBAR_EAN13, MetadataObjectType::EAN13},   {zbar::ZBAR_EAN8, MetadataObjectType::EAN8},
    {zbar::ZBAR_CODE93, MetadataObjectType::Code93}, {zbar::ZBAR_CODE128, MetadataObjectType::Code128},
    {zbar::ZBAR_PDF417, MetadataObjectType::PDF417}, {zbar::ZBAR_QRCODE, MetadataObjectType::QR},
};

MetadataObjectType typeOfSymbol(zbar::zbar_symbol_type_t symbol) {
    for (const auto& entry : kSymbologies)
        if (entry.symbol == symbol)
            return entry.type;
    return MetadataObjectType::Other;
}

Rect boundsOfSymbol(const zbar::zbar_symbol_t* symbol) {
    const unsigned count = zbar::zbar_symbol_get_loc_size(symbol);
    if (count == 0)
        return {};
    int left = zbar::zbar_symbol_get_loc_x(symbol, 0), right = left;
    int top = zbar::zbar_symbol_get_loc_y(symbol, 0), bottom = top;
    for (unsigned i = 1; i < count; ++i) {
        left = std::min(left, zbar::zbar_symbol_get_loc_x(symbol, i));
        right = std::max(right, zbar::zbar_symbol_get_loc_x(symbol, i));
        top = std::min(top, zbar::zbar_symbol_get_loc_y(symbol, i));
        bottom = std::max(bottom, zbar::zbar_symbol_get_loc_y(symbol, i));
    }
    // The points are pixel centres; the bounds take in the whole pixels.
    return Rect{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
                static_cast<double>(bottom - top + 1)};
}

} // namespace

struct CodeReader::Library {
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    ~Library() { zbar::zbar_image_scanner_destroy(scanner); }
};

CodeReader::CodeReader(QRCodeText qrText) : library_(std::make_unique<Library>()) {
    // The library's other symbologies stay on as it ships them; their codes come as Other.
    for (const auto& entry : kSymbologies)
        zbar::zbar_image_scanner_set_config(library_->scanner, entry.symbol, zbar::ZBAR_CFG_ENABLE, 1);
    if (qrText == QRCodeText::BytesAsEncoded)
        zbar::zbar_image_scanner_set_config(library_->scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
}

CodeReader::~CodeReader() = default;

std::vector<MetadataObject> CodeReader::read(const GreyFrame& frame) {
    std::vector<MetadataObject> objects;
    if (frame.isEmpty() ||
        frame.luma.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
        return objects;
    zbar::zbar_image_t* image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height));
    // The library only reads the bytes (hence the cast) and frees nothing: the frame keeps them.
    zbar::zbar_image_set_data(image, const_cast<std::uint8_t*>(frame.luma.data()), frame.luma.size(),
                              nullptr);
    if (zbar::zbar_scan_image(library_->scanner, image) > 0) {
        for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image); symbol;
             symbol = zbar::zbar_symbol_next(symbol)) {
            MetadataObject object;
            object.type = typeOfSymbol(zbar::zbar_symbol_get_type(symbol));
            const unsigned length = zbar::zbar_symbol_get_data_length(symbol);
            if (length > 0)
                object.stringValue = std::string(zbar::zbar_symbol_get_data(symbol), length);
            object.bounds = boundsOfSymbol(symbol);
            objects.push_back(std::move(object));
        }
    }
    zbar::zbar_image_destroy(image);
    return objects;
}

std::vector<MetadataObjectType> readableMetadataObjectTypes() {
    std::vector<MetadataObjectType> types;
    zbar::zbar_image_scanner_t* probe = zbar::zbar_image_scanner_create();
    for (const auto& entry : kSymbologies) {
        // The library refuses to switch on a decoder it was built without.
        if (zbar::zbar_image_scanner_set_config(probe, entry.symbol, zbar::ZBAR_CFG_ENABLE, 1) != 0)
            continue;
        types.push_back(entry.type);
        if (entry.type == MetadataObjectType::Code39)
            types.push_back(MetadataObjectType::Code39Mod43);
    }
    zbar::zbar_image_scanner_destroy(probe);
    std::sort(types.begin(), types.end());
    return types;
}

} // namespace platform
