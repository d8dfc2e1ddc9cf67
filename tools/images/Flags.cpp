/*
 * Makes the country picker's flag images. For each code, drawFlags loads the package's lower-case
 * PNG if it exists and decodes, and stretches it over a 32 x 24 point rounded card. Otherwise it
 * paints a grey card showing the code. Either way it adds a faint edge and writes the code's PNG
 * into the bundle. isoCountryCodes takes the codes from ICU, and FlagCount tallies package flags,
 * placeholders and failed writes apart.
 */
#include "tools/images/Flags.h"

#include "platform/render/CairoHandles.h"
#include "tools/images/Canvas.h"
#include "tools/images/Shapes.h"

#include <unicode/uloc.h>

#include <cctype>

namespace images {

namespace {

constexpr double kWidth = 32, kHeight = 24, kCorner = 2.5;

std::string lowerCase(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A missing file and an undecodable one both yield null, which sends the caller to the
// placeholder.
platform::CairoSurface readPackageFlag(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file))
        return nullptr;
    platform::CairoSurface surface(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo reports a failed load as a surface in an error state, not as null, so the status must
    // be checked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return surface;
}

void paintFlag(cairo_t* cr, cairo_surface_t* flag) {
    const double w = cairo_image_surface_get_width(flag), h = cairo_image_surface_get_height(flag);
    cairo_save(cr);
    roundedRectPath(cr, 0, 0, kWidth, kHeight, kCorner);
    cairo_clip(cr);
    // Each axis is scaled separately, so the flag fills the card: a 320 x 240 flag shrinks by 0.1
    // both ways, while other aspect ratios are stretched rather than cropped.
    cairo_scale(cr, kWidth / w, kHeight / h);
    cairo_set_source_surface(cr, flag, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintPlaceholder(cairo_t* cr, const std::string& code) {
    setRGB255(cr, 138, 148, 166);
    roundedRectPath(cr, 0, 0, kWidth, kHeight, kCorner);
    cairo_fill(cr);
    setWhite(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, code.c_str(), &extents);
    // Subtracting the bearings centres the ink box, not the text origin. For example, extents 20
    // wide with x_bearing 1 give x = (32 - 20) / 2 - 1 = 5.
    cairo_move_to(cr, (kWidth - extents.width) / 2 - extents.x_bearing,
                  (kHeight - extents.height) / 2 - extents.y_bearing);
    cairo_show_text(cr, code.c_str());
}

// A hairline inside the edge, so that white and pale flags stand out from a white row.
void strokeEdge(cairo_t* cr) {
    setRGB255(cr, 0, 0, 0, 0.18);
    // The 0.25 inset keeps the whole 0.5-wide line inside the card: it spans 0 to 0.5 from each
    // edge.
    roundedRectPath(cr, 0.25, 0.25, kWidth - 0.5, kHeight - 0.5, kCorner - 0.25);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

} // namespace

std::vector<std::string> isoCountryCodes() {
    std::vector<std::string> codes;
    // ICU returns a null-terminated array; the loop also stops if the array pointer itself is
    // null.
    for (const char* const* code = uloc_getISOCountries(); code && *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

FlagCount drawFlags(const std::vector<std::string>& codes, const std::filesystem::path& bundle,
                    const std::filesystem::path& packageFolder, double scale) {
    FlagCount count;
    for (const auto& code : codes) {
        Canvas canvas(kWidth, kHeight, scale);
        cairo_t* cr = canvas.context();
        // The package file name is lower-cased (DE looks for de.png), while the written file keeps
        // the code as given (DE.png).
        if (auto flag = readPackageFlag(packageFolder / (lowerCase(code) + ".png"))) {
            paintFlag(cr, flag.get());
            ++count.fromPackage;
        } else {
            paintPlaceholder(cr, code);
            ++count.placeholders;
        }
        strokeEdge(cr);
        // A failed write is only counted; the remaining flags are still drawn.
        if (!canvas.writePNG(bundle / (code + ".png")))
            ++count.failed;
    }
    return count;
}

} // namespace images
