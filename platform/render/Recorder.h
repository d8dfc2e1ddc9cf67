#pragma once

#include "platform/render/DisplayList.h"
#include "platform/view/GraphicsContext.h"

#include <cstddef>
#include <vector>

namespace platform {

// A graphics context that records what is drawn into a display list instead of painting it.
// Images are recorded with the rectangle their content mode gives; fills and strokes carry the
// colour and line style in force. Nothing is drawn for an empty path, a null colour, a null image
// or empty text.
//
// Saves, transparency layers and projections nest; closing one that is not the innermost open
// thing is ignored, so a list recorded from views always stays balanced. A block that drew nothing
// leaves nothing in the list: its opening and the state it set are dropped when it closes.
class Recorder final : public GraphicsContext {
public:
    Recorder();

    void saveGState() override;
    void restoreGState() override;
    void concatCTM(const AffineTransform& transform) override;
    void beginPath() override { path_.clear(); }
    void addPath(const Path& path) override { path_.addPath(path); }
    void setFillColor(ColorRef color) override { state().fill = std::move(color); }
    void setStrokeColor(ColorRef color) override { state().stroke = std::move(color); }
    void setLineWidth(double width) override { state().lineWidth = width; }
    void setLineCap(LineCap cap) override { state().cap = cap; }
    void setLineJoin(LineJoin join) override { state().join = join; }
    void fillPath(FillRule rule = FillRule::NonZero) override;
    void strokePath() override;
    void clip(FillRule rule = FillRule::NonZero) override;
    void drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                            std::uint32_t options = GradientDrawsNone) override;
    void setShadow(Size offset, double blur, ColorRef color) override;
    void beginTransparencyLayer() override;
    void endTransparencyLayer() override;
    void setAlpha(double alpha) override;
    void drawImage(const std::shared_ptr<Image>& image, Rect rect,
                   ContentMode mode = ContentMode::ScaleToFill) override;
    void drawTiledImage(const std::shared_ptr<Image>& image, Rect area) override;
    void drawText(std::string_view text, Rect rect, const TextStyle& style) override;

    // What follows is drawn in `rect` and projected through a layer's 3-D transform (see
    // display::BeginProjection); endProjection closes it.
    void beginProjection(const Transform3D& transform, Rect rect);
    void endProjection();

    // How many saves, layers and projections are open now.
    std::size_t openDepth() const { return open_.size(); }
    // Closes, innermost first, whatever was opened beyond `depth`.
    void closeTo(std::size_t depth);

    const DisplayList& displayList() const { return list_; }
    // The list with everything still open closed; the recorder starts over empty.
    DisplayList takeDisplayList();

private:
    struct State {
        ColorRef fill;
        ColorRef stroke;
        double lineWidth = 1;
        LineCap cap = LineCap::Butt;
        LineJoin join = LineJoin::Miter;
    };
    enum class Kind { Save, Layer, Projection };
    struct Opening {
        Kind kind;
        std::size_t listSize;  // where the block begins in the list
        std::size_t drawCount; // drawings recorded before it
    };

    State& state() { return states_.back(); }
    void open(Kind kind, DisplayCommand command);
    // Closes the innermost block when it is of `kind`: appends `command`, or drops the whole block
    // when nothing was drawn in it.
    void close(Kind kind, DisplayCommand command);
    void appendDrawing(DisplayCommand command);

    std::vector<State> states_;
    std::vector<Opening> open_;
    std::size_t drawCount_ = 0;
    Path path_;
    DisplayList list_;
};

} // namespace platform
