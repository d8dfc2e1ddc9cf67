#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/DisplayList.h"

#include <optional>
#include <vector>

namespace platform {

// Plays display lists onto a Cairo context: paths, clips, gradients, images (nine-part stretching
// by cap insets), text through Pango, shadows (a blurred copy of the coverage, offset), alpha,
// transparency layers and layer projections. A singular transform hides what is drawn under it
// instead of breaking the context. Main thread only.
class CairoPlayer {
public:
    // Plays onto `context` (not owned), whose current transform maps to device pixels; one point of
    // the list becomes `scale` pixels. The context's state is as before when play returns.
    CairoPlayer(cairo_t* context, double scale);
    ~CairoPlayer();
    CairoPlayer(const CairoPlayer&) = delete;
    CairoPlayer& operator=(const CairoPlayer&) = delete;

    void play(const DisplayList& list);

private:
    struct Shadow {
        Size offset;
        double blur = 0;
        double red = 0, green = 0, blue = 0, alpha = 0;
    };
    struct PaintState {
        double alpha = 1;
        std::optional<Shadow> shadow;
        // Under a transform that squashes everything to nothing: draw nothing.
        bool collapsed = false;
    };
    enum class Kind { Save, Layer, Projection };
    struct Opening {
        Opening(Kind k, PaintState s) : kind(k), saved(std::move(s)) {}
        Kind kind;
        PaintState saved;
        // Projections only: the outer context and where the content goes in it.
        cairo_t* outer = nullptr;
        double outerScale = 1;
        cairo_matrix_t outerMatrix{};
        Transform3D transform;
        Rect rect;
        double pixelsPerUnit = 1;
        CairoSurface surface;
        CairoContext inner;
    };

    void run(const DisplayCommand& command);
    void save();
    void restore();
    void concat(const AffineTransform& transform);
    void beginLayer();
    void endLayer();
    void beginProjection(const display::BeginProjection& command);
    void endProjection();
    void closeAll();

    void clip(const display::ClipPath& command);
    void fill(const display::FillPath& command);
    void stroke(const display::StrokePath& command);
    void gradient(const display::DrawGradient& command);
    void image(const display::DrawImage& command);
    void tiledImage(const display::DrawTiledImage& command);
    void text(const display::DrawText& command);

    // Runs `draw(alpha)` under the current alpha and shadow. `ink()` says where the drawing may leave
    // ink, in device pixels (nothing: anywhere in the clip); it is asked only when a shadow needs the
    // drawing on its own.
    template <class Ink, class Draw> void drawWithState(Ink ink, Draw draw);
    // Lays a group down with the current alpha and shadow.
    void composite(cairo_pattern_t* group);
    void paintShadowOf(cairo_pattern_t* group);

    cairo_t* context_;
    double scale_;
    double baseScale_;
    PaintState state_;
    std::vector<Opening> open_;
};

// The list drawn over transparent pixels, `width` x `height` pixels at `scale` pixels a point.
PixelBuffer renderDisplayList(const DisplayList& list, int width, int height, double scale);

} // namespace platform
