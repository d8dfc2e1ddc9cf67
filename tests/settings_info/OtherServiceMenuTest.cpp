// The other-services menu: its eight tiles and the built screens they open, the one action of two quick taps,
// the three command tiles that hold the tiles until their command ends however it ends, and the version
// answer that offers the update panel.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "core/commands/BKCheckVersionService.h"
#include "platform/media/Image.h"
#include "platform/net/URLError.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScrollView.h"
#include "settings_info/BKOtherServiceViewController.h"
#include "testing/ScreenCover.h"
#include "testing/StandInScreen.h"
#include "ui/BKScreenCatalog.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace other_service_menu_test {
namespace {

using testing_support::ScriptedReply;

constexpr const char* kMenu = "BKOtherServiceViewController";

// Screens a tile opens that are still stand-ins: their rows tap the tile and check the class name on
// top (which the stand-in already answers) but not yet that the screen is a built one. Empty it when
// the two maps are built.
std::string text(const std::string& key) {
    return BKLocalizedString(key);
}

class OtherServiceMenuTest : public ScreenTest {
protected:
    std::shared_ptr<BKOtherServiceViewController> show() {
        auto menu = std::dynamic_pointer_cast<BKOtherServiceViewController>(BKScreenCatalog::make(kMenu));
        EXPECT_TRUE(menu);
        if (menu)
            driver.showScreen(menu);
        return menu;
    }

    static std::shared_ptr<VXButton> tile(const BKTileMenuViewController& menu, std::int64_t tag) {
        for (const auto& view : menu.scrollView()->subviews())
            if (auto button = std::dynamic_pointer_cast<VXButton>(view); button && button->tag() == tag)
                return button;
        ADD_FAILURE() << "no tile " << tag;
        return nullptr;
    }

    void back() {
        driver.visibleScreen()->navigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
    }

    // The alert on screen, closed with its one button: "title / message", or "<no alert>".
    std::string takeAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return alert->title + " / " + alert->message;
    }
};

TEST_F(OtherServiceMenuTest, EightTilesInOrderAndTheScreensTheyOpen) {
    struct Tile {
        std::int64_t tag;
        const char* titleKey;
        const char* image;
        const char* screen; // "" for a command tile
    };
    const std::vector<Tile> expected = {
        {0, "MESSAGECOMMAND_SCI_TITLE", "lastcharge.png", ""},
        {1, "MESSAGECOMMAND_SCD_TITLE", "simcharge.png", "BKBoughtChargeViewController"},
        {3, "MESSAGECOMMAND_CUR_TITLE", "exchange.png", "BKExchangeViewController"},
        {2, "MESSAGECOMMAND_VRS_TITLE", "version.png", ""},
        {4, "MESSAGECOMMAND_BUZ_TITLE", "lastmessage.png", ""},
        {6, "MESSAGECOMMAND_PGS_TITLE", "chequeservice.png", "BKBillPaidViewController"},
        {10, "APPLICATION_UI_BRANCHFINDER_NEARBY", "mappin.png", "BKGyroMapViewController"},
        {11, "APPLICATION_UI_BRANCHFINDER", "mappin.png", "BKMapViewController"},
    };
    const auto menu = show();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), text("BKOtherServiceViewController_Title"));
    ASSERT_EQ(menu->menuitems().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].titleKey);
        const auto& item = *menu->menuitems()[i];
        EXPECT_EQ(item.tag(), expected[i].tag);
        EXPECT_NE(text(expected[i].titleKey), expected[i].titleKey) << "in the string table";
        EXPECT_EQ(item.title(), text(expected[i].titleKey));
        ASSERT_TRUE(item.image());
        EXPECT_EQ(item.image()->name(), expected[i].image);
        if (*expected[i].screen == '\0')
            continue;
        driver.tap(tile(*menu, expected[i].tag));
        driver.advance(1.0 + platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{kMenu, expected[i].screen}));
        const auto top = driver.visibleScreen();
        ASSERT_TRUE(top);
        EXPECT_FALSE(testing_support::isStandInScreen(*top)) << "a built screen, not its stand-in";
        back();
    }
}

// Two quick taps: the sound for each, and only the first tile's screen, 1.0 s after the first tap.
TEST_F(OtherServiceMenuTest, TwoQuickTapsRunOneActionAfterOneSecond) {
    const auto menu = show();
    ASSERT_TRUE(menu);
    const std::size_t soundsBefore = env.sounds().played().size();
    driver.tap(tile(*menu, 6));
    driver.advance(0.3);
    driver.tap(tile(*menu, 1));
    EXPECT_EQ(env.sounds().played().size() - soundsBefore, 2u);
    driver.advance(0.69);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{kMenu}) << "0.99 s after the first tap";
    driver.advance(0.01 + 2);
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{kMenu, "BKBillPaidViewController"}));
}

