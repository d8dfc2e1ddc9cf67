/*
 * Renders a view tree as indented text, one line per view, with child views after their parent in
 * back-to-front order. Each line carries the class name and frame, then attributes only where they
 * differ from defaults. The number, rectangle and text helpers keep the output stable for
 * comparison.
 */
#include "platform/view/ViewTreeDump.h"

#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"

#include <cstdio>
#include <sstream>

namespace platform {

std::string dumpNumber(double v) {
    // Negative zero compares equal to zero, so this catches it.
    if (v == 0)
        v = 0; // no "-0"
    char buffer[32];
    // %.6g keeps six significant digits: 320 gives "320", 0.5 gives "0.5", 1234567 gives
    // "1.23457e+06".
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string dumpRect(Rect r) {
    return '(' + dumpNumber(r.origin.x) + ' ' + dumpNumber(r.origin.y) + ' ' + dumpNumber(r.size.width) +
           ' ' + dumpNumber(r.size.height) + ')';
}

std::string dumpText(const std::string& text) {
    // Turns the directional-isolate marks into visible <ltr> and </ltr> tags.
    return replacingOccurrences(replacingOccurrences(text, kLeftToRightIsolate, "<ltr>"),
                                kPopDirectionalIsolate, "</ltr>");
}

namespace {

// Each depth level indents two spaces, and the frame, alpha and transform are model values, not
// the presented ones.
void dump(const View& view, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << view.className() << ' '
        << dumpRect(view.frame());
    if (const auto attributes = view.dumpAttributes(); !attributes.empty())
        out << ' ' << dumpText(attributes);
    if (view.isHidden())
        out << " hidden";
    if (view.alpha() != 1)
        out << " alpha=" << dumpNumber(view.alpha());
    if (const auto& t = view.transform(); !t.isIdentity())
        out << " transform=(" << dumpNumber(t.a) << ' ' << dumpNumber(t.b) << ' ' << dumpNumber(t.c) << ' '
            << dumpNumber(t.d) << ' ' << dumpNumber(t.tx) << ' ' << dumpNumber(t.ty) << ')';
    // The weak controller link is reported only when that controller's loaded root is this very
    // view; checking isViewLoaded first keeps view() from loading one.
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
