/*
 * Checks that a screen on top of a navigation stack offers a way back, and that tapping it leaves
 * the screen. kScreensWithoutBackButton lists the exceptions by class name, optionally narrowed by
 * a predicate. expectAWayBack takes the bar's back button or, for a listed screen, its own left
 * item, finding either through tappableBarButton, which needs the button shown and reached by a
 * tap at its centre. A screen opened in a navigation of its own is first moved there by
 * presentInItsOwnNavigation. The chosen button must then lie inside the window before it is tapped
 * and the visible screen is checked.
 */
#include "testing/WayBack.h"

#include "core/BKUtility.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace testing_support {

namespace {

using Way = ScreenWithoutBackButton::Way;

// The login screen counts as having nothing below it only once a user code is stored; before that
// it is not exempt.
bool hasUserCode(const platform::ViewController&) {
    return !BKUtility::sharedUtility().Code().empty();
}

// Matched by exact class name in table order; the first entry whose when is null or holds is used.
constexpr ScreenWithoutBackButton kScreensWithoutBackButton[] = {
    {"BKInitialSettingsWelcomeViewController", Way::None, "the first screen of a device not yet registered",
     nullptr},
    {"BKPassCodeViewController", Way::None,
     "the login, the door of the application: nothing before it is hers to go back to", &hasUserCode},
    {"BKTransferReceiptTableViewController", Way::OwnLeftItem,
     "a receipt's Cancel goes back to the menu, never to the confirmation of the order it shows", nullptr},
    {"BKInsurancePayoutReceiptTableViewController", Way::OwnLeftItem,
     "a receipt's Cancel goes back to the menu, never to the confirmation of the order it shows", nullptr},
    {"BKTransferLimitTableViewController", Way::OwnLeftItem,
     "the bank's answer: its Cancel goes back to the menu, never to the form that asked", nullptr},
    {"BKEditAutoCompleteViewController", Way::OwnLeftItem, "a back button of its own", nullptr},
    {"BKAddAutoCompleteViewController", Way::OwnLeftItem, "a back button of its own", nullptr},
    {"BKSearchTableViewController", Way::PresentedAndClosedByOwnLeftItem,
     "the saved-entry list opens over a form in a navigation of its own and closes with its Cancel", nullptr},
};

// The button of the screen's bar that `matches`, shown and the view a tap on its centre reaches; null
// when there is none.
std::shared_ptr<platform::View>
tappableBarButton(platform::ViewController& screen,
                  const std::function<bool(const platform::BarItemView&)>& matches) {
    const auto navigation = screen.navigationController();
    if (!navigation || navigation->isNavigationBarHidden())
        return nullptr;
    auto& bar = navigation->navigationBar();
    // Lays out the bar first so its button views have current frames before visibility and hit
    // testing.
    bar.layoutIfNeeded();
    for (const auto& view : bar.subviews()) {
        const auto* button = dynamic_cast<const platform::BarItemView*>(view.get());
        if (!button || !matches(*button) || !platform::isShownOnScreen(*view))
            continue;
        // A button covered by another view fails here, because the tap at its centre reaches a
        // view outside the button's subtree.
        const auto receiver = platform::viewReceivingTapAt(platform::screenCentreOf(*view));
        if (receiver && receiver->isDescendantOfView(view.get()))
            return view;
    }
    return nullptr;
}

std::shared_ptr<platform::View> tappableBackButton(platform::ViewController& screen) {
    return tappableBarButton(screen,
                             [](const platform::BarItemView& button) { return button.isBackButton(); });
}

// The button of the item the screen put at the left of its bar.
std::shared_ptr<platform::View> tappableOwnLeftItem(platform::ViewController& screen) {
    // Only the first left item is looked for, matched by equality with each button's item.
    const auto& items = screen.navigationItem().leftBarButtonItems();
    if (items.empty())
        return nullptr;
    return tappableBarButton(screen, [&item = items.front()](const platform::BarItemView& button) {
        return button.item() == item;
    });
}

// Takes the screen off its stack and presents it from the screen below in a navigation of its own, as
// its opener shows it.
void presentInItsOwnNavigation(Driver& driver, const std::shared_ptr<platform::ViewController>& screen) {
    const auto stack = screen->navigationController();
    // A screen below is needed to present from; with one screen on the stack the check stops here.
    ASSERT_TRUE(stack && stack->viewControllers().size() > 1);
    const auto below = stack->viewControllers()[stack->viewControllers().size() - 2];
    // Pops without animation, then advances the driver so the pop settles before the screen is
    // presented again.
    stack->popViewControllerAnimated(false);
    driver.advance(1);
    below->presentViewController(platform::NavigationController::initWithRootViewController(screen), false);
    driver.advance(1);
}

// Whether the view lies wholly inside its window.
bool insideItsWindow(const platform::View& view) {
    const auto window = view.window();
    if (!window)
        return false;
    const platform::Rect area = view.frameInWindow();
    const platform::Rect screen = window->bounds();
    // Edges lying on the window's bounds count as inside; a button reaching past any edge fails.
    return area.minX() >= screen.minX() && area.minY() >= screen.minY() && area.maxX() <= screen.maxX() &&
           area.maxY() <= screen.maxY();
}

} // namespace

void expectAWayBack(Driver& driver, const std::shared_ptr<platform::ViewController>& screen,
                    const std::string& where) {
    ASSERT_TRUE(screen) << where;
    // Compared by pointer: the screen must be the very one the driver sees now.
    if (driver.visibleScreen() != screen)
        return; // covered by what it presented as it opened, which is left first
    const auto listed = std::find_if(
        std::begin(kScreensWithoutBackButton), std::end(kScreensWithoutBackButton),
        [&screen](const ScreenWithoutBackButton& exception) {
            return exception.className == screen->className() && (!exception.when || exception.when(*screen));
        });
    // Looked for on listed screens too, so a listed screen that shows a back button is reported.
    const auto back = tappableBackButton(*screen);
    std::shared_ptr<platform::View> way = back;
    if (listed != std::end(kScreensWithoutBackButton)) {
        EXPECT_FALSE(back) << where << ": the bar shows a back button, yet the screen is listed without one ("
                           << listed->reason << ")";
        if (listed->way == Way::None)
            return;
        if (listed->way == Way::PresentedAndClosedByOwnLeftItem)
            presentInItsOwnNavigation(driver, screen);
        // On a listed screen the back button is never used; only its own left item may serve as
        // the way.
        way = tappableOwnLeftItem(*screen);
    }
    if (!way) {
        ADD_FAILURE() << where << ": no way back";
        return;
    }
    EXPECT_TRUE(insideItsWindow(*way)) << where << ": the way back lies past the screen's edge";
    // The tap gets one unit of driver time to take effect, then the screen must no longer be the
    // visible one.
    driver.tap(way);
    driver.advance(1);
    EXPECT_NE(driver.visibleScreen(), screen) << where << ": the way back leaves her on the screen";
}

} // namespace testing_support
