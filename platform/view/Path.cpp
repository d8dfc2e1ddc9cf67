/*
 * Builds single-element paths: each factory adds one rectangle, rounded-rectangle or ellipse
 * element to an empty Path and returns it.
 */
#include "platform/view/Path.h"

namespace platform {

Path Path::rect(Rect rect) {
    Path path;
    path.addRect(rect);
    return path;
}

Path Path::roundedRect(Rect rect, double cornerRadius) {
    Path path;
    path.addRoundedRect(rect, cornerRadius);
    return path;
}

Path Path::ellipse(Rect rect) {
    Path path;
    path.addEllipse(rect);
    return path;
}

} // namespace platform
