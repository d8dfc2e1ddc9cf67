/*
 * Places an image inside a bounds rect for each content mode, working from the bounds' origin and
 * size and the image's absolute size. The stretch modes ignore the image. The aspect modes scale
 * it evenly and centre it. The rest keep its size and align it to a side, a corner or the centre.
 */
#include "platform/render/ContentModeGeometry.h"

#include <algorithm>

namespace platform {

Rect imageRectForContentMode(Size imageSize, Rect bounds, ContentMode mode) {
    const double bw = bounds.width(), bh = bounds.height();
    const double iw = std::fabs(imageSize.width), ih = std::fabs(imageSize.height);
    const double left = bounds.minX(), top = bounds.minY();
    const auto centred = [&](double w, double h) {
        return Rect(left + (bw - w) / 2, top + (bh - h) / 2, w, h);
    };
    switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
        return Rect(left, top, bw, bh);
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        // An image with no area gives no scale to fit by, so the result is an empty rect at the
        // bounds' centre instead of a division by zero.
        if (iw <= 0 || ih <= 0)
            return Rect(left + bw / 2, top + bh / 2, 0, 0);
        const double sx = bw / iw, sy = bh / ih;
        // For example, bounds of 100x50 and an image of 200x200 give sx 0.5 and sy 0.25. Fit takes
        // 0.25 and gets 50x50 at left+25. Fill takes 0.5 and gets 100x100 at top-25, reaching past
        // the bounds.
        const double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        return centred(iw * s, ih * s);
    }
    case ContentMode::Center:
        return centred(iw, ih);
    case ContentMode::Top:
        return Rect(left + (bw - iw) / 2, top, iw, ih);
    case ContentMode::Bottom:
        return Rect(left + (bw - iw) / 2, top + bh - ih, iw, ih);
    case ContentMode::Left:
        return Rect(left, top + (bh - ih) / 2, iw, ih);
    case ContentMode::Right:
        return Rect(left + bw - iw, top + (bh - ih) / 2, iw, ih);
    case ContentMode::TopLeft:
        return Rect(left, top, iw, ih);
    case ContentMode::TopRight:
        return Rect(left + bw - iw, top, iw, ih);
    case ContentMode::BottomLeft:
        return Rect(left, top + bh - ih, iw, ih);
    case ContentMode::BottomRight:
        return Rect(left + bw - iw, top + bh - ih, iw, ih);
    }
    // Reached only by a value outside the listed enumerators; it stretches like ScaleToFill.
    return Rect(left, top, bw, bh);
}

} // namespace platform
