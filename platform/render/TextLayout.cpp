#include "platform/render/TextLayout.h"

#include "platform/foundation/TextDirection.h"
#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kUnit = PANGO_SCALE;
// How far text may pass its box and still count as fitting at its own size (rounding in measured frames).
constexpr double kFitSlack = 0.01;
// The part of its box a shrunk text leaves free: its width at a smaller size is measured as its width at
// its own size scaled down, which unhinted letters make exact to within a few hundredths of a point.
constexpr double kScaledFitMargin = 0.001;

// Valid UTF-8 without NUL characters: Pango refuses anything else.
std::string sanitised(std::string_view text) {
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), '\0', ' ');
    if (g_utf8_validate(copy.data(), static_cast<gssize>(copy.size()), nullptr))
        return copy;
    gchar* valid = g_utf8_make_valid(copy.data(), static_cast<gssize>(copy.size()));
    std::string result = valid ? valid : "";
    g_free(valid);
    return result;
}

// Pango takes a paragraph's direction from its first strong letter, also from one inside an isolate,
// so that a left-to-right run isolated at the start of Persian text would turn the whole paragraph
// left to right. A paragraph that holds an isolate starts with a mark of no width that gives it the
// direction the bidirectional algorithm finds outside the isolates.
std::string withParagraphDirections(std::string text) {
    // LRI, RLI and FSI (U+2066 to U+2068) share their first two bytes: text without them passes as it is.
    constexpr std::string_view kIsolateLead = "\xE2\x81";
    if (text.find(kIsolateLead) == std::string::npos)
        return text;
    std::string marked;
    marked.reserve(text.size() + 16);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\n\r", start);
        const std::size_t separator = text.find("\u2029", start);
        if (separator < end)
            end = separator;
        if (end == std::string::npos)
            end = text.size();
        const std::string_view paragraph(text.data() + start, end - start);
        const bool isolates = paragraph.find("\u2066") != std::string_view::npos ||
                              paragraph.find("\u2067") != std::string_view::npos ||
                              paragraph.find("\u2068") != std::string_view::npos;
        if (const auto direction = isolates ? firstStrongDirection(paragraph) : std::nullopt)
            marked += *direction == TextDirection::RightToLeft ? "\u200F" : "\u200E";
        marked += paragraph;
        if (end == text.size())
            break;
        const std::size_t separatorLength = text.compare(end, 3, "\u2029") == 0 ? 3 : 1;
        marked.append(text, end, separatorLength);
        start = end + separatorLength;
    }
    return marked;
}

bool truncates(LineBreakMode mode) {
    return mode == LineBreakMode::TruncateHead || mode == LineBreakMode::TruncateTail ||
           mode == LineBreakMode::TruncateMiddle;
}

