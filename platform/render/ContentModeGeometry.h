#pragma once

#include "platform/view/Geometry.h"
#include "platform/view/View.h"

namespace platform {

// Where an image of `imageSize` points is drawn in `bounds` under a content mode: stretched,
// fitted or filled keeping its proportions (centred), or kept at its size at a side or corner.
// The result may reach outside `bounds` (fill, or an image larger than the bounds); drawing is not
// clipped unless the view clips.
Rect imageRectForContentMode(Size imageSize, Rect bounds, ContentMode mode);

} // namespace platform
