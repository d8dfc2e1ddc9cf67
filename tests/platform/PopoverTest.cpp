/*
 * Tests popover placement and PopoverController's life on a tablet-sized device. placePopover
 * chooses the first permitted arrow direction with room, keeps the frame inside a 10-point screen
 * margin, and reports the arrow tip and content frame. The controller tests present from a fixed
 * anchor and drive time forward by kPopoverTransitionDuration. They check appearance calls, the
 * view tree, and dismissal by an outside tap or by code, with the delegate's ask and tell. They
 * also check that the window keeps a shown popover alive and that presenting again moves it.
 */
#include "platform/services/DeviceProfile.h"
#include "platform/view/PopoverArrowDirection.h"
#include "platform/view/PopoverController.h"
#include "platform/view/PopoverPlacement.h"
#include "platform/view/PopoverView.h"
#include "platform/view/ViewController.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace popover_test {
namespace {

using namespace platform;

// Formats a rect as "x y width height" so expected frames can be written as strings.
std::string text(Rect r) {
    std::ostringstream out;
    out << r.origin.x << ' ' << r.origin.y << ' ' << r.size.width << ' ' << r.size.height;
    return out.str();
}

TEST(PopoverPlacementTest, PicksTheFirstPermittedArrowWithRoomAndKeepsThePopoverOnScreen) {
    const Rect tablet(0, 0, 768, 1024);
    const Size content{320, 320};
    struct Case {
        const char* name;
        Rect anchor;
        std::uint32_t permitted;
        const char* arrow;
        const char* frame;
    };
    // The 320-square content gains 13 points on the arrow side, giving 320x333 or 333x320. For
    // room below, x is 384 - 160 = 224 and y is the anchor's 256. With an anchor at 900, 900 + 333
    // passes 1014, so the arrow points down and y is 900 - 333 = 567. A left arrow starts at the
    // anchor's right edge, 140, and centres vertically at 510 - 160 = 350. For the shrink case the
    // height is 1024 - 10 - 800 = 214.
    const std::vector<Case> cases{
        // A zero-size anchor at half the width and a quarter of the height: below it, centred.
        {"room below", Rect(384, 256, 0, 0), PopoverArrowDirectionAny, "up", "224 256 320 333"},
        {"no room below", Rect(384, 900, 0, 0), PopoverArrowDirectionAny, "down", "224 567 320 333"},
        {"only left permitted", Rect(100, 500, 40, 20), PopoverArrowDirectionLeft, "left", "140 350 333 320"},
        {"only right permitted", Rect(700, 500, 40, 20), PopoverArrowDirectionRight, "right",
         "367 350 333 320"},
        {"none permitted counts as any", Rect(384, 256, 0, 0), 0, "up", "224 256 320 333"},
        // Near the left edge the popover stays within the margin; near the top it shifts down.
        {"at the screen's edge", Rect(0, 0, 10, 10), PopoverArrowDirectionAny, "up", "10 10 320 333"},
        {"beside, near the top", Rect(5, 0, 10, 10), PopoverArrowDirectionLeft, "left", "15 10 333 320"},
        // Up permitted but too little room: it shrinks rather than leaving the screen.
        {"shrinks when nothing fits", Rect(384, 800, 0, 0), PopoverArrowDirectionUp, "up", "224 800 320 214"},
    };
    for (const auto& c : cases) {
        const auto placement = placePopover(c.anchor, tablet, content, c.permitted);
        EXPECT_EQ(popoverArrowDirectionsText(placement.arrowDirection), c.arrow) << c.name;
        EXPECT_EQ(text(placement.frame), c.frame) << c.name;
    }
}

// Frame origin plus arrowTip lands on the anchor. That is the bottom centre (384, 256) when the
// popover is below, and the top centre (40, 900) when it is above. In the second case the frame is
// clamped to x 10, so the tip sits 30 points in. The content sits under the 13-point arrow.
TEST(PopoverPlacementTest, TheArrowTouchesTheAnchor) {
    const auto below =
        placePopover(Rect(384, 256, 0, 0), Rect(0, 0, 768, 1024), Size{320, 320}, PopoverArrowDirectionAny);
    EXPECT_EQ(below.frame.origin.x + below.arrowTip.x, 384);
    EXPECT_EQ(below.frame.origin.y + below.arrowTip.y, 256);
    EXPECT_EQ(text(below.contentFrame), "0 13 320 320");
    const auto above =
        placePopover(Rect(30, 900, 20, 20), Rect(0, 0, 768, 1024), Size{320, 320}, PopoverArrowDirectionDown);
    EXPECT_EQ(above.frame.origin.x + above.arrowTip.x, 40);
    EXPECT_EQ(above.frame.origin.y + above.arrowTip.y, 900);
}

TEST(PopoverArrowDirectionTest, NamesTheFlags) {
    EXPECT_EQ(popoverArrowDirectionsText(PopoverArrowDirectionAny), "any");
    EXPECT_EQ(popoverArrowDirectionsText(PopoverArrowDirectionUp | PopoverArrowDirectionRight), "up|right");
    EXPECT_EQ(popoverArrowDirectionsText(PopoverArrowDirectionUnknown), "unknown");
}

// A content screen that logs its appearance calls.
class LoggingContent : public ViewController {
public:
    // Holds a reference to the fixture's log, which is declared before it and so outlives it.
    explicit LoggingContent(std::vector<std::string>& log) : log_(log) {}
    std::string className() const override { return "PopoverContent"; }
    void viewWillAppear(bool) override { log_.push_back("willAppear"); }
    void viewDidAppear(bool) override { log_.push_back("didAppear"); }
    void viewWillDisappear(bool) override { log_.push_back("willDisappear"); }
    void viewDidDisappear(bool) override { log_.push_back("didDisappear"); }

private:
    std::vector<std::string>& log_;
};

// Counts should-dismiss questions and did-dismiss notices, records visibility at the notice, and
// answers the question with allow.
class RecordingPopoverDelegate : public PopoverControllerDelegate {
public:
    bool popoverControllerShouldDismissPopover(PopoverController&) override {
        ++asked;
        return allow;
    }
    void popoverControllerDidDismissPopover(PopoverController& popover) override {
        ++told;
        visibleWhenTold = popover.isPopoverVisible();
    }
    int asked = 0;
    int told = 0;
    bool allow = true;
    bool visibleWhenTold = true;
};

class PopoverTest : public ::testing::Test {
protected:
    static testing_support::TestEnvironment::Options tablet() {
        testing_support::TestEnvironment::Options options;
        options.device = DeviceProfile::tablet();
        return options;
    }

