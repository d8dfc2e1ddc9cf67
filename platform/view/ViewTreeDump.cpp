#include "platform/view/ViewTreeDump.h"

#include "platform/view/View.h"
#include "platform/view/ViewController.h"

#include <cstdio>
#include <sstream>

namespace platform {

namespace {

std::string number(double v) {
    if (v == 0)
        v = 0; // no "-0"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

void dump(const View& view, int depth, std::ostringstream& out) {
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

std::string dumpViewTree(const View& view) {
    std::ostringstream out;
    dump(view, 0, out);
    return out.str();
}

} // namespace platform
