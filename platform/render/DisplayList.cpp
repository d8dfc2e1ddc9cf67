/*
 * Writes display lists as text and joins them. Small formatters write numbers, points, rects,
 * colours, paths and enum names. describeDisplayCommand picks the line for one command by its
 * variant alternative. dump writes one such line per command, indented by how many saves, layers
 * and projections are open at that point.
 */
#include "platform/render/DisplayList.h"

#include "platform/media/Image.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

std::string number(double value) {
    // Rounds to three decimals before printing, so 1.23456 becomes 1.235, and 0.1+0.2 prints as
    // "0.3" rather than showing its binary error.
    double rounded = std::round(value * 1000) / 1000;
    if (rounded == 0)
        rounded = 0; // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
    std::string text = buffer;
    // "%.3f" always writes a decimal point, so stripping stops there and never eats zeros of the
    // integer part. "100.000" becomes "100." and then "100", and "2.500" becomes "2.5".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Each number is formatted on its own and joined with single spaces, with no separator before the
// first.
std::string numbers(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) {
        if (!text.empty())
            text += ' ';
        text += number(v);
    }
    return text;
}

std::string point(Point p) {
    return "(" + numbers({p.x, p.y}) + ")";
}

std::string rect(Rect r) {
    return "rect(" + numbers({r.origin.x, r.origin.y, r.size.width, r.size.height}) + ")";
}

// A null colour writes "none" rather than dereferencing.
std::string color(const ColorRef& c) {
    if (!c)
        return "none";
    return "rgba(" + numbers({c->red(), c->green(), c->blue(), c->alpha()}) + ")";
}

std::string rule(FillRule r) {
    return r == FillRule::EvenOdd ? "evenodd" : "nonzero";
}

// Writes one token per path element, separated by spaces. Every element kind not matched above
// writes "Z".
std::string path(const Path& p) {
    std::string text;
    for (const auto& element : p.elements()) {
        if (!text.empty())
            text += ' ';
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, Path::MoveTo>)
                    text += "M" + point(e.point);
                else if constexpr (std::is_same_v<E, Path::LineTo>)
                    text += "L" + point(e.point);
                else if constexpr (std::is_same_v<E, Path::CurveTo>)
                    text += "C" + point(e.control1) + point(e.control2) + point(e.point);
                else if constexpr (std::is_same_v<E, Path::Arc>)
                    text += "arc(" + numbers({e.center.x, e.center.y, e.radius, e.startAngle, e.endAngle}) +
                            (e.clockwise ? " cw)" : " ccw)");
                else if constexpr (std::is_same_v<E, Path::RectElement>)
                    text += rect(e.rect);
                else if constexpr (std::is_same_v<E, Path::RoundedRect>)
                    text += "rounded" + rect(e.rect) + " r " + number(e.cornerRadius);
                else if constexpr (std::is_same_v<E, Path::Ellipse>)
                    text += "ellipse" + rect(e.rect);
                else
                    text += "Z";
            },
            element);
    }
    return text;
}

std::string imageName(const std::shared_ptr<Image>& image) {
    return image ? "\"" + image->name() + "\"" : "none";
}

// Natural and any value outside the listed cases write "natural".
const char* alignmentName(TextAlignment a) {
    switch (a) {
    case TextAlignment::Left:
        return "left";
    case TextAlignment::Center:
        return "center";
    case TextAlignment::Right:
        return "right";
    case TextAlignment::Justified:
        return "justified";
    case TextAlignment::Natural:
        break;
    }
    return "natural";
}

const char* capName(LineCap cap) {
    switch (cap) {
    case LineCap::Round:
        return "round";
    case LineCap::Square:
        return "square";
    case LineCap::Butt:
        break;
    }
    return "butt";
}

const char* joinName(LineJoin join) {
    switch (join) {
    case LineJoin::Round:
        return "round";
    case LineJoin::Bevel:
        return "bevel";
    case LineJoin::Miter:
        break;
    }
    return "miter";
}

} // namespace

// Copies the other list's commands onto the end. Images are held through shared pointers, so both
// lists keep them alive.
void DisplayList::append(const DisplayList& other) {
    commands_.insert(commands_.end(), other.commands_.begin(), other.commands_.end());
}

