/*
 * Turns a colour into the text "r g b a" and reads it back, giving no colour on any mismatch.
 */
#include "core/model/ColorTransformer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

std::vector<std::uint8_t> encodeColor(const platform::ColorRef& color) {
    if (!color)
        return {};
    char buffer[128];
    // The %.17g format gives enough significant digits for each double to read back to the same
    // value.
    const int n = std::snprintf(buffer, sizeof buffer, "%.17g %.17g %.17g %.17g", color->red(),
                                color->green(), color->blue(), color->alpha());
    // An error or output truncated by the 128-byte buffer gives empty data, which decodes to no
    // colour.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer)
        return {};
    return std::vector<std::uint8_t>(buffer, buffer + n);
}

platform::ColorRef decodeColor(const std::vector<std::uint8_t>& data) {
    const std::string text(data.begin(), data.end());
    double parts[4];
    const char* cursor = text.c_str();
    for (double& part : parts) {
        char* end = nullptr;
        // strtod skips leading whitespace, which is how the separating spaces are passed over.
        part = std::strtod(cursor, &end);
        if (end == cursor)
            return nullptr;
        cursor = end;
    }
    // Text left after the fourth number, such as a fifth component, rejects the value.
    if (*cursor != '\0')
        return nullptr;
    return platform::Color::rgba(parts[0], parts[1], parts[2], parts[3]);
}