    // Shows the popover from the anchor the receipt uses: half the width, a quarter of the height.
    void present() {
        // The screen is shown without animation, and the delegate is set before presenting so the
        // outside-tap tests can see its calls. Advancing by the transition duration lets the
        // appearance calls finish.
        window = driver.showScreen(screen, false);
        popover->setDelegate(delegate);
        const auto bounds = screen->view()->bounds();
        popover->presentPopoverFromRect(Rect(bounds.width() / 2, bounds.height() / 4, 0, 0), screen->view(),
                                        PopoverArrowDirectionAny, true);
        driver.advance(kPopoverTransitionDuration);
    }

    // env is declared before driver, and members initialise in declaration order, so env exists
    // when driver takes it.
    testing_support::TestEnvironment env{tablet()};
    testing_support::Driver driver{env};
    std::vector<std::string> log;
    std::shared_ptr<ViewController> screen = ViewController::make();
    std::shared_ptr<LoggingContent> content = ViewController::make<LoggingContent>(log);
    std::shared_ptr<PopoverController> popover = PopoverController::create(content);
    std::shared_ptr<RecordingPopoverDelegate> delegate = std::make_shared<RecordingPopoverDelegate>();
    std::shared_ptr<Window> window;
};

TEST_F(PopoverTest, ShowsInTheViewTreeWithItsAnchorAndArrow) {
    present();
    EXPECT_TRUE(popover->isPopoverVisible());
    EXPECT_EQ(popover->popoverArrowDirection(), PopoverArrowDirectionUp);
    EXPECT_EQ(content->containingPopover(), popover);
    EXPECT_EQ(log, (std::vector<std::string>{"willAppear", "didAppear"}));
    // A backdrop covers the whole 768x1024 screen, behind the popover. The popover frame matches
    // the placement test, and the content view sits below the 13-point arrow.
    EXPECT_THAT(
        dumpViewTree(*window),
        ::testing::HasSubstr("  PopoverBackdrop (0 0 768 1024)\n"
                             "    PopoverView (224 256 320 333) arrow=up permitted=any anchor=(384 256 0 0)\n"
                             "      View (0 13 320 320) controller=PopoverContent\n"));
}

TEST_F(PopoverTest, ATapOutsideDismissesItAndTellsTheDelegateOnceItHasGone) {
    present();
    driver.tap(content->view());
    EXPECT_TRUE(popover->isPopoverVisible()) << "a tap inside is not outside";
    log.clear();

    // (20, 900) lies outside the frame 224..544 by 256..589. The delegate is asked at once and the
    // popover stops being visible at once, but didDismiss waits for the transition.
    driver.tapAt(20, 900);
    EXPECT_EQ(delegate->asked, 1);
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(delegate->told, 0);
    driver.advance(kPopoverTransitionDuration);
    EXPECT_EQ(delegate->told, 1);
    EXPECT_FALSE(delegate->visibleWhenTold);
    EXPECT_EQ(log, (std::vector<std::string>{"willDisappear", "didDisappear"}));
    // After the transition the popover views are gone and the content no longer names a containing
    // popover.
    EXPECT_EQ(dumpViewTree(*window).find("Popover"), std::string::npos);
    EXPECT_EQ(content->containingPopover(), nullptr);
}

TEST_F(PopoverTest, ADelegateCanKeepItOnATapOutside) {
    delegate->allow = false;
    present();
    driver.tapAt(20, 900);
    driver.advance(kPopoverTransitionDuration);
    EXPECT_EQ(delegate->asked, 1);
    EXPECT_EQ(delegate->told, 0);
    EXPECT_TRUE(popover->isPopoverVisible());
}

TEST_F(PopoverTest, DismissedInCodeOrByItsContentItLeavesWithoutTellingTheDelegate) {
    // The second pass presents the same controller again after it was dismissed. Dismissal from
    // code or by the content runs the completion after the transition and never calls didDismiss.
    for (const bool byContent : {false, true}) {
        SCOPED_TRACE(byContent ? "by its content" : "by the presenter");
        present();
        bool completed = false;
        if (byContent)
            content->dismissViewControllerAnimated(true, [&] { completed = true; });
        else
            popover->dismissPopoverAnimated(true, [&] { completed = true; });
        driver.advance(kPopoverTransitionDuration);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(popover->isPopoverVisible());
        EXPECT_EQ(delegate->told, 0);
        EXPECT_EQ(dumpViewTree(*window).find("Popover"), std::string::npos);
    }
}

TEST_F(PopoverTest, OnScreenItOutlivesItsPresentersHoldAndGoesWhenDismissed) {
    present();
    std::weak_ptr<PopoverController> weak = popover;
    popover.reset();
    // Only the window's hold remains after reset, and the weak pointer expires once the dismissal
    // transition ends.
    EXPECT_FALSE(weak.expired()) << "the window keeps a popover on screen";
    driver.tapAt(20, 900);
    driver.advance(kPopoverTransitionDuration);
    EXPECT_TRUE(weak.expired());
}

TEST_F(PopoverTest, PresentingAgainMovesItWithoutNewAppearanceCalls) {
    present();
    // Presenting while visible moves the popover below-to-above with no second appearance calls. A
    // single PopoverView appears in the tree.
    popover->presentPopoverFromRect(Rect(384, 900, 0, 0), screen->view(), PopoverArrowDirectionAny, true);
    driver.advance(kPopoverTransitionDuration);
    EXPECT_EQ(popover->popoverArrowDirection(), PopoverArrowDirectionDown);
    EXPECT_EQ(log, (std::vector<std::string>{"willAppear", "didAppear"}));
    const auto dump = dumpViewTree(*window);
    EXPECT_EQ(dump.find("PopoverView"), dump.rfind("PopoverView")) << "one popover on screen";
}

} // namespace
} // namespace popover_test