// Each command tile sends its command and opens nothing; the tiles stay held while it is out (a tile
// tap does nothing), and every end frees them with no overlay left: an answer, a time-out, a connection
// failure, a firewall page, no network, an expired login.
TEST_F(OtherServiceMenuTest, CommandTilesHoldTheTilesUntilTheirCommandEnds) {
    platform::Error failure;
    failure.code = platform::URLErrorNotConnectedToInternet;
    failure.description = "The Internet connection appears to be offline.";
    struct Command {
        std::int64_t tag;
        std::string request;
        std::string answer;
        std::string alert;
    };
    const std::vector<Command> commands = {
        {0, request("sci"), "sci1charge.none",
         text("APPLICATION_UI_ATTENTION") + " / " + text("charge.none")},
        {2, request("vrs 5.96"), "vrs0vrs.current~5.96~|5.96|",
         text("APPLICATION_UI_ATTENTION") + " / Version 5.96 of the Rovanta Bank app is up to date."},
        {4, request("buz"), "cur1cur.unknown",
         text("APPLICATION_UI_ATTENTION") + " / " + text("cur.unknown")},
    };
    struct End {
        const char* what;
        std::function<void(const Command&)> arrange;
        double wait;
        bool alertOfAnswer;
        bool menuStays;
    };
    const std::vector<End> ends = {
        {"answer", [&](const Command& c) { network->expect(c.request, ScriptedReply::ok(c.answer)); }, 0,
         true, true},
        {"time-out", [&](const Command& c) { network->expect(c.request, ScriptedReply::silence()); }, 151,
         false, true},
        {"failure", [&](const Command& c) { network->expect(c.request, ScriptedReply::failure(failure)); }, 0,
         false, true},
        {"firewall page",
         [&](const Command& c) { network->expect(c.request, ScriptedReply::ok("w.code01Blocked")); }, 0,
         false, true},
        {"no network", [&](const Command&) { reachability->setFlags(platform::ReachabilityFlags{}); }, 0,
         false, true},
        {"expired login",
         [&](const Command& c) {
             reachability->setFlags(platform::ReachabilityFlagReachable);
             network->expect(c.request, ScriptedReply::ok("session.invalid"));
         },
         0, false, false},
    };
    for (const auto& command : commands) {
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(end.what) + " of tile " + std::to_string(command.tag));
            const auto menu = show();
            ASSERT_TRUE(menu);
            reachability->setFlags(platform::ReachabilityFlagReachable);
            end.arrange(command);
            driver.tap(tile(*menu, command.tag));
            driver.advance(1.0);
            // No screen opens; an expired login's passcode screen takes the root.
            EXPECT_EQ(driver.navigationStack(),
                      std::vector<std::string>{end.menuStays ? kMenu : "BKPassCodeViewController"});
            if (end.wait > 0) {
                EXPECT_TRUE(menu->isPushed()) << "held while out";
                tile(*menu, 1)->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
                driver.advance(1.0);
                EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{kMenu});
                driver.advance(end.wait);
            }
            driver.runUntilIdle();
            EXPECT_FALSE(menu->isPushed());
            EXPECT_FALSE(testing_support::isCovered());
            EXPECT_EQ(network->unmetExpectationCount(), 0u);
            if (!end.menuStays) {
                // The expired login's alert goes with the screen it stood over.
                while (driver.visibleAlert())
                    takeAlert();
                continue;
            }
            const std::string alert = takeAlert();
            if (end.alertOfAnswer) {
                EXPECT_EQ(alert, command.alert);
            }
            driver.tap(tile(*menu, 1));
            driver.advance(1.0 + platform::kPushTransitionDuration);
            EXPECT_EQ(driver.navigationStack(),
                      (std::vector<std::string>{kMenu, "BKBoughtChargeViewController"}));
        }
    }
}

// A version answer holding "www" lays the update panel over the menu; cancelling it leaves the tiles
// usable.
TEST_F(OtherServiceMenuTest, AVersionAnswerWithAnAddressOffersTheUpdatePanel) {
    const auto menu = show();
    ASSERT_TRUE(menu);
    network->expect(request("vrs 5.96"), ScriptedReply::ok("vrs1Get version 6.0 at www.rovanta.example"));
    driver.tap(tile(*menu, BKOtherServiceViewController::kVersionTag));
    driver.advance(1.0);
    driver.runUntilIdle();
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_FALSE(menu->isPushed());
    const auto answer = menu->menuCheckVersionService()->parsedMessage();
    ASSERT_NE(answer.find("www"), std::string::npos) << answer;
    ASSERT_TRUE(driver.findText(answer + " " + text("version.update")));
    driver.tapText(text("APPLICATION_UI_CANCEL"));
    EXPECT_FALSE(driver.findText(answer + " " + text("version.update")));
    driver.tap(tile(*menu, 6));
    driver.advance(1.0 + platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{kMenu, "BKBillPaidViewController"}));
}

} // namespace
} // namespace other_service_menu_test
