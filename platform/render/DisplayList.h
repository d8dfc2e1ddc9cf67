#pragma once

#include "platform/view/GraphicsContext.h"
#include "platform/view/Path.h"
#include "platform/view/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Image;

// The commands a display list holds. Each is self-contained: colours and line style travel with the
// fill or stroke they belong to; alpha and shadow are state that Save and Restore bracket.
namespace display {

struct Save {};
struct Restore {};
// Acts on what follows, before the transform in force.
struct Concat {
    AffineTransform transform;
};
struct SetAlpha {
    double alpha = 1;
};
// No shadow when the colour is null.
struct SetShadow {
    Size offset;
    double blur = 0;
    ColorRef color;
};
struct BeginTransparencyLayer {};
struct EndTransparencyLayer {};
// What follows, up to the matching EndProjection, is drawn in `rect` of its own plane and then
// projected through `transform` (a layer's 3-D transform with its perspective) into the space
// in force at the begin. Drawing outside `rect` is lost.
struct BeginProjection {
    Transform3D transform;
    Rect rect;
};
struct EndProjection {};
struct ClipPath {
    Path path;
    FillRule rule = FillRule::NonZero;
};
struct FillPath {
    Path path;
    FillRule rule = FillRule::NonZero;
    ColorRef color;
};
struct StrokePath {
    Path path;
    ColorRef color;
    double width = 1;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
};
// Fills the clip.
struct DrawGradient {
    LinearGradient gradient;
    Point start;
    Point end;
    std::uint32_t options = GradientDrawsNone;
};
// The image stretched over `rect` (its cap insets kept at their size).
struct DrawImage {
    std::shared_ptr<Image> image;
    Rect rect;
};
struct DrawTiledImage {
    std::shared_ptr<Image> image;
    Rect area;
};
struct DrawText {
    std::string text;
    Rect rect;
    TextStyle style;
};

} // namespace display

using DisplayCommand =
    std::variant<display::Save, display::Restore, display::Concat, display::SetAlpha, display::SetShadow,
                 display::BeginTransparencyLayer, display::EndTransparencyLayer, display::BeginProjection,
                 display::EndProjection, display::ClipPath, display::FillPath, display::StrokePath,
                 display::DrawGradient, display::DrawImage, display::DrawTiledImage, display::DrawText>;

// Drawing commands in the order they were recorded, to be played onto pixels later (or read in
// tests). A list holds the images it draws alive.
class DisplayList {
public:
    void append(DisplayCommand command) { commands_.push_back(std::move(command)); }
    void append(const DisplayList& other);
    // Drops the commands from `size` on.
    void truncate(std::size_t size) {
        if (size < commands_.size())
            commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(size), commands_.end());
    }
    const std::vector<DisplayCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }

    // The commands of one kind, in order (pointers into this list, which must outlive them).
    template <class Command> std::vector<const Command*> all() const& {
        std::vector<const Command*> found;
        for (const auto& command : commands_)
            if (const auto* c = std::get_if<Command>(&command))
                found.push_back(c);
        return found;
    }
    template <class Command> std::vector<const Command*> all() && = delete;

    // One line per command, indented by nesting, numbers rounded to three decimals ("fill nonzero
    // rgba(1 0 0 1) rect(0 0 100 50)"), for tests and for reading a screen's drawing.
    std::string dump() const;

private:
    std::vector<DisplayCommand> commands_;
};

// The line `dump` writes for one command.
std::string describeDisplayCommand(const DisplayCommand& command);

} // namespace platform
