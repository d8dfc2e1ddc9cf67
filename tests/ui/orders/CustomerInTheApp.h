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
#include "testing/ScriptedReachability.h"
#include "testing/ScriptedTransport.h"
#include "testing/TestEnvironment.h"
#include "tests/ui/ProbeOrder.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A screen that sends the probe's orders and shows what the bank answered, as an order's screen shows
// its receipt or the bank's words.
class ProbeOrderScreen : public BKViewController, public testing_support::ProbeOrderDelegate {
public:
    std::string className() const override { return "BKProbeOrderViewController"; }
    void probeOrderSeccessWithString(testing_support::ProbeOrder&, const std::string& text) override {
        platform::AlertView::create("", text, nullptr, "OK")->show();
    }
};

class CustomerInTheApp : public ::testing::Test {
protected:
    static constexpr const char* kMobile = "989121110001";
    static constexpr const char* kCode = "Q7m2Kd83";

    CustomerInTheApp() {
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
        launch();
    }

    // The application launched as she left it, and she is in.
    void launch() {
        driver.launchAfterEarlierRun([](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kMobile);
            utility.setCode(kCode);
        });
        comeIn();
    }
    // What the login ends with: a new main menu at the root (it sends nothing in the background here).
    void comeIn() {
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(true);
        BKFlipWindowRootTo(menu);
        driver.advance(1);
    }
    // A screen that sends money orders, pushed over the main menu.
    std::shared_ptr<ProbeOrderScreen> pushScreen() {
        auto screen = platform::ViewController::make<ProbeOrderScreen>();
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
    static platform::Error connectionLost() { return platform::Error{"NSURLErrorDomain", -1005, "lost"}; }
    void forgetOrderNotes() {
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(*BKUtility::sharedUtility().managedObjectContext(),
                                             {OrderNote::kEntityName}));
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    testing_support::InstalledScriptedTransport network;
    testing_support::InstalledScriptedReachability reachability;
};