// The final else handles DrawText, which is the only alternative not matched before it, so every
// command kind has a line.
std::string describeDisplayCommand(const DisplayCommand& command) {
    using namespace display;
    return std::visit(
        [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Save>)
                return "save";
            else if constexpr (std::is_same_v<C, Restore>)
                return "restore";
            else if constexpr (std::is_same_v<C, Concat>)
                return "concat " + numbers({c.transform.a, c.transform.b, c.transform.c, c.transform.d,
                                            c.transform.tx, c.transform.ty});
            else if constexpr (std::is_same_v<C, SetAlpha>)
                return "alpha " + number(c.alpha);
            else if constexpr (std::is_same_v<C, SetShadow>)
                return c.color ? "shadow " + numbers({c.offset.width, c.offset.height}) + " blur " +
                                     number(c.blur) + " " + color(c.color)
                               : "shadow none";
            else if constexpr (std::is_same_v<C, BeginTransparencyLayer>)
                return "layer begin";
            else if constexpr (std::is_same_v<C, EndTransparencyLayer>)
                return "layer end";
            else if constexpr (std::is_same_v<C, BeginProjection>) {
                const auto& m = c.transform;
                // All sixteen matrix entries are written row by row, then the rect.
                return "projection begin " +
                       numbers({m.m11, m.m12, m.m13, m.m14, m.m21, m.m22, m.m23, m.m24, m.m31, m.m32, m.m33,
                                m.m34, m.m41, m.m42, m.m43, m.m44}) +
                       " " + rect(c.rect);
            } else if constexpr (std::is_same_v<C, EndProjection>)
                return "projection end";
            else if constexpr (std::is_same_v<C, ClipPath>)
                return "clip " + rule(c.rule) + " " + path(c.path);
            else if constexpr (std::is_same_v<C, FillPath>)
                return "fill " + rule(c.rule) + " " + color(c.color) + " " + path(c.path);
            else if constexpr (std::is_same_v<C, StrokePath>)
                return "stroke " + number(c.width) + " " + capName(c.cap) + " " + joinName(c.join) + " " +
                       color(c.color) + " " + path(c.path);
            else if constexpr (std::is_same_v<C, DrawGradient>) {
                std::string text = "gradient " + point(c.start) + "-" + point(c.end);
                for (const auto& stop : c.gradient.stops)
                    text += " " + number(stop.location) + ":" + color(stop.color);
                // The extend options appear only when some option bit is set, written as the raw
                // number.
                if (c.options)
                    text += " extend " + number(double(c.options));
                return text;
            } else if constexpr (std::is_same_v<C, DrawImage>)
                return "image " + imageName(c.image) + " " + rect(c.rect);
            else if constexpr (std::is_same_v<C, DrawTiledImage>)
                return "tiled " + imageName(c.image) + " " + rect(c.area);
            else {
                const auto& s = c.style;
                std::string text = "text \"" + c.text + "\" " + rect(c.rect) + " " + s.font.name + " " +
                                   number(s.font.pointSize) + " " + color(s.color) + " " +
                                   alignmentName(s.alignment) + " lines " + number(s.numberOfLines);
                // A shrink floor is written only strictly between 0 and 1; other values mean no
                // shrinking here.
                if (s.minimumScaleFactor > 0 && s.minimumScaleFactor < 1)
                    text += " shrink " + number(s.minimumScaleFactor);
                if (s.verticalAlignment == TextVerticalAlignment::Center)
                    text += " middle";
                if (s.underlined)
                    text += " underlined";
                // An underline colour is written only for underlined text that sets one.
                if (s.underlined && s.underlineColor)
                    text += " " + color(s.underlineColor);
                return text;
            }
        },
        command);
}

// depth counts open saves, layers and projections without pairing their kinds, so any closer
// undoes any opener.
std::string DisplayList::dump() const {
    std::string text;
    std::size_t depth = 0;
    for (const auto& command : commands_) {
        const bool closes = std::holds_alternative<display::Restore>(command) ||
                            std::holds_alternative<display::EndTransparencyLayer>(command) ||
                            std::holds_alternative<display::EndProjection>(command);
        // A closer is unindented before its line is written, so it lines up with its opener. For
        // example, save, fill, restore writes "save", "  fill …", "restore". The depth>0 test
        // keeps an unmatched closer at zero instead of wrapping the unsigned count.
        if (closes && depth > 0)
            --depth;
        text.append(2 * depth, ' ');
        text += describeDisplayCommand(command);
        text += '\n';
        // An opener is counted after its line, so the opener itself stays at the outer level and
        // only what follows is indented.
        if (std::holds_alternative<display::Save>(command) ||
            std::holds_alternative<display::BeginTransparencyLayer>(command) ||
            std::holds_alternative<display::BeginProjection>(command))
            ++depth;
    }
    return text;
}

} // namespace platform