PangoEllipsizeMode ellipsizeMode(LineBreakMode mode) {
    switch (mode) {
    case LineBreakMode::TruncateHead:
        return PANGO_ELLIPSIZE_START;
    case LineBreakMode::TruncateTail:
        return PANGO_ELLIPSIZE_END;
    case LineBreakMode::TruncateMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    default:
        return PANGO_ELLIPSIZE_NONE;
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, Size box, const TextStyle& style)
    : text_(withParagraphDirections(sanitised(text))), box_{std::max(0.0, box.width),
                                                            std::max(0.0, box.height)},
      style_(style) {
    fontSize_ = std::clamp(style.font.pointSize, 0.0, 2000.0);
    if (text_.empty() || fontSize_ <= 0)
        return;
    const double minimumScale = style.minimumScaleFactor;
    if (minimumScale > 0 && minimumScale < 1 && box_.width > 0) {
        const double scale = scaleToFit(minimumScale);
        fontSize_ *= scale;
    }
    layout_ = makeLayout(fontSize_, false);
    place();
}

double TextLayout::scaleToFit(double minimumScale) const {
    double naturalWidth = 0;
    if (fits(1.0, kFitSlack, &naturalWidth))
        return 1.0;
    // A line's letters are placed unhinted, so a text's width is its own size's width times the scale
    // (to a few hundredths of a point): one measure gives the size a single line fits at.
    if (style_.numberOfLines == 1)
        return std::clamp((box_.width - kScaledFitMargin * box_.width) / naturalWidth, minimumScale, 1.0);
    // Lines break where they no longer fit the box: the largest scale that fits, down to the minimum, a
    // bisection on the scale. It allows no slack: text a hair taller than the box would lose a line.
    double low = minimumScale, high = 1.0;
    if (fits(low, 0)) {
        for (int i = 0; i < 10; ++i) {
            const double middle = (low + high) / 2;
            (fits(middle, 0) ? low : high) = middle;
        }
    }
    return low;
}

TextLayout::~TextLayout() {
    if (layout_)
        g_object_unref(layout_);
}

PangoLayout* TextLayout::makeLayout(double fontSize, bool forFitting, double boxScale) const {
    PangoLayout* layout = pango_layout_new(FontLibrary::shared().context());
    PangoFontDescription* description = FontLibrary::describe(style_.font, fontSize);
    pango_layout_set_text(layout, text_.data(), static_cast<int>(text_.size()));
    pango_layout_set_auto_dir(layout, TRUE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    if (style_.underlined) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (style_.underlineColor) {
            const auto channel = [](double value) {
                return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535));
            };
            const Color& c = *style_.underlineColor;
            pango_attr_list_insert(attributes, pango_attr_underline_color_new(
                                                   channel(c.red()), channel(c.green()), channel(c.blue())));
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    const LineBreakMode mode = style_.lineBreakMode;
    const bool singleLine = style_.numberOfLines == 1;
    // Fitting several lines keeps words whole, so that text shrinks until each word fits a line rather
    // than counting a word broken in two as fitting; drawing still breaks a word too long at the floor.
    const PangoWrapMode wrap = mode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR
                               : forFitting && !singleLine     ? PANGO_WRAP_WORD
                                                               : PANGO_WRAP_WORD_CHAR;
    pango_layout_set_wrap(layout, wrap);
    // One line that is neither wrapped nor truncated is cut at the box's edge.
    const bool cut = singleLine && mode == LineBreakMode::Clip;
    // Fitting measures a single line at its natural width.
    if (box_.width > 0 && !cut && !(forFitting && singleLine))
        pango_layout_set_width(layout, static_cast<int>(std::lround(box_.width * boxScale * kUnit)));
    if (!forFitting && truncates(mode) && box_.width > 0) {
        if (style_.numberOfLines > 0) {
            pango_layout_set_ellipsize(layout, ellipsizeMode(mode));
            pango_layout_set_height(layout, -style_.numberOfLines);
        } else if (box_.height > 0) {
            pango_layout_set_ellipsize(layout, ellipsizeMode(mode));
            pango_layout_set_height(layout, static_cast<int>(std::lround(box_.height * kUnit)));
        }
    }
    if (style_.alignment == TextAlignment::Justified)
        pango_layout_set_justify(layout, TRUE);
    return layout;
}

bool TextLayout::fits(double scale, double slack, double* naturalWidth) const {
    // The text at `scale` of its size in the box is the text at its own size in the box grown by
    // 1 / scale: trying a size makes no font of its own. Below its own size, the text must leave the
    // margin free for the few hundredths of a point the two may differ by.
    const double boxScale = scale < 1 ? (1 - kScaledFitMargin) / scale : 1.0;
    PangoLayout* layout = makeLayout(fontSize_, true, boxScale);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const int lineCount = pango_layout_get_line_count(layout);
    g_object_unref(layout);
    if (naturalWidth)
        *naturalWidth = logical.width / kUnit;
    if (logical.width / kUnit > box_.width * boxScale + slack)
        return false;
    if (style_.numberOfLines == 1)
        return true;
    // Lines within the limit must also fit the box's height: shrinking is what makes them fit it.
    if (style_.numberOfLines > 1 && lineCount > style_.numberOfLines)
        return false;
    return box_.height <= 0 || logical.height / kUnit <= box_.height * boxScale + slack;
}

void TextLayout::place() {
    clips_ = style_.lineBreakMode == LineBreakMode::Clip;
    struct Measured {
        PangoLayoutLine* line;
        double width, ownX, top, bottom, baseline;
        bool rightToLeft;
    };
    std::vector<Measured> measured;
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle inLayout, own;
        pango_layout_iter_get_line_extents(iter, nullptr, &inLayout);
        pango_layout_line_get_extents(line, nullptr, &own);
        measured.push_back(Measured{line, own.width / kUnit, own.x / kUnit, inLayout.y / kUnit,
                                    (inLayout.y + inLayout.height) / kUnit,
                                    pango_layout_iter_get_baseline(iter) / kUnit,
                                    line->resolved_dir == PANGO_DIRECTION_RTL});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);

    // Lines beyond the limit are not shown; with no limit, neither are lines below a box of known
    // height (the first line always is).
    std::size_t shown = measured.size();
    if (style_.numberOfLines > 0)
        shown = std::min(shown, static_cast<std::size_t>(style_.numberOfLines));
    else if (box_.height > 0)
        while (shown > 1 && measured[shown - 1].bottom > box_.height + 0.5)
            --shown;
    if (shown == 0)
        return;

    double widest = 0;
    for (std::size_t i = 0; i < shown; ++i)
        widest = std::max(widest, measured[i].width);
    const double height = measured[shown - 1].bottom - measured[0].top;
    used_ = Size{widest, height};

    const double width = box_.width > 0 ? box_.width : widest;
    const double top =
        style_.verticalAlignment == TextVerticalAlignment::Center ? (box_.height - height) / 2 : 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const Measured& m = measured[i];
        double left = 0;
        switch (style_.alignment) {
        case TextAlignment::Left:
            break;
        case TextAlignment::Right:
            left = width - m.width;
            break;
        case TextAlignment::Center:
            left = (width - m.width) / 2;
            break;
        case TextAlignment::Justified:
        case TextAlignment::Natural:
            left = m.rightToLeft ? width - m.width : 0;
            break;
        }
        lines_.push_back(Line{m.line, left - m.ownX, top + m.baseline - measured[0].top});
    }
}

} // namespace platform
