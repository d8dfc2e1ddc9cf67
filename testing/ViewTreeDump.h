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

} // namespace testing_support
