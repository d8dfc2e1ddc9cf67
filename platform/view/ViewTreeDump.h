#pragma once

#include "platform/view/Geometry.h"

#include <string>

namespace platform {

class View;

// A number as the dump writes it: shortest-first ("12.5", "320"), never "-0".
std::string dumpNumber(double v);
// A rectangle as the dump writes it: "(x y w h)".
std::string dumpRect(Rect r);
// A text as the dump writes it: the marks that isolate a left-to-right run, which take no room on
// screen, named "<ltr>" and "</ltr>".
std::string dumpText(const std::string& text);

// The view tree below `view` as text, one view a line, indented two blanks a level:
//     ClassName (x y w h) text="..." hidden alpha=0.5 transform=(a b c d tx ty) controller=Name
// Numbers are written shortest-first ("12.5", "320"); only what differs from the default is shown;
// a run isolated left to right (platform/foundation/TextDirection.h) shows as "<ltr>...</ltr>".
// Tests compare it with expected files; the headless shell prints it.
std::string dumpViewTree(const View& view);

} // namespace platform
