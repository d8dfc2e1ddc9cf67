#pragma once

// The fixture of the tests of money orders in the running application: a registered English customer,
// the application launched and in, the main menu at the window's root as the login leaves it, at 09:41,
// and a scripted network that can be reached.

#include "core/BKStoreChange.h"
#include "core/BKUtility.h"
#include "core/model/OrderNote.h"
#include "platform/foundation/Date.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertView.h"
#include "platform/view/NavigationController.h"
#include "testing/Driver.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/ScriptedReachability.h"
#include "testing/ScriptedTransport.h"
#include "testing/TestEnvironment.h"
#include "tests/ui/ProbeOrder.h"
#include "tests/ui/orders/ConnectionLost.h"
#include "ui/BKMainViewController.h"
#include "ui/BKReceiptTableViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A screen that sends the probe's orders and shows what the bank answered, as an order's screen shows
// its receipt or the bank's words.
class ProbeOrderScreen : public BKViewController, public testing_support::ProbeOrderDelegate {
public:
    std::string className() const override { return "BKProbeOrderViewController"; }
    void probeOrderSeccessWithString(testing_support::ProbeOrder&, const std::string& text) override {
        platform::AlertView::create("", text, nullptr, "OK")->show();
    }
};

// The receipt of a booked probe order (its amount, destination and trace), with the share and SMS tiles
// of every receipt.
class ProbeReceipt : public BKReceiptTableViewController {
public:
    std::string className() const override { return "BKProbeReceiptViewController"; }

protected:
    int receiptRowCount() const override { return 3; }
    ReceiptRow receiptRow(int row) const override {
        switch (row) {
        case 0:
            return {"APPLICATION_UI_AMOUNT", "100"};
        case 1:
            return {"APPLICATION_UI_DESTINATIONACCOUNTNUMBER", "0100987654002"};
        default:
            return {"APPLICATION_UI_RECEIPTTRACE", "7001"};
        }
    }
    std::string_view receiptHeaderKey() const override { return "APPLICATION_UI_ATM_HEADER"; }
    std::optional<OwnTile> ownTile() const override { return std::nullopt; }
    std::string smsBody() const override { return "An order of 100 Rial was booked."; }
};

// A screen that sends the probe's orders and pushes the receipt of a booked one, as a transfer's screen
// does.
class ProbeReceiptOrderScreen : public ProbeOrderScreen {
public:
    void probeOrderSeccessWithString(testing_support::ProbeOrder&, const std::string&) override {
        auto pushed = platform::ViewController::make<ProbeReceipt>();
        receipt = pushed;
        navigationController()->pushViewController(pushed, true);
    }
    std::weak_ptr<ProbeReceipt> receipt;
};

class CustomerInTheApp : public ::testing::Test {
protected:
    static constexpr const char* kMobile = "989121110001";
    static constexpr const char* kCode = "Q7m2Kd83";

    CustomerInTheApp() {
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
        launch();
    }

    // The application launched as she left it, and she is in, `seconds` ago.
    void launch(double seconds = 1) {
        driver.launchAfterEarlierRun([](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kMobile);
            utility.setCode(kCode);
        });
        comeIn(seconds);
    }
    // What the login ends with, `seconds` ago: a new main menu at the root (it sends nothing in the
    // background here).
    void comeIn(double seconds = 1) {
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(true);
        BKFlipWindowRootTo(menu);
        driver.advance(seconds);
    }
    // A screen that sends money orders, pushed over the main menu.
    template <class Screen = ProbeOrderScreen> std::shared_ptr<Screen> pushScreen() {
        auto screen = platform::ViewController::make<Screen>();
        driver.rootNavigationController()->pushViewController(screen, false);
        driver.runUntilIdle();
        return screen;
    }
    // Eleven minutes in the background, then back: the passcode lock takes the root.
    void lockAfterTimeAway() {
        driver.enterBackground();
        driver.advance(11 * 60);
        driver.enterForeground();
    }
    // The request line of the probe's order of `amount`.
    static std::string orderRequest(const std::string& amount = "100") {
        return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=ord " + amount + "|4.0";
    }
    void forgetOrderNotes() {
        ASSERT_TRUE(
            BKOrderNotesTestPeer::deleteEveryNote(*BKUtility::sharedUtility().managedObjectContext()));
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    testing_support::InstalledScriptedTransport network;
    testing_support::InstalledScriptedReachability reachability;
};
