#include "testing/ViewTreeDump.h"

#include "platform/view/View.h"
#include "platform/view/ViewController.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#ifndef ROVANTA_EXPECTED_DIR
#define ROVANTA_EXPECTED_DIR "tests/expected"
#endif

namespace testing_support {

namespace {

std::string number(double v) {
    if (v == 0)
        v = 0; // no "-0"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

void dump(const platform::View& view, int depth, std::ostringstream& out) {
    const auto f = view.frame();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << view.className() << " ("
        << number(f.origin.x) << ' ' << number(f.origin.y) << ' ' << number(f.size.width) << ' '
        << number(f.size.height) << ')';
    if (const auto attributes = view.dumpAttributes(); !attributes.empty())
        out << ' ' << attributes;
    if (view.isHidden())
        out << " hidden";
    if (view.alpha() != 1)
        out << " alpha=" << number(view.alpha());
    if (const auto& t = view.transform(); !t.isIdentity())
        out << " transform=(" << number(t.a) << ' ' << number(t.b) << ' ' << number(t.c) << ' ' << number(t.d)
            << ' ' << number(t.tx) << ' ' << number(t.ty) << ')';
    if (auto controller = view.viewController();
        controller && controller->isViewLoaded() && controller->view().get() == &view)
        out << " controller=" << controller->className();
    out << '\n';
    for (const auto& sub : view.subviews())
        dump(*sub, depth + 1, out);
}

} // namespace

std::string dumpViewTree(const platform::View& view) {
    std::ostringstream out;
    dump(view, 0, out);
    return out.str();
}

void expectViewTreeMatches(const platform::View& view, const std::string& name) {
    const std::string actual = dumpViewTree(view);
    const std::string path = std::string(ROVANTA_EXPECTED_DIR) + "/" + name + ".txt";
    const char* update = std::getenv("ROVANTA_UPDATE_EXPECTED");
    if (update && std::string(update) == "1") {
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
