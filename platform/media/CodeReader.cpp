/*
 * Reads barcodes and QR codes from grey frames with zbar, which is loaded at run time from
 * libzbar.so.0. The function list macro expands both into a struct of function pointers and into
 * the lookups that fill it, and zbarLibrary loads them once. Each CodeReader owns one scanner set
 * up at construction. read wraps the frame's bytes in a zbar image without copying, scans it, and
 * turns each symbol into a MetadataObject with type, text and pixel bounds.
 * readableMetadataObjectTypes probes a separate scanner to learn which decoders the loaded library
 * has.
 */
#include "platform/media/CodeReader.h"

#include "platform/foundation/SharedLibrary.h"

#include <zbar.h>

#include <algorithm>

// The functions of zbar the reader calls.
#define ROVANTA_ZBAR_FUNCTIONS(X)                                                                            \
    X(zbar_symbol_get_loc_size)                                                                              \
    X(zbar_symbol_get_loc_x)                                                                                 \
    X(zbar_symbol_get_loc_y)                                                                                 \
    X(zbar_image_scanner_create)                                                                             \
    X(zbar_image_scanner_destroy)                                                                            \
    X(zbar_image_scanner_set_config)                                                                         \
    X(zbar_image_create)                                                                                     \
    X(zbar_image_set_format)                                                                                 \
    X(zbar_image_set_size)                                                                                   \
    X(zbar_image_set_data)                                                                                   \
    X(zbar_scan_image)                                                                                       \
    X(zbar_image_first_symbol)                                                                               \
    X(zbar_symbol_next)                                                                                      \
    X(zbar_symbol_get_type)                                                                                  \
    X(zbar_symbol_get_data_length)                                                                           \
    X(zbar_symbol_get_data)                                                                                  \
    X(zbar_image_destroy)

