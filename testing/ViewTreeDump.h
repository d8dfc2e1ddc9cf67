#pragma once

#include <string>

namespace platform {
class View;
}

namespace testing_support {

// Compares a dump with the expected file tests/expected/<name>.txt. With ROVANTA_UPDATE_EXPECTED=1
// in the environment the file is rewritten instead (for changes that are meant), and the test
// passes. A missing file fails the test and says how to make it.
void expectViewTreeMatches(const platform::View& view, const std::string& name);

// The view's own line of the dump after its class name and frame: its attributes as a dump shows
// them (a label's `text="..."`, with a left-to-right run as "<ltr>...</ltr>").
std::string dumpedAttributes(const platform::View& view);

} // namespace testing_support
