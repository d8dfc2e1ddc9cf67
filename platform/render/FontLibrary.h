#pragma once

#include "platform/view/Font.h"

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <filesystem>

namespace platform {

// The fonts text is drawn and measured with. On first use it reads the project's font
// configuration, <resources>/fonts/fonts.conf, which names the font folders and maps the screens'
// family names ("BHoma", "Helvetica") to fonts from Debian's packages, so that text looks and
// measures the same on every machine; font files in that folder are added to them. The file becomes
// the process's fontconfig configuration (FONTCONFIG_FILE) unless the environment names another;
// then it is loaded for the renderer's fonts alone. Without the file the machine's fonts are used.
//
// Layouts are made at a fixed, unhinted resolution of one unit a point, so a text measures the
// same at every device scale. Made on first use and kept until the process ends. Its context is the
// main thread's.
class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The context to make layouts in (owned by the library).
    PangoContext* context() const { return context_; }
    // Whether the project's font configuration was found and read.
    bool usesProjectFonts() const { return projectFonts_; }
    const std::filesystem::path& configurationFile() const { return configurationFile_; }

    // A new description of `font` ("Helvetica-Bold" is the family Helvetica in bold) at `pointSize`;
    // the caller frees it with pango_font_description_free.
    static PangoFontDescription* describe(const Font& font, double pointSize);

private:
    FontLibrary();
    PangoFontMap* newFontMap() const;
    // A new context on `fontMap` at the library's resolution and font options.
    static PangoContext* newContextOn(PangoFontMap* fontMap);

    std::filesystem::path configurationFile_;
    bool projectFonts_ = false;
    // The project's configuration, when fontconfig's default one is another.
    FcConfig* replacementConfig_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

} // namespace platform
