#pragma once

#include <string>

namespace platform {

// A font by name and point size. Names are the screens' ("BHoma", "Helvetica", "Helvetica-Bold");
// the renderer maps them to real fonts.
struct Font {
    std::string name = "Helvetica";
    double pointSize = 17;

    static Font fontWithNameSize(std::string name, double size) { return Font{std::move(name), size}; }
    static Font systemFontOfSize(double size) { return Font{"Helvetica", size}; }
    static Font boldSystemFontOfSize(double size) { return Font{"Helvetica-Bold", size}; }
    bool operator==(const Font&) const = default;
};

} // namespace platform
