#pragma once

#include <string>

namespace platform {
class View;
}

namespace testing_support {

// The view tree below `view` as text, one view a line, indented two blanks a level:
//     ClassName (x y w h) text="..." hidden alpha=0.5 transform=(a b c d tx ty) controller=Name
// Numbers are written shortest-first ("12.5", "320"); only what differs from the default is shown.
std::string dumpViewTree(const platform::View& view);

// Compares a dump with the expected file tests/expected/<name>.txt. With ROVANTA_UPDATE_EXPECTED=1
// in the environment the file is rewritten instead (for changes that are meant), and the test
// passes. A missing file fails the test and says how to make it.
void expectViewTreeMatches(const platform::View& view, const std::string& name);

} // namespace testing_support
