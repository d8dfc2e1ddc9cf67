/*
 * Records a view tree into a display list, depth first and back to front. recordView places one
 * view: it moves to the frame origin plus the anchor pivot, applies the presentation transform,
 * then the layer transform (flattened or projected) and any animated scale, and moves back so the
 * view's bounds origin sits at the frame's corner. recordContent then draws the view itself and
 * calls recordView for each subview. Each recordView notes the recorder's open depth and closes
 * back to it, so state a view opens never reaches its siblings. renderViewTree draws the root
 * without placement, and renderScreen places each window.
 */
#include "platform/render/ViewTreeRenderer.h"

#include "platform/render/Recorder.h"
#include "platform/view/Application.h"
#include "platform/view/View.h"
#include "platform/view/Window.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kInvisibleAlpha = 0.01;

// The view's alpha, or the opacity a layer animation shows instead (running, or kept at its end).
double presentedOpacity(const View& view) {
    return view.layer().presentedNumber("opacity").value_or(view.presentationAlpha());
}

bool isVisible(const View& view) {
    return !view.isHidden() && presentedOpacity(view) >= kInvisibleAlpha;
}

double clampedCornerRadius(const View& view, Rect bounds) {
    // The radius is held to half the shorter side and never below zero: with 100x40 bounds, a
    // radius of 30 becomes 20.
    const double limit = std::min(bounds.width(), bounds.height()) / 2;
    return std::clamp(view.layer().cornerRadius(), 0.0, limit);
}

void addBoundsPath(Recorder& recorder, Rect bounds, double radius) {
    if (radius > 0)
        recorder.addRoundedRect(bounds, radius);
    else
        recorder.addRect(bounds);
}

// The layer's 3-D transform drops its z output; a transform whose result does not depend on the
// point's depth divisor is an affine one.
bool isFlat(const Transform3D& m) {
    // With m14 and m24 zero, a point with z of 0 gets a divisor of m44 alone; m44 must be nonzero
    // because flattened() divides by it.
    return m.m14 == 0 && m.m24 == 0 && m.m44 != 0;
}

AffineTransform flattened(const Transform3D& m) {
    // Dividing by m44 normalises the affine part: with m44 = 2 and m41 = 10, the x translation is
    // 5.
    return AffineTransform{m.m11 / m.m44, m.m12 / m.m44, m.m21 / m.m44,
                           m.m22 / m.m44, m.m41 / m.m44, m.m42 / m.m44};
}

std::vector<View*> subviewsInDrawingOrder(const View& view) {
    std::vector<View*> order;
    order.reserve(view.subviews().size());
    for (const auto& sub : view.subviews())
        order.push_back(sub.get());
    // The sort is stable, so subviews of equal zPosition keep their subview order; lower z is
    // recorded first and ends up underneath.
    std::stable_sort(order.begin(), order.end(), [](const View* a, const View* b) {
        return a->layer().zPosition() < b->layer().zPosition();
    });
    return order;
}

