// The charge, bill and cheque service menus: their tiles, the screen each tile opens with what it sets,
// the one push of two quick taps, full-size tiles on a low phone, the last charges that hold the tiles
// until "sci" ends, however it ends, and the cheque-book statement that only its tag opens.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKSavedEntriesScreen.h"
#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "payments/BKBillPaymentViewController.h"
#include "payments/BKChargeServiceViewController.h"
#include "platform/media/Image.h"
#include "platform/net/URLError.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableView.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "testing/ScreenCover.h"
#include "testing/StandInScreen.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKCardOrAccountViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTileMenuViewController.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace service_menus_test {
namespace {

using testing_support::ScriptedReply;

constexpr const char* kChargeMenu = "BKChargeServiceViewController";
constexpr const char* kBillMenu = "BKBillServiceViewController";
constexpr const char* kChequeMenu = "BKChequeServiceViewController";

std::string text(const std::string& key) {
    return BKLocalizedString(key);
}

class ServiceMenusTest : public ScreenTest {
protected:
    explicit ServiceMenusTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {}

    std::shared_ptr<BKTileMenuViewController> show(const char* className) {
        auto menu = std::dynamic_pointer_cast<BKTileMenuViewController>(BKScreenCatalog::make(className));
        EXPECT_TRUE(menu) << className;
        if (menu)
            driver.showScreen(menu);
        return menu;
    }

    static std::vector<std::shared_ptr<VXButton>> tiles(const BKTileMenuViewController& menu) {
        std::vector<std::shared_ptr<VXButton>> found;
        for (const auto& view : menu.scrollView()->subviews())
            if (auto tile = std::dynamic_pointer_cast<VXButton>(view))
                found.push_back(tile);
        return found;
    }

    static std::shared_ptr<VXButton> tile(const BKTileMenuViewController& menu, std::int64_t tag) {
        for (const auto& button : tiles(menu))
            if (button->tag() == tag)
                return button;
        ADD_FAILURE() << "no tile " << tag;
        return nullptr;
    }

    // Taps a tile and waits for its screen to be pushed.
    void open(const BKTileMenuViewController& menu, std::int64_t tag) {
        driver.tap(tile(menu, tag));
        driver.advance(1.0 + platform::kPushTransitionDuration);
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

TEST_F(ServiceMenusTest, TilesInOrderWithTheirTitlesAndImages) {
    struct Tile {
        std::int64_t tag;
        const char* titleKey;
        const char* image;
    };
    const std::vector<std::pair<const char*, std::vector<Tile>>> menus = {
        {kChargeMenu,
         {{0, "MESSAGECOMMAND_SCI_TITLE", "lastcharge.png"},
          {1, "MESSAGECOMMAND_SCD_TITLE", "simcharge.png"},
          {2, "MESSAGECOMMAND_TCC_TITLE", "simcharge.png"},
          {3, "MESSAGECOMMAND_SCCC_TITLE", "simcharge.png"}}},
        {kBillMenu,
         {{0, "MESSAGECOMMAND_PG_TITLE", "bill.png"},
          {1, "SAVED_BILLS_TITLE", "bill.png"},
          {2, "MESSAGECOMMAND_PGS_TITLE", "chequeservice.png"}}},
        {kChequeMenu,
         {{0, "MESSAGECOMMAND_CAA_TITLE", "chequeamount.png"},
          {1, "MESSAGECOMMAND_CHK_TITLE", "chequeinquiry.png"},
          {2, "MESSAGECOMMAND_CHD_TITLE", "chequedate.png"},
          {3, "MESSAGECOMMAND_CHT_TITLE", "chequeTransmission.png"}}},
    };
    for (const auto& [className, expected] : menus) {
        SCOPED_TRACE(className);
        const auto menu = show(className);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->title(), text(std::string(className) + "_Title"));
        ASSERT_EQ(menu->menuitems().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& item = *menu->menuitems()[i];
            EXPECT_EQ(item.tag(), expected[i].tag);
            EXPECT_NE(text(expected[i].titleKey), expected[i].titleKey) << "in the string table";
            EXPECT_EQ(item.title(), text(expected[i].titleKey));
            ASSERT_TRUE(item.image());
            EXPECT_EQ(item.image()->name(), expected[i].image);
        }
    }
}

// Each tile pushes its built screen with what it sets on it; back on the menu, the tiles are free again.
TEST_F(ServiceMenusTest, EachTileOpensItsScreenWithItsSetting) {
    struct Case {
        const char* menu;
        std::int64_t tag;
        const char* screen;
        std::optional<int> serviceType; // the card-or-account chooser's
        std::optional<bool> savedBillsOnly;
    };
    const std::vector<Case> cases = {
        {kChargeMenu, 1, "BKBoughtChargeViewController", {}, {}},
        {kChargeMenu, 2, "BKTopupOperatorViewController", {}, {}},
        {kChargeMenu, 3, "BKCardOrAccountViewController", 0, {}},
        {kBillMenu, 0, "BKCardOrAccountViewController", 1, {}},
        {kBillMenu, 1, "BKDeleteAutoCompletesViewController", {}, true},
        {kBillMenu, 2, "BKBillPaidViewController", {}, {}},
        {kChequeMenu, 0, "BKChequeAmountViewController", {}, {}},
        {kChequeMenu, 1, "BKInquiryChequeViewController", {}, {}},
        {kChequeMenu, 2, "BKChequeDateViewController", {}, {}},
        {kChequeMenu, 3, "BKChequeTransmissionViewController", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.tag));
        const auto menu = show(c.menu);
        ASSERT_TRUE(menu);
        open(*menu, c.tag);
        const auto top = driver.visibleScreen();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->className(), c.screen);
        EXPECT_FALSE(testing_support::isStandInScreen(*top)) << "a built screen, not its stand-in";
        if (auto chooser = std::dynamic_pointer_cast<BKCardOrAccountViewController>(top))
            EXPECT_EQ(std::optional<int>(chooser->serviceType()), c.serviceType);
        else
            EXPECT_FALSE(c.serviceType);
        if (auto list = std::dynamic_pointer_cast<BKSavedEntriesScreen>(top)) {
            EXPECT_EQ(std::optional<bool>(list->useForSavedBills()), c.savedBillsOnly);
            EXPECT_TRUE(std::dynamic_pointer_cast<BKDeleteAutoCompletesViewController>(top))
                << "the real list";
        } else
            EXPECT_FALSE(c.savedBillsOnly);
        back();
        EXPECT_FALSE(menu->isPushed());
    }
}

