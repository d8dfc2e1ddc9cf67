/*
 * Tests the main menu screen as the driver shows it: its tiles, which screen each tag opens, taps
 * and their delay, rebuilding after a return, the background account refresh, the drop-down menu
 * and dragging at large text. showMenu builds the controller, sets whether accounts are refreshed
 * and shows it. tilesOf reads the tiles back from the grid's subviews. Each test then acts through
 * the driver (taps, drags, simulated time) and checks the navigation stack, the sounds and alerts
 * the environment records, and the requests the scripted network received.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Storyboard.h"
#include "ui/BKMainViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTileGrid.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

namespace main_menu_test {
namespace {

using platform::Rect;
using testing_support::ScriptedReply;

// Keeps only the VXButton subviews of the grid, in subview order, so index i lines up with menu
// item i; other subviews such as a cover are skipped.
std::vector<std::shared_ptr<VXButton>> tilesOf(const BKMainViewController& menu) {
    std::vector<std::shared_ptr<VXButton>> tiles;
    for (const auto& view : menu.scrollView()->subviews())
        if (auto tile = std::dynamic_pointer_cast<VXButton>(view))
            tiles.push_back(tile);
    return tiles;
}

class MainMenuTest : public ScreenTest {
protected:
    // The menu on screen; it refreshes the accounts only when asked to.
    std::shared_ptr<BKMainViewController> showMenu(bool refresh = false) {
        // The refresh flag is set before the screen is shown: the refresh test expects the service
        // to exist as soon as showMenu(true) returns, and none after showMenu(false).
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(!refresh);
        driver.showScreen(menu);
        return menu;
    }
};

TEST_F(MainMenuTest, SevenTilesInTheTableOrder) {
    const auto menu = showMenu();
    struct Tile {
        std::int64_t tag;
        const char* titleKey;
        const char* image;
    };
    const Tile table[] = {
        {0, "APPLICATION_UI_ACCOUNTSERVICE", "accountservice.png"},
        {1, "APPLICATION_UI_CARDSERVICE", "cardservice.png"},
        {2, "APPLICATION_UI_CHEQUESERVICE", "chequeservice.png"},
        {3, "APPLICATION_UI_OTHERSERVICE", "otherservice.png"},
        {4, "APPLICATION_UI_INBOXSERVICE", "inbox.png"},
        {5, "APPLICATION_UI_ACCOUNTMANAGEMENTSERVICE", "accountmanagement.png"},
        {6, "APPLICATION_UI_SETTINGSERVICE", "setting.png"},
    };
    const auto& items = menu->menuitems();
    const auto tiles = tilesOf(*menu);
    // Both sizes are asserted before the loop so that items[i] and tiles[i] stay in range for all
    // seven rows.
    ASSERT_EQ(items.size(), std::size(table));
    ASSERT_EQ(tiles.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].titleKey);
        EXPECT_EQ(items[i]->tag(), table[i].tag);
        EXPECT_EQ(items[i]->title(), BKLocalizedString(table[i].titleKey));
        // Asserted rather than expected, because the next line dereferences the image.
        ASSERT_TRUE(items[i]->image());
        EXPECT_EQ(items[i]->image()->name(), table[i].image);
        // Ties each tile to its item by position: the tile at index i carries the same tag as item
        // i.
        EXPECT_EQ(tiles[i]->tag(), table[i].tag);
    }
    EXPECT_EQ(menu->scrollView()->frame(), Rect(0, 0, 320, 504));
    // tiles[6] is the settings tile, the last one, and the only tile whose frame is checked.
    EXPECT_EQ(tiles[6]->frame(), Rect(110, 412, 100, 120));
}

TEST_F(MainMenuTest, EachTagOpensItsScreenAndOthersNone) {
    struct Case {
        std::int64_t tag;
        std::string screen; // empty: none
    };
    const std::vector<Case> cases = {
        {-1, ""},
        {0, "BKAccountServicesViewController"},
        {1, "BKCardServicesViewController"},
        {2, "BKChequeServiceViewController"},
        {3, "BKOtherServiceViewController"},
        {4, "BKMessageViewController"},
        {5, "BKAccountViewController"},
        {6, "BKSettingViewController"},
        {7, ""},
        {8, "BKChargeServiceViewController"},
        {9, "BKBillServiceViewController"},
        {10, ""},
    };
    for (const auto& c : cases) {
        // Null for tags without a screen: -1, 7 and 10 here. Tags 8 and 9 have screens but no
        // tile.
        const auto screen = BKMainViewController::screenForTag(c.tag);
        // A null screen is compared as an empty string, and the tag is streamed so a failure names
        // the case.
        EXPECT_EQ(screen ? screen->className() : "", c.screen) << c.tag;
    }
    // The screens for tags 4 and 6 come from a storyboard chosen by the current language: 1 gives
    // Storyboard_en and 0 gives Storyboard_fa. The loop leaves the language at 0.
    for (const auto tag : {4, 6}) {
        BKUtility::sharedUtility().setLanguage(1);
        EXPECT_EQ(BKMainViewController::screenForTag(tag)->storyboard()->name(), "Storyboard_en");
        BKUtility::sharedUtility().setLanguage(0);
        EXPECT_EQ(BKMainViewController::screenForTag(tag)->storyboard()->name(), "Storyboard_fa");
    }
}

TEST_F(MainMenuTest, TwoQuickTapsOpenTheFirstTileOnceAndComingBackRebuildsInTheNewSettings) {
    const auto menu = showMenu();
    const auto firstGrid = menu->scrollView();
    auto tiles = tilesOf(*menu);
    driver.tap(tiles[1]);
    driver.advance(0.2);
    driver.tap(tiles[0]);
    // Both taps play a sound, even though only the first one leads anywhere.
    EXPECT_EQ(env.sounds().played().size(), 2u);
    // At 0.2 + 0.79 = 0.99 s after the first tap nothing has been pushed. At 1.0 s the card screen
    // from tiles[1] is pushed, not the screen for the later tap on tiles[0].
    driver.advance(0.79);
    EXPECT_EQ(driver.navigationStack().size(), 1u);
    driver.advance(0.01);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKCardServicesViewController"}));
    // Two more seconds with no further push shows that the second tap was dropped, not queued.
    driver.advance(2);
    EXPECT_EQ(driver.navigationStack().size(), 2u);

    auto& utility = BKUtility::sharedUtility();
    // The settings are changed while the menu is covered. The pop must bring them in without a new
    // menu being made.
    utility.setLanguage(0);
    utility.setFontSize(21);
    const auto menuColor = platform::Color::rgb255(0, 90, 160);
    utility.setMenuColor(menuColor);
    driver.rootNavigationController()->popViewControllerAnimated(true);
    driver.advance(1);

    EXPECT_FALSE(menu->isPushed());
    // Returning builds a new grid and detaches the old one, so the tiles are read again
    // afterwards.
    EXPECT_NE(menu->scrollView(), firstGrid);
    EXPECT_FALSE(firstGrid->superview());
    tiles = tilesOf(*menu);
    ASSERT_EQ(tiles.size(), 7u);
    // Language 0 selects the BHoma font, at the size set above.
    EXPECT_EQ(tiles[0]->titleLable()->font(), platform::Font::fontWithNameSize("BHoma", 21));
    EXPECT_EQ(tiles[0]->imageView()->backgroundColor(), menuColor);
    EXPECT_EQ(menu->menuitems()[0]->title(), BKLocalizedString("APPLICATION_UI_ACCOUNTSERVICE"));

    driver.tap(tiles[2]);
    driver.advance(1);
    EXPECT_EQ(driver.navigationStack().back(), "BKChequeServiceViewController");
}

// resetAll empties the screen catalog, so tile 0 has no screen to open. The tap must leave the
// menu unpushed, and it must still take taps later.
TEST_F(MainMenuTest, ATileWithoutAScreenLeavesTheMenuUsable) {
    const auto menu = showMenu();
    BKScreenCatalog::resetAll();
    const auto tile = tilesOf(*menu)[0];
    driver.tap(tile);
    driver.advance(1);
    EXPECT_FALSE(menu->isPushed());
    EXPECT_EQ(driver.navigationStack().size(), 1u);

    // Repopulates the catalog. The same tile object then opens its screen, so the failed tap left
    // no lock behind.
    BKAssembleApplication();
    driver.tap(tile);
    driver.advance(1);
    EXPECT_EQ(driver.navigationStack().back(), "BKAccountServicesViewController");
}

TEST_F(MainMenuTest, TheAccountsAreRefreshedInTheBackgroundUnlessSuppressed) {
    const auto quiet = showMenu(false);
    EXPECT_FALSE(quiet->updateAccountInfoService());
    // No transfer at all, not just no service object.
    EXPECT_EQ(network->transferCount(), 0u);

    // The reply is scripted before the menu is shown, because showing it sends the request.
    network->expect(request("lif"), ScriptedReply::ok("lif0whatever~z~||0|"));
    const auto menu = showMenu(true);
    ASSERT_TRUE(menu->updateAccountInfoService());
    // The menu itself is the service's delegate.
    EXPECT_EQ(menu->updateAccountInfoService()->delegate().get(),
              static_cast<BKUpdateAccountInfoServiceDelegate*>(menu.get()));
    EXPECT_EQ(network->requestBodies(), (std::vector<std::string>{request("lif")}));
    EXPECT_FALSE(menu->activityIndicator()) << "no overlay while it runs";
    // One second lets the scripted reply arrive and be handled.
    driver.advance(1);
    EXPECT_FALSE(menu->activityIndicator());
    EXPECT_FALSE(driver.visibleAlert()) << "a refresh that worked shows nothing";
    EXPECT_TRUE(env.alerts().alerts().empty());
}

TEST_F(MainMenuTest, TheDropDownMenuPushesTheTilesDownAndItsCoverClosesIt) {
    const auto menu = showMenu();
    driver.tap(menu->imgmenu());
    driver.advance(0.7);
    // Four entries of 46 points (a 15-point mark, a line of the 14-point title and their margins).
    const Rect open(0, 184, 320, 320);
    EXPECT_EQ(menu->scrollView()->presentationFrame(), open);
    // The cover is the view's last subview, tag 100, and it lies exactly over the pushed-down
    // grid.
    const auto cover = menu->view()->subviews().back();
    EXPECT_EQ(cover->tag(), 100);
    EXPECT_EQ(cover->frame(), open);

    // Tapping the cover removes it and ends the animated state at once, while the grid slides back
    // over 0.7 s: still below zero at 0.35 s, and home at 0.7 s.
    driver.tap(cover);
    EXPECT_FALSE(cover->superview());
    EXPECT_FALSE(menu->isAnimated());
    driver.advance(0.35);
    EXPECT_GT(menu->scrollView()->presentationFrame().origin.y, 0);
    driver.advance(0.35);
    EXPECT_EQ(menu->scrollView()->presentationFrame(), Rect(0, 0, 320, 504));
    EXPECT_FALSE(menu->menuView());
    EXPECT_FALSE(menu->view()->viewWithTag(BKTileGrid::kCoverTag));

    driver.tap(tilesOf(*menu)[3]);
    driver.advance(1);
    EXPECT_EQ(driver.navigationStack().back(), "BKOtherServiceViewController") << "the tiles take taps again";
}

// At the largest text the last tile lies below the window. A customer drags the tiles up to reach it,
// from a tile: the menu follows the pointer and nothing opens; then a click opens the tile in sight.
TEST_F(MainMenuTest, AtTheLargestTextADragUpFromATileOpensNothingAndAClickOpensTheTileItShows) {
    BKUtility::sharedUtility().setFontSize(20);
    const auto menu = showMenu();
    const auto grid = menu->scrollView();
    const auto tiles = tilesOf(*menu);
    ASSERT_EQ(tiles.size(), 7u);
    const auto settings = tiles[6];
    // The bottom of the grid's visible bounds in window coordinates, used to show that the
    // settings tile starts out of sight.
    const auto shownBottom = [&] { return grid->convertRectToView(grid->bounds(), nullptr).maxY(); };
    ASSERT_GT(settings->convertRectToView(settings->bounds(), nullptr).maxY(), shownBottom())
        << "the settings tile starts below the window";

    const platform::Point from = platform::screenCentreOf(*tiles[4]);
    // The drag starts on a tile's centre and moves 120 points up in two steps. It must end as a
    // scroll, and the content offset must have moved.
    EXPECT_EQ(driver.drag({from, {from.x, from.y - 60}, {from.x, from.y - 120}}), platform::TouchEnd::Scroll);
    EXPECT_GT(grid->contentOffset().y, 0);
    // The wait covers the push delay plus the transition, long enough for any push that a tap
    // would have started.
    driver.advance(BKTileGrid::kPushDelay + platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack().size(), 1u) << "no tile opens";
    EXPECT_TRUE(env.sounds().played().empty()) << "no tile was tapped";

    // Scrolls until the settings title is visible. The view found must lie inside the settings
    // tile.
    const auto title = driver.dragIntoView(grid, BKLocalizedString("APPLICATION_UI_SETTINGSERVICE"));
    ASSERT_TRUE(title && title->isDescendantOfView(settings.get()));
    EXPECT_EQ(driver.navigationStack().size(), 1u);
    // A drag of a single point is a tap, and it opens the tile now in sight.
    EXPECT_EQ(driver.drag({platform::screenCentreOf(*settings)}), platform::TouchEnd::Tap);
    driver.advance(BKTileGrid::kPushDelay + platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack().back(), "BKSettingViewController");
}

} // namespace
} // namespace main_menu_test