// Everything of a view but its placement: alpha, clip, shadow, background, drawRect, subviews,
// border. The recorder's space is the view's bounds.
void recordContent(Recorder& recorder, View& view, Rect bounds) {
    const Layer& layer = view.layer();
    const double radius = clampedCornerRadius(view, bounds);

    const double alpha = presentedOpacity(view);
    // Below full alpha, the view and its subviews are composed in one transparency layer, so
    // overlapping children do not show through each other. The layer stays open until recordView's
    // closeTo.
    if (alpha < 1) {
        recorder.setAlpha(alpha);
        recorder.beginTransparencyLayer();
    }
    // The clip is set before the shadow, so a masking view's shadow is cut to its own bounds.
    if (layer.masksToBounds()) {
        recorder.beginPath();
        addBoundsPath(recorder, bounds, radius);
        recorder.clip();
    }
    const auto& shadowColor = layer.shadowColor();
    // Shadow opacity above 1 counts as 1 and scales the colour's alpha: alpha 0.5 with opacity 2
    // gives 0.5. The transparency layer makes the whole view cast one shadow.
    if (shadowColor && layer.shadowOpacity() > 0) {
        recorder.setShadow(layer.shadowOffset(), layer.shadowRadius(),
                           Color::rgba(shadowColor->red(), shadowColor->green(), shadowColor->blue(),
                                       shadowColor->alpha() * std::min(1.0, layer.shadowOpacity())));
        recorder.beginTransparencyLayer();
    }

    if (const auto background = view.presentationBackgroundColor(); background && background->alpha() > 0) {
        recorder.setFillColor(background);
        recorder.beginPath();
        addBoundsPath(recorder, bounds, radius);
        recorder.fillPath();
    }
    if (const auto& pattern = view.backgroundPatternImage()) {
        // The saver ends the pattern's clip after tiling, so it does not limit drawRect or the
        // subviews.
        GraphicsStateSaver saver(recorder);
        recorder.beginPath();
        addBoundsPath(recorder, bounds, radius);
        recorder.clip();
        recorder.drawTiledImage(pattern, bounds);
    }

    {
        // A view's drawing keeps to itself: state it sets or leaves open ends with its drawRect.
        const std::size_t depth = recorder.openDepth();
        // The save comes after depth is read, so closeTo(depth) also unwinds any saves or layers
        // that drawRect leaves open.
        recorder.saveGState();
        view.drawRect(recorder, bounds);
        recorder.closeTo(depth);
    }

    // Subviews are drawn after drawRect and before the border, so the border lies above them.
    for (View* sub : subviewsInDrawingOrder(view))
        recordView(recorder, *sub);

    if (layer.borderWidth() > 0 && layer.borderColor()) {
        // The width is held to half the shorter side, and the path is inset by half the width so
        // the stroke stays inside the bounds. With 40x20 bounds, width 4 and radius 10, the stroke
        // follows a 36x16 rect with radius 8.
        const double w = std::min(layer.borderWidth(), std::min(bounds.width(), bounds.height()) / 2);
        recorder.setStrokeColor(layer.borderColor());
        recorder.setLineWidth(w);
        recorder.beginPath();
        addBoundsPath(recorder, bounds.insetBy(w / 2, w / 2), std::max(0.0, radius - w / 2));
        recorder.strokePath();
    }
}

} // namespace

void recordView(Recorder& recorder, View& view) {
    // Visibility is checked before any state is saved, so a skipped view leaves the recorder
    // untouched.
    if (!isVisible(view))
        return;
    const std::size_t depth = recorder.openDepth();
    recorder.saveGState();

    const Rect frame = view.presentationFrame();
    const Size size = frame.size;
    const Point anchor = view.layer().anchorPoint();
    // The pivot is in points: a 100x50 frame with anchor (0.5, 0.5) gives (50, 25).
    const Point pivot{anchor.x * size.width, anchor.y * size.height};
    const Rect bounds(view.bounds().origin, size);

    // Transforms act about the anchor. With frame origin (10, 20), pivot (50, 25), bounds origin
    // (0, 5) and identity transforms, the net move is (10, 15), so bounds point (0, 5) lands on
    // (10, 20).
    recorder.translateCTM(frame.origin.x + pivot.x, frame.origin.y + pivot.y);
    recorder.concatCTM(view.presentationTransform());
    const Transform3D& layerTransform = view.layer().transform();
    if (isFlat(layerTransform))
        recorder.concatCTM(flattened(layerTransform));
    else
        recorder.beginProjection(layerTransform, Rect(-pivot.x, -pivot.y, size.width, size.height));
    // A layer animation's "transform.scale" scales the layer about its anchor point.
    if (const auto scale = view.layer().presentedNumber("transform.scale"); scale && *scale != 1)
        recorder.scaleCTM(*scale, *scale);
    recorder.translateCTM(-pivot.x - bounds.origin.x, -pivot.y - bounds.origin.y);

    recordContent(recorder, view, bounds);
    // This ends the save, transparency layers and projection opened for this view.
    recorder.closeTo(depth);
}

DisplayList renderViewTree(View& root) {
    Recorder recorder;
    if (isVisible(root)) {
        // The root keeps only its own bounds space; its frame origin and transforms are left out.
        const Rect bounds(root.bounds().origin, root.presentationFrame().size);
        recorder.saveGState();
        recorder.translateCTM(-bounds.origin.x, -bounds.origin.y);
        recordContent(recorder, root, bounds);
    }
    return recorder.takeDisplayList();
}

DisplayList renderScreen() {
    Recorder recorder;
    // Each window is placed at its frame, as a subview would be.
    for (const auto& window : Application::shared().windows())
        recordView(recorder, *window);
    return recorder.takeDisplayList();
}

} // namespace platform