// No tile carries the cheque-book statement's tag: only a push by that tag opens it, and a tag past it
// opens nothing and leaves the tiles free.
TEST_F(ServiceMenusTest, OnlyItsTagOpensTheChequeBookStatement) {
    const auto menu = show(kChequeMenu);
    ASSERT_TRUE(menu);
    for (const auto& button : tiles(*menu))
        EXPECT_LT(button->tag(), 4);
    menu->pushView(5);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{kChequeMenu});
    EXPECT_FALSE(menu->isPushed());
    menu->pushView(4);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{kChequeMenu, "BKSuratHesabDasteCheckViewController"}));
}

// The bill tile leads through the chooser to the bill form in the chosen mode.
TEST_F(ServiceMenusTest, TheBillTileReachesTheBillFormThroughTheChooser) {
    const auto menu = show(kBillMenu);
    ASSERT_TRUE(menu);
    open(*menu, 0);
    const auto chooser = std::dynamic_pointer_cast<BKCardOrAccountViewController>(driver.visibleScreen());
    ASSERT_TRUE(chooser);
    chooser->tableView()->layoutIfNeeded();
    driver.tapRow(chooser->tableView(),
                  {BKCardOrAccountViewController::kChoiceSection, BKCardOrAccountViewController::kCardRow});
    driver.tapRow(chooser->tableView(), {BKCardOrAccountViewController::kConfirmSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    const auto form = std::dynamic_pointer_cast<BKBillPaymentViewController>(driver.visibleScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->BillPaymentType(), kBKPayByCard);
}

// Two quick taps on different tiles push the first tile's screen once, 1.0 s after the first tap; a
// silent setting takes the sounds away, not the push.
TEST_F(ServiceMenusTest, TwoQuickTapsPushOnceAfterOneSecond) {
    struct Case {
        const char* menu;
        bool silent;
        std::int64_t first;
        std::int64_t second;
        const char* screen;
    };
    const std::vector<Case> cases = {
        {kChargeMenu, false, 1, 2, "BKBoughtChargeViewController"},
        {kBillMenu, true, 2, 0, "BKBillPaidViewController"},
        {kChequeMenu, false, 3, 0, "BKChequeTransmissionViewController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        BKUtility::sharedUtility().setSilent(c.silent);
        const auto menu = show(c.menu);
        ASSERT_TRUE(menu);
        const std::size_t soundsBefore = env.sounds().played().size();
        driver.tap(tile(*menu, c.first));
        driver.advance(0.3);
        driver.tap(tile(*menu, c.second));
        EXPECT_EQ(env.sounds().played().size() - soundsBefore, c.silent ? 0u : 2u);
        driver.advance(0.69);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{c.menu}) << "0.99 s after the first tap";
        driver.advance(0.01 + 2);
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{c.menu, c.screen}));
    }
}

