#pragma once

#include "platform/view/Geometry.h"

#include <memory>

namespace platform {

class Image;
class View;

// A picture of `view` and its subviews in the view's own bounds (its position and transform left
// out), `scale` pixels a point, transparent where nothing is drawn. The tree is laid out first, as
// the platform does for a snapshot taken after screen updates. Null for a view of no size; a
// hidden view gives a transparent picture.
std::shared_ptr<Image> snapshotView(View& view, double scale);
// The same picture on a canvas of `size` from the view's top-left corner: a smaller canvas leaves
// out the view's right and lower parts.
std::shared_ptr<Image> snapshotView(View& view, double scale, Size size);

// The screen as a person sees it: every visible window of the application, back to front, over
// the screen's bounds. Each window is laid out first.
std::shared_ptr<Image> snapshotScreen(double scale);

} // namespace platform
