/*
 * Reads the application's windows the way a person sees them: searches walk shown views depth
 * first, taking the last window in the list as the front-most, and taps are resolved by each
 * window's own hit test. A view counts as hidden here when it is hidden or its alpha is below
 * 0.01. A hidden view hides its whole subtree from the searches. The front screens are read from
 * Front.
 */
#include "platform/view/ScreenSearch.h"

#include "platform/view/Application.h"
#include "platform/view/Front.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "platform/view/Window.h"

#include <string>

namespace platform {

namespace {

bool isHiddenHere(const View& view) {
    return view.isHidden() || view.alpha() < 0.01;
}

// Stops at the first hidden view, so a match inside a hidden or transparent ancestor is never
// returned; each view is tested before its subviews.
std::shared_ptr<View> searchShown(const std::shared_ptr<View>& view,
                                  const std::function<bool(const View&)>& match) {
    if (isHiddenHere(*view))
        return nullptr;
    if (match(*view))
        return view;
    for (const auto& subview : view->subviews())
        if (auto found = searchShown(subview, match))
            return found;
    return nullptr;
}

} // namespace

bool isShownOnScreen(const View& view) {
    // Climbs through every superview until one has none; a single hidden or transparent view on
    // the way decides the answer.
    for (const View* v = &view; v;) {
        if (isHiddenHere(*v))
            return false;
        auto parent = v->superview();
        v = parent.get();
    }
    return true;
}

std::shared_ptr<View> findShownView(const std::function<bool(const View&)>& match) {
    const auto windows = Application::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto found = searchShown(*it, match))
            return found;
    return nullptr;
}

std::shared_ptr<View> findViewShowingText(std::string_view text) {
    // The match compares against the view's attribute dump: for the text OK, a dump that is
    // exactly text="OK" matches, and so does one that starts with text="OK" followed by a space;
    // text="OK!" does not.
    const std::string wanted = "text=\"" + std::string(text) + "\"";
    return findShownView([&](const View& view) {
        const auto attributes = view.dumpAttributes();
        return attributes == wanted || attributes.rfind(wanted + " ", 0) == 0;
    });
}

std::shared_ptr<View> tapTargetFor(const std::shared_ptr<View>& view) {
    // Starts from the view itself; when nothing on the way up takes touches, the view itself is
    // returned rather than null.
    for (auto v = view; v; v = v->superview())
        if (v->isUserInteractionEnabled() && v->className() != "Label")
            return v;
    return view;
}

Point screenCentreOf(const View& view) {
    const Rect bounds = view.bounds();
    // Converting to no view goes up through the window's own frame, which is in screen coordinates.
    return view.convertPointToView({bounds.midX(), bounds.midY()}, nullptr);
}

std::shared_ptr<View> viewReceivingTapAt(Point point) {
    const auto windows = Application::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const auto& window = *it;
        if (window->isHidden())
            continue;
        // The screen point is shifted by the window's origin before the hit test: a window at (0,
        // 100) hit at screen (10, 130) is tested at (10, 30).
        const Point local{point.x - window->frame().origin.x, point.y - window->frame().origin.y};
        if (auto receiver = window->hitTest(local))
            return receiver;
    }
    return nullptr;
}

std::shared_ptr<View> shownBackButton() {
    // Lays out every window first, so bar items stand where they will be drawn before their
    // centres are tested.
    for (const auto& window : Application::shared().windows())
        window->layoutIfNeeded();
    return findShownView([](const View& view) {
        const auto* item = dynamic_cast<const BarItemView*>(&view);
        if (!item || !item->isBackButton())
            return false;
        // A back button counts only when a tap at its centre reaches it or one of its subviews,
        // which rules out a button that something else covers.
        const auto receiver = viewReceivingTapAt(screenCentreOf(view));
        return receiver && receiver->isDescendantOfView(&view);
    });
}

std::shared_ptr<ViewController> frontRootScreen() {
    return Front::shared().root();
}

std::shared_ptr<ViewController> visibleScreen() {
    return Front::shared().screenInFront();
}

std::shared_ptr<TableViewCell> bringRowIntoView(TableView& table, IndexPath indexPath) {
    // A section or row out of range gives null before anything scrolls.
    if (indexPath.section < 0 || indexPath.section >= table.numberOfSections() || indexPath.row < 0 ||
        indexPath.row >= table.numberOfRowsInSection(indexPath.section))
        return nullptr;
    const auto rect = table.rectForRowAtIndexPath(indexPath);
    const auto offset = table.contentOffset();
    // Scrolls only when the row sticks out above or below the visible height, and then puts the
    // row's top at the top of the view; a row already wholly in view leaves the offset alone.
    if (rect.minY() < offset.y || rect.maxY() > offset.y + table.bounds().height())
        table.setContentOffset({offset.x, rect.minY()});
    table.layoutIfNeeded();
    return table.cellForRowAtIndexPath(indexPath);
}

} // namespace platform