// A tap on the last charges sends "sci" and opens nothing; the tiles stay held while it is out, and
// every end of it frees them: the list in an alert, a time-out, a connection failure, no network (the
// command's own alert is not on screen), an expired login.
TEST_F(ServiceMenusTest, TheLastChargesHoldTheTilesUntilSciEnds) {
    const auto packed = [](const char* digits) { return *test_bank::packDigitPairs(digits); };
    // Irancell, 1,000,000 Rial, the 4th day of the 3rd month at 09:05:07, serial 123, code 4567.
    const std::string record = "26" + packed("0304") + packed("090507") +
                               *test_bank::packMarkedDigitPairs("123") +
                               *test_bank::packMarkedDigitPairs("4567");
    platform::Error failure;
    failure.code = platform::URLErrorNotConnectedToInternet;
    failure.description = "The Internet connection appears to be offline.";
    const std::string sci = request("sci");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        double wait;
        std::string alert; // on screen after the end
        bool menuStays;
    };
    const std::vector<Case> cases = {
        {"a list", [&] { network->expect(sci, ScriptedReply::ok("sci0charge|" + record + "|")); }, 0,
         text("APPLICATION_UI_ATTENTION") +
             " / Irancell charge of 1,000,000 Rial, 03/04 at 09:05:07\nSerial: 123\nCharge code: 4567\n\n",
         true},
        {"time-out", [&] { network->expect(sci, ScriptedReply::silence()); }, 151, "<no alert>", true},
        {"failure", [&] { network->expect(sci, ScriptedReply::failure(failure)); }, 0,
         text("APPLICATION_UI_ATTENTION1") + " / Could not connect to the bank (error -1009).", true},
        {"no network", [&] { reachability->setFlags(platform::ReachabilityFlags{}); }, 0, "<no alert>", true},
        {"expired login",
         [&] {
             reachability->setFlags(platform::ReachabilityFlagReachable);
             network->expect(sci, ScriptedReply::ok("session.invalid"));
         },
         0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto menu = show(kChargeMenu);
        ASSERT_TRUE(menu);
        c.arrange();
        driver.tap(tile(*menu, BKChargeServiceViewController::kLastChargesTag));
        driver.advance(1.0);
        const auto charges = std::static_pointer_cast<BKChargeServiceViewController>(menu);
        EXPECT_TRUE(charges->chargeLastTreeService());
        // No screen opens; an expired login's passcode screen takes the root.
        EXPECT_EQ(driver.navigationStack(),
                  std::vector<std::string>{c.menuStays ? kChargeMenu : "BKPassCodeViewController"});
        if (c.wait > 0) {
            EXPECT_TRUE(menu->isPushed()) << "held while out";
            // The overlay keeps taps from the tiles; a tile's action reaches them all the same.
            tile(*menu, 1)->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
            driver.advance(1.0);
            EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{kChargeMenu});
            driver.advance(c.wait);
        }
        driver.runUntilIdle();
        EXPECT_FALSE(menu->isPushed());
        EXPECT_FALSE(testing_support::isCovered());
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        if (!c.menuStays)
            continue;
        EXPECT_EQ(takeAlert(), c.alert);
        open(*menu, 1);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{kChargeMenu, "BKBoughtChargeViewController"}));
    }
}

class LowPhoneServiceMenusTest : public ServiceMenusTest {
protected:
    static testing_support::TestEnvironment::Options lowPhone() {
        testing_support::TestEnvironment::Options options;
        options.device.screenSize = {320, 480};
        return options;
    }
    LowPhoneServiceMenusTest() : ServiceMenusTest(lowPhone()) {}
};

// Full-size tiles below the main menu's low-screen height; the bill menu's third tile stands alone,
// centred in the second row.
TEST_F(LowPhoneServiceMenusTest, FullSizeTilesAndALoneThirdTileCentred) {
    const auto frame = [](const platform::Rect& r) {
        char line[64];
        std::snprintf(line, sizeof line, "%g,%g,%g,%g", std::round(r.origin.x * 100) / 100, r.origin.y,
                      r.size.width, r.size.height);
        return std::string(line);
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {kChargeMenu, {"46.67,10,100,120", "173.33,10,100,120", "46.67,144,100,120", "173.33,144,100,120"}},
        {kBillMenu, {"46.67,10,100,120", "173.33,10,100,120", "110,144,100,120"}},
        {kChequeMenu, {"46.67,10,100,120", "173.33,10,100,120", "46.67,144,100,120", "173.33,144,100,120"}},
    };
    for (const auto& [className, frames] : cases) {
        SCOPED_TRACE(className);
        const auto menu = show(className);
        ASSERT_TRUE(menu);
        ASSERT_LT(menu->view()->frame().size.height, 450);
        std::vector<std::string> shown;
        for (const auto& button : tiles(*menu))
            shown.push_back(frame(button->frame()));
        EXPECT_EQ(shown, frames);
    }
}

} // namespace
} // namespace service_menus_test
