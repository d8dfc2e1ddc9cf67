#include "platform/render/FontLibrary.h"

#include "platform/foundation/Bundle.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

struct StyleSuffix {
    const char* suffix;
    PangoWeight weight;
    PangoStyle style;
};

// The style names that follow a family after a dash in the platform's font names.
constexpr StyleSuffix kSuffixes[] = {
    {"Bold", PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},
    {"BoldOblique", PANGO_WEIGHT_BOLD, PANGO_STYLE_OBLIQUE},
    {"BoldItalic", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC},
    {"Oblique", PANGO_WEIGHT_NORMAL, PANGO_STYLE_OBLIQUE},
    {"Italic", PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC},
    {"Light", PANGO_WEIGHT_LIGHT, PANGO_STYLE_NORMAL},
    {"Medium", PANGO_WEIGHT_MEDIUM, PANGO_STYLE_NORMAL},
    {"Regular", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL},
};

// Fonts shipped beside the configuration file belong to the project too.
void addFontsBeside(FcConfig* config, const std::filesystem::path& file) {
    const auto folder = file.parent_path().string();
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str()));
}

FcConfig* loadConfiguration(const std::filesystem::path& file) {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    const auto name = file.string();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(name.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    addFontsBeside(config, file);
    return config;
}

// Whether fontconfig's default configuration was read from `file`.
bool defaultConfigurationReads(const std::filesystem::path& file) {
    std::error_code error;
    const auto wanted = std::filesystem::weakly_canonical(file, error);
    FcStrList* files = FcConfigGetConfigFiles(nullptr);
    bool reads = false;
    while (FcChar8* name = FcStrListNext(files)) {
        const auto loaded = std::filesystem::weakly_canonical(reinterpret_cast<const char*>(name), error);
        reads = reads || (!error && loaded == wanted);
    }
    FcStrListDone(files);
    return reads;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only. The font map matches and sorts fonts on worker threads of its own, whose
// fontconfig results may still be in flight when a short process (a test) ends; they are not leaks
// of this program, so the leak checker is told to pass over memory fontconfig allocated. The window's
// display library keeps a connection to the session bus for the life of the process; the same holds
// for it. A program has one list of default suppressions, so both live here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif

FontLibrary& FontLibrary::shared() {
    // Never destroyed: the font map's worker threads may still use it while the process ends.
    static FontLibrary* library = new FontLibrary;
    return *library;
}

FontLibrary::FontLibrary() {
    configurationFile_ = Bundle::main().resourcePath() / "fonts" / "fonts.conf";
    std::error_code error;
    const bool found = std::filesystem::is_regular_file(configurationFile_, error);
    // Before anything else asks fontconfig, so that its default configuration is ours.
    if (found && !std::getenv("FONTCONFIG_FILE"))
        setenv("FONTCONFIG_FILE", configurationFile_.c_str(), 1);
    // Loaded here, on this thread: the font map would otherwise load it on a thread of its own that
    // may still be at work when the process ends.
    FcInit();
    if (found && defaultConfigurationReads(configurationFile_)) {
        addFontsBeside(nullptr, configurationFile_);
        projectFonts_ = true;
    } else if (found) {
        // The environment named another file, or fontconfig was set up before us.
        replacementConfig_ = loadConfiguration(configurationFile_);
    }
    fontMap_ = newFontMap();
    projectFonts_ = projectFonts_ || (replacementConfig_ && PANGO_IS_FC_FONT_MAP(fontMap_));
    context_ = newContextOn(fontMap_);
}

PangoFontMap* FontLibrary::newFontMap() const {
    PangoFontMap* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!fontMap)
        fontMap = pango_cairo_font_map_new();
    // The map keeps its own reference to the configuration.
    if (replacementConfig_ && PANGO_IS_FC_FONT_MAP(fontMap))
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), replacementConfig_);
    return fontMap;
}

PangoContext* FontLibrary::newContextOn(PangoFontMap* fontMap) {
    PangoContext* context = pango_font_map_create_context(fontMap);
    // Unhinted outlines at fractional positions: the same layout at every scale and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, 72);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
    return context;
}

FontLibrary::~FontLibrary() {
    if (context_)
        g_object_unref(context_);
    if (fontMap_)
        g_object_unref(fontMap_);
    if (replacementConfig_)
        FcConfigDestroy(replacementConfig_);
}

PangoFontDescription* FontLibrary::describe(const Font& font, double pointSize) {
    PangoFontDescription* description = pango_font_description_new();
    std::string family = font.name.empty() ? std::string("Helvetica") : font.name;
    PangoWeight weight = PANGO_WEIGHT_NORMAL;
    PangoStyle style = PANGO_STYLE_NORMAL;
    if (const auto dash = family.rfind('-'); dash != std::string::npos && dash > 0) {
        const std::string suffix = family.substr(dash + 1);
        const auto* match = std::find_if(std::begin(kSuffixes), std::end(kSuffixes),
                                         [&](const StyleSuffix& s) { return suffix == s.suffix; });
        if (match != std::end(kSuffixes)) {
            family.resize(dash);
            weight = match->weight;
            style = match->style;
        }
    }
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_weight(description, weight);
    pango_font_description_set_style(description, style);
    const double size = std::clamp(pointSize, 0.0, 2000.0);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    return description;
}

} // namespace platform
