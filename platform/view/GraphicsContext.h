#pragma once

#include "platform/view/Color.h"
#include "platform/view/Geometry.h"
#include "platform/view/Path.h"
#include "platform/view/TextStyle.h"
#include "platform/view/View.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Image;

enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

// One colour of a gradient at a location from 0 (start) to 1 (end).
struct GradientStop {
    double location = 0;
    ColorRef color;
};

// A linear gradient of two or more colours.
struct LinearGradient {
    std::vector<GradientStop> stops;

    // The colours evenly spaced from 0 to 1.
    static LinearGradient evenlySpaced(std::vector<ColorRef> colors);
};

enum GradientDrawingOptions : std::uint32_t {
    GradientDrawsNone = 0,
    // The start colour also fills the side before the start point.
    GradientDrawsBeforeStartLocation = 1 << 0,
    // The end colour also fills the side after the end point.
    GradientDrawsAfterEndLocation = 1 << 1,
};

// What views that draw themselves draw with, in points, with the origin at the top left of the
// view's bounds and y growing downwards. The renderer hands one to View::drawRect; it may record
// the calls or paint them at once.
//
// Like the platform's graphics context, it holds a state (transform, clip, colours, line style,
// shadow, alpha) that saveGState pushes and restoreGState pops, and a current path that fill, stroke
// and clip use up. Shadow offsets and blur are in points and do not follow the transform.
// A state saved and not restored by a view is restored by the renderer after the view's drawRect.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    // --- State ------------------------------------------------------------------------------
    virtual void saveGState() = 0;
    // Does nothing when nothing is saved.
    virtual void restoreGState() = 0;

    // --- Transforms: each acts on what is drawn after it, before the transform already in force.
    virtual void concatCTM(const AffineTransform& transform) = 0;
    void translateCTM(double tx, double ty) { concatCTM(AffineTransform::translation(tx, ty)); }
    void scaleCTM(double sx, double sy) { concatCTM(AffineTransform::scale(sx, sy)); }
    void rotateCTM(double radians) { concatCTM(AffineTransform::rotation(radians)); }

    // --- The current path -------------------------------------------------------------------
    virtual void beginPath() = 0;
    virtual void addPath(const Path& path) = 0;
    void moveToPoint(double x, double y);
    void addLineToPoint(double x, double y);
    void addCurveToPoint(Point control1, Point control2, Point end);
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    void addRect(Rect rect) { addPath(Path::rect(rect)); }
    void addRoundedRect(Rect rect, double cornerRadius) { addPath(Path::roundedRect(rect, cornerRadius)); }
    void addEllipseInRect(Rect rect) { addPath(Path::ellipse(rect)); }
    void closePath();

    // --- Fill and stroke --------------------------------------------------------------------
    // Colours start black; a null colour paints nothing.
    virtual void setFillColor(ColorRef color) = 0;
    virtual void setStrokeColor(ColorRef color) = 0;
    // The line width starts at 1, caps butt, joins mitred.
    virtual void setLineWidth(double width) = 0;
    virtual void setLineCap(LineCap cap) = 0;
    virtual void setLineJoin(LineJoin join) = 0;
    // Fill or stroke the current path and clear it.
    virtual void fillPath(FillRule rule = FillRule::NonZero) = 0;
    virtual void strokePath() = 0;
    // These three use the rectangle as the current path, so they clear a path being built.
    void fillRect(Rect rect);
    void strokeRect(Rect rect);

    // --- Clipping: intersects the clip with the current path (which is cleared) ---------------
    virtual void clip(FillRule rule = FillRule::NonZero) = 0;
    void clipToRect(Rect rect);

    // --- Gradients, shadows, layers, alpha --------------------------------------------------
    // Fills the clip with a gradient running from `start` to `end`.
    virtual void drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                                    std::uint32_t options = GradientDrawsNone) = 0;
    // Everything drawn afterwards casts a shadow of `color` (none when null), `offset` away and
    // blurred by `blur` points. Inside a transparency layer the layer as a whole casts it.
    virtual void setShadow(Size offset, double blur, ColorRef color) = 0;
    void clearShadow() { setShadow(Size{}, 0, nullptr); }
    // What is drawn between begin and end is composed on its own, then laid down at once with
    // the alpha and shadow in force at the begin (which are reset inside the layer).
    virtual void beginTransparencyLayer() = 0;
    virtual void endTransparencyLayer() = 0;
    // Multiplies the opacity of everything drawn afterwards (from 0 to 1).
    virtual void setAlpha(double alpha) = 0;

    // --- Images and text --------------------------------------------------------------------
    // Draws the image fitted into `rect` by `mode`; an image with cap insets stretches only its
    // middle. An image that cannot be read draws nothing.
    virtual void drawImage(const std::shared_ptr<Image>& image, Rect rect,
                           ContentMode mode = ContentMode::ScaleToFill) = 0;
    // Fills `area` with copies of the image at its size, starting at the origin of the user space.
    virtual void drawTiledImage(const std::shared_ptr<Image>& image, Rect area) = 0;
    // Draws UTF-8 text laid out in `rect` (lines wrapped at its width).
    virtual void drawText(std::string_view text, Rect rect, const TextStyle& style) = 0;
};

// Saves the graphics state for as long as it lives.
class GraphicsStateSaver {
public:
    explicit GraphicsStateSaver(GraphicsContext& context) : context_(context) { context_.saveGState(); }
    ~GraphicsStateSaver() { context_.restoreGState(); }
    GraphicsStateSaver(const GraphicsStateSaver&) = delete;
    GraphicsStateSaver& operator=(const GraphicsStateSaver&) = delete;

private:
    GraphicsContext& context_;
};

} // namespace platform
