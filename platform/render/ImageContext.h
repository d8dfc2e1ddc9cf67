#pragma once

#include "platform/view/Geometry.h"

#include <functional>
#include <memory>

namespace platform {

class GraphicsContext;
class Image;

// An image drawn in code, as in an image context of the platform: `draw` gets a context of `size`
// points (origin top left) over transparent pixels, `scale` pixels a point. Null for an empty size.
std::shared_ptr<Image> imageFromDrawing(Size size, double scale,
                                        const std::function<void(GraphicsContext&)>& draw);

} // namespace platform