namespace platform {

namespace {

// zbar declares its functions in a namespace of its own.
#define ROVANTA_ZBAR_FUNCTION_POINTER(name) decltype(&zbar::name) name = nullptr;

// Holds one pointer per listed function, each typed from zbar's own declaration, so calls through
// it are checked against the header's signatures; each starts null.
struct ZbarFunctions {
    ROVANTA_ZBAR_FUNCTIONS(ROVANTA_ZBAR_FUNCTION_POINTER)
};

// zbar, opened on the first call from any thread: only the runs that read codes pay for loading it.
const ZbarFunctions& zbarLibrary() {
    static const auto loaded = loadFunctions<ZbarFunctions>(
        "libzbar.so.0", [](const SharedLibrary& library, ZbarFunctions& functions, std::string& whyNot) {
            // The list is expanded after a leading true, so each ROVANTA_FIND_FUNCTION term must
            // continue that expression. Adding a name to ROVANTA_ZBAR_FUNCTIONS adds both its
            // pointer and its lookup.
            return true ROVANTA_ZBAR_FUNCTIONS(ROVANTA_FIND_FUNCTION);
        });
    return requiredFunctions(loaded);
}

// The library's symbologies behind each type it can read (Code39Mod43 has none of its own).
struct Symbology {
    zbar::zbar_symbol_type_t symbol;
    MetadataObjectType type;
};

// Entries are enabled on each reader and probed in this order; readableMetadataObjectTypes sorts
// its result, so the order does not reach callers.
constexpr Symbology kSymbologies[] = {
    {zbar::ZBAR_UPCE, MetadataObjectType::UPCE},     {zbar::ZBAR_CODE39, MetadataObjectType::Code39},
    {zbar::ZBAR_EAN13, MetadataObjectType::EAN13},   {zbar::ZBAR_EAN8, MetadataObjectType::EAN8},
    {zbar::ZBAR_CODE93, MetadataObjectType::Code93}, {zbar::ZBAR_CODE128, MetadataObjectType::Code128},
    {zbar::ZBAR_PDF417, MetadataObjectType::PDF417}, {zbar::ZBAR_QRCODE, MetadataObjectType::QR},
};

// Symbologies outside the table, which zbar leaves enabled as it ships them, map to Other.
MetadataObjectType typeOfSymbol(zbar::zbar_symbol_type_t symbol) {
    for (const auto& entry : kSymbologies)
        if (entry.symbol == symbol)
            return entry.type;
    return MetadataObjectType::Other;
}

// The bounds are the axis-aligned box of zbar's location points in frame pixels, and a symbol with
// no points gets a default Rect. Example: points with x from 10 to 20 and y from 5 to 8 give
// Rect(10, 5, 11, 4).
Rect boundsOfSymbol(const zbar::zbar_symbol_t* symbol) {
    const unsigned count = zbarLibrary().zbar_symbol_get_loc_size(symbol);
    if (count == 0)
        return {};
    int left = zbarLibrary().zbar_symbol_get_loc_x(symbol, 0), right = left;
    int top = zbarLibrary().zbar_symbol_get_loc_y(symbol, 0), bottom = top;
    for (unsigned i = 1; i < count; ++i) {
        left = std::min(left, zbarLibrary().zbar_symbol_get_loc_x(symbol, i));
        right = std::max(right, zbarLibrary().zbar_symbol_get_loc_x(symbol, i));
        top = std::min(top, zbarLibrary().zbar_symbol_get_loc_y(symbol, i));
        bottom = std::max(bottom, zbarLibrary().zbar_symbol_get_loc_y(symbol, i));
    }
    // The points are pixel centres; the bounds take in the whole pixels.
    return Rect{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
                static_cast<double>(bottom - top + 1)};
}

} // namespace

struct CodeReader::Library {
    // The scanner is created as the Library is built, so constructing a CodeReader is what loads
    // zbar; the unique_ptr destroys the scanner with the reader.
    zbar::zbar_image_scanner_t* scanner = zbarLibrary().zbar_image_scanner_create();
    ~Library() { zbarLibrary().zbar_image_scanner_destroy(scanner); }
};

// Enabling each table entry makes sure the types this code maps are on, whatever zbar's defaults
// are.
CodeReader::CodeReader(QRCodeText qrText) : library_(std::make_unique<Library>()) {
    // The library's other symbologies stay on as it ships them; their codes come as Other.
    for (const auto& entry : kSymbologies)
        zbarLibrary().zbar_image_scanner_set_config(library_->scanner, entry.symbol, zbar::ZBAR_CFG_ENABLE,
                                                    1);
    // With BytesAsEncoded, zbar's binary mode hands back a QR code's raw bytes instead of text
    // converted from its character set.
    if (qrText == QRCodeText::BytesAsEncoded)
        zbarLibrary().zbar_image_scanner_set_config(library_->scanner, zbar::ZBAR_QRCODE,
                                                    zbar::ZBAR_CFG_BINARY, 1);
}

CodeReader::~CodeReader() = default;

std::vector<MetadataObject> CodeReader::read(const GreyFrame& frame) {
    std::vector<MetadataObject> objects;
    // A frame whose byte count is not width × height is refused, since zbar reads exactly that
    // many bytes for a one-byte-per-pixel image: a 4x3 frame needs exactly 12 bytes.
    if (frame.isEmpty() ||
        frame.luma.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
        return objects;
    zbar::zbar_image_t* image = zbarLibrary().zbar_image_create();
    // Y800 is zbar's 8-bit greyscale format, one byte per pixel, which matches luma.
    zbarLibrary().zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbarLibrary().zbar_image_set_size(image, static_cast<unsigned>(frame.width),
                                      static_cast<unsigned>(frame.height));
    // The library only reads the bytes (hence the cast) and frees nothing: the frame keeps them.
    zbarLibrary().zbar_image_set_data(image, const_cast<std::uint8_t*>(frame.luma.data()), frame.luma.size(),
                                      nullptr);
    // zbar_scan_image gives the number of symbols found, 0 for none and a negative value on error;
    // the symbols are walked only when the count is positive.
    if (zbarLibrary().zbar_scan_image(library_->scanner, image) > 0) {
        for (const zbar::zbar_symbol_t* symbol = zbarLibrary().zbar_image_first_symbol(image); symbol;
             symbol = zbarLibrary().zbar_symbol_next(symbol)) {
            MetadataObject object;
            object.type = typeOfSymbol(zbarLibrary().zbar_symbol_get_type(symbol));
            const unsigned length = zbarLibrary().zbar_symbol_get_data_length(symbol);
            // A symbol with no data keeps the default stringValue.
            if (length > 0)
                object.stringValue = std::string(zbarLibrary().zbar_symbol_get_data(symbol), length);
            object.bounds = boundsOfSymbol(symbol);
            objects.push_back(std::move(object));
        }
    }
    // The image is destroyed whether or not anything was found. Its bytes stay the frame's,
    // because no cleanup handler was given with them.
    zbarLibrary().zbar_image_destroy(image);
    return objects;
}

// A fresh scanner tests each decoder, so the answer reflects the loaded library rather than any
// reader's settings; this call loads zbar if nothing has yet.
std::vector<MetadataObjectType> readableMetadataObjectTypes() {
    std::vector<MetadataObjectType> types;
    zbar::zbar_image_scanner_t* probe = zbarLibrary().zbar_image_scanner_create();
    for (const auto& entry : kSymbologies) {
        // The library refuses to switch on a decoder it was built without.
        if (zbarLibrary().zbar_image_scanner_set_config(probe, entry.symbol, zbar::ZBAR_CFG_ENABLE, 1) != 0)
            continue;
        types.push_back(entry.type);
        // Code39Mod43 has no zbar symbology of its own and is listed whenever Code39 can be read;
        // read() itself reports such codes as Code39.
        if (entry.type == MetadataObjectType::Code39)
            types.push_back(MetadataObjectType::Code39Mod43);
    }
    zbarLibrary().zbar_image_scanner_destroy(probe);
    // Sorting by enum value keeps the result independent of the table's order.
    std::sort(types.begin(), types.end());
    return types;
}

} // namespace platform
