/*
 * Compares view-tree dumps with expected text files, or rewrites those files when
 * ROVANTA_UPDATE_EXPECTED is 1.
 */
#include "testing/ViewTreeDump.h"

#include "platform/view/ViewTreeDump.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#ifndef ROVANTA_EXPECTED_DIR
#define ROVANTA_EXPECTED_DIR "tests/expected"
#endif

namespace testing_support {

std::string dumpedAttributes(const platform::View& view) {
    const std::string dump = platform::dumpViewTree(view);
    // Only the root's line is kept. Its attributes begin after the first ") ", which closes the
    // frame: a line ending in `) text="a"` gives `text="a"`, and a line with no ") " gives an
    // empty string.
    const std::string line = dump.substr(0, dump.find('\n'));
    const auto frameEnd = line.find(") ");
    return frameEnd == std::string::npos ? std::string() : line.substr(frameEnd + 2);
}

void expectViewTreeMatches(const platform::View& view, const std::string& name) {
    const std::string actual = platform::dumpViewTree(view);
    const std::string path = std::string(ROVANTA_EXPECTED_DIR) + "/" + name + ".txt";
    const char* update = std::getenv("ROVANTA_UPDATE_EXPECTED");
    // Only the exact value "1" rewrites the file; any other value, or none, compares as usual.
    if (update && std::string(update) == "1") {
        // Binary mode keeps line endings byte for byte, matching the binary read below.
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no expected view tree " << path
                      << "; run the test with ROVANTA_UPDATE_EXPECTED=1 to make it.\n"
                      << actual;
        return;
    }
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "view tree differs from " << path
                                      << " (ROVANTA_UPDATE_EXPECTED=1 rewrites it when the change is meant)";
}

} // namespace testing_support
