// What tells her of an order's outcome counts as seen only for the time it stood in front of her: not
// behind a pushed or presented screen, not behind the lock, and an alert only for the outcomes it names.
// Nothing of an order stands over the passcode screen, whatever took the root, and once she is in again
// each outcome is told once.
#include "tests/ui/orders/CustomerInTheApp.h"

#include "core/BKLocalization.h"
#include "core/model/OrderNote.h"
#include "core/model/VellumarModel.h"
#include "core/orders/BKOrder.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/services/MessageComposeResult.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Front.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/RecordingShareSheets.h"
#include "testing/RefusedStoreWrites.h"
#include "ui/BKScreenFrame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace outcome_in_front_test {
namespace {

using testing_support::ProbeOrder;
using testing_support::ScriptedReply;

constexpr const char* kDestination = "0100987654002";

std::string bookedText(const std::string& amount, const std::string& trace = "") {
    return "An order of " + amount + " Rial to " + kDestination + ", sent at 09:41, was booked" +
           (trace.empty() ? "." : " under trace number " + trace + ".");
}

std::string perhapsBookedText(const std::string& amount) {
    return "An order of " + amount + " Rial to " + kDestination +
           ", sent at 09:41, may have been booked: the bank's answer never reached the app.\nCheck the "
           "account's balance before sending it again.";
}

// The help button of a screen's navigation bar.
std::shared_ptr<platform::Button> helpButtonOf(platform::ViewController& screen) {
    for (const auto& item : screen.navigationItem().rightBarButtonItems()) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(item->customView()))
            return button;
    }
    return nullptr;
}

// Everything the windows on screen draw, as their dumps write it.
std::string everythingOnScreen() {
    std::string all;
    for (const auto& window : platform::Application::shared().windows())
        all += platform::dumpViewTree(*window);
    return all;
}

class OutcomeInFrontTest : public CustomerInTheApp {
protected:
    // A way the passcode screen takes the root from her: eleven minutes away, or her login expiring on the
    // screen in front.
    struct Taking {
        const char* name;
        std::function<void()> take;
    };
    std::vector<Taking> takings() {
        return {
            {"eleven minutes away", [this] { lockAfterTimeAway(); }},
            {"the login expired",
             [this] {
                 std::dynamic_pointer_cast<BKScreenFrame>(
                     driver.rootNavigationController()->topViewController())
                     ->goToLoginPage();
             }},
        };
    }

    // Whether the note is still there to tell: a booked note goes once she has seen it.
    static bool isUnseen(std::int64_t note) { return BKOrderNotes::shared().note(note).has_value(); }

    // The messages of the alerts that come, each answered, until none is left.
    std::vector<std::string> everyAlert() {
        std::vector<std::string> told;
        while (driver.visibleAlert())
            told.push_back(driver.answerAlert());
        return told;
    }

    // Nothing is told again: not on the main menu, after a trip to the background, nor in the next run.
    void expectToldNoMore() {
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.advance(1);
        comeIn();
        EXPECT_EQ(everyAlert(), std::vector<std::string>{}) << "on the main menu";
        driver.enterBackground();
        driver.advance(60);
        driver.enterForeground();
        driver.advance(1);
        EXPECT_EQ(everyAlert(), std::vector<std::string>{}) << "back from the background";
        env.endProcess();
        launch();
        EXPECT_EQ(everyAlert(), std::vector<std::string>{}) << "in the next run";
    }
};

// The receipt of a booked order is covered 0.3 s after it came, by the drop-down menu's inbox, the help,
// the share sheet or the message composer, for 2 s, and again after 0.4 s in front, for half a second:
// the time behind counts for nothing, nor do the stretches in front before the last one. Seen after a
// whole second in front without a break, it is told nowhere again.
TEST_F(OutcomeInFrontTest, AReceiptCountsOnlyTheTimeItStoodInFront) {
    testing_support::RecordingShareSheets sheets;
    testing_support::RecordingMessageComposers composers;
    struct Cover {
        const char* name;
        std::function<void(ProbeReceipt&)> cover;
        std::function<void()> uncover;
    };
    const std::vector<Cover> covers = {
        {"the inbox from the drop-down menu",
         [this](ProbeReceipt& receipt) {
             driver.tap(receipt.imgmenu());
             driver.tapText("Inbox");
         },
         [this] { driver.tapBack(); }},
        {"the help", [this](ProbeReceipt& receipt) { driver.tap(helpButtonOf(receipt)); },
         [this] { driver.tapAt(160, 300); }},
        {"the share sheet", [this](ProbeReceipt&) { driver.tapText("Share"); },
         [&sheets] { sheets.cancel(); }},
        {"the message composer", [this](ProbeReceipt&) { driver.tapText("SMS"); },
         [&composers] { composers.finish(platform::MessageComposeResult::Cancelled); }},
    };
    for (const auto& cover : covers) {
        SCOPED_TRACE(cover.name);
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        network->expect(orderRequest(), ScriptedReply::ok("ord0|ok|7001|"));
        auto screen = pushScreen<ProbeReceiptOrderScreen>();
        auto order = ProbeOrder::create();
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.runUntilIdle();
        const auto receipt = screen->receipt.lock();
        ASSERT_TRUE(receipt);
        ASSERT_EQ(driver.visibleScreen(), receipt);
        const auto note = *order->order()->note();

        const auto covered = [&](double seconds) {
            cover.cover(*receipt);
            ASSERT_NE(platform::Front::shared().screenInFront(), receipt) << "covered";
            driver.advance(seconds);
            cover.uncover();
            ASSERT_EQ(platform::Front::shared().screenInFront(), receipt) << "uncovered";
        };
        driver.advance(0.3);
        ASSERT_NO_FATAL_FAILURE(covered(2));
        driver.advance(0.4);
        ASSERT_NO_FATAL_FAILURE(covered(0.5));
        driver.advance(0.99);
        EXPECT_TRUE(isUnseen(note)) << "0.99 s in front since it came back";
        driver.advance(0.02);
        EXPECT_FALSE(isUnseen(note)) << "a second in front";
        driver.advance(120);
        expectToldNoMore();
    }
}

// Two orders whose screens she left are answered in the same moment while she is on the main menu, and
// told in two alerts. She taps the first after 1.9 s; the process ends 0.15 s into the second: the next
// run tells the second again, and only it.
TEST_F(OutcomeInFrontTest, AnAlertCountsOnlyForTheOutcomesItNames) {
    struct Case {
        const char* name;
        // The answer, `at` after its order left.
        ScriptedReply (*reply)(platform::Duration at);
        std::string (*told)(const std::string& amount);
    };
    const std::vector<Case> cases = {
        {"booked",
         [](platform::Duration at) {
             return ScriptedReply::silence().respondAt(at, 200).dataAt(at, "ord0|ok|").finishAt(at);
         },
         [](const std::string& amount) { return bookedText(amount); }},
        {"perhaps booked",
         [](platform::Duration at) { return ScriptedReply::silence().failAt(at, connectionLost()); },
         perhapsBookedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
        // Both answers come 10 s after the first order left, the second order a second after it.
        const platform::TimePoint answered = env.runLoop().now() + platform::seconds(10);
        for (const std::string amount : {"100", "200"}) {
            network->expect(orderRequest(amount), c.reply(answered - env.runLoop().now()));
            auto screen = pushScreen();
            auto order = ProbeOrder::create(BKOrderParties{"j1", kDestination, amount});
            ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
            driver.rootNavigationController()->popViewControllerAnimated(true);
            driver.advance(1);
        }
        env.runLoop().advance(answered - env.runLoop().now());
        driver.runUntilIdle();
        ASSERT_TRUE(driver.visibleAlert());
        EXPECT_EQ(driver.visibleAlert()->message, c.told("100"));
        ASSERT_EQ(platform::AlertQueue::shared().pending().size(), 1u);
        EXPECT_EQ(platform::AlertQueue::shared().pending()[0].message, c.told("200"));

        driver.advance(1.9);
        driver.tapAlertButton(0);
        ASSERT_TRUE(driver.visibleAlert());
        EXPECT_EQ(driver.visibleAlert()->message, c.told("200"));
        driver.advance(0.15);
        env.endProcess();

        launch();
        EXPECT_EQ(everyAlert(), std::vector<std::string>{c.told("200")});
        expectToldNoMore();
    }
}

// What tells her of an outcome stands in front of her when the root is taken from her: the main menu's
// telling with a second one waiting, the alert of the order's screen, or its receipt. Whichever way the
// lock took the root (eleven minutes away, or her login expiring), nothing of the order shows over the
// passcode screen, and no alert waits there, however long it stands; once she is in again each outcome
// is told once.
TEST_F(OutcomeInFrontTest, NothingOfAnOrderStandsOverTheLockAndEachOutcomeIsToldOnceAfterIt) {
    struct Showing {
        const char* name;
        std::function<void()> show;
        std::vector<std::string> told;
    };
    const auto sendBookedOrder = [this]<class Screen>(Screen*) {
        network->expect(orderRequest(), ScriptedReply::ok("ord0|ok|7001|"));
        auto screen = pushScreen<Screen>();
        auto order = ProbeOrder::create();
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.runUntilIdle();
        ASSERT_EQ(order->orderState(), BKOrderState::Booked);
        driver.advance(0.5);
    };
    const std::vector<Showing> showings = {
        {"the main menu's telling",
         [this] {
             const auto settled = [](BKOrderState state, BKOrderCause cause) {
                 const auto note =
                     BKOrderNotesTestPeer::noteOrderLeaving("ProbeOrder", {"j1", kDestination, "100"});
                 ASSERT_TRUE(note);
                 BKOrderNotesTestPeer::settle(*note, state, cause, "7001");
             };
             settled(BKOrderState::Booked, BKOrderCause::None);
             settled(BKOrderState::Unknown, BKOrderCause::ConnectionBroke);
             env.endProcess();
             launch(0.5);
             ASSERT_TRUE(driver.visibleAlert());
             EXPECT_EQ(platform::AlertQueue::shared().pending().size(), 1u);
         },
         {bookedText("100", "7001"), perhapsBookedText("100")}},
        {"its screen's alert",
         [&] {
             sendBookedOrder(static_cast<ProbeOrderScreen*>(nullptr));
             ASSERT_EQ(driver.visibleAlert()->message, "booked");
         },
         {bookedText("100", "7001")}},
        {"its receipt",
         [&] {
             sendBookedOrder(static_cast<ProbeReceiptOrderScreen*>(nullptr));
             ASSERT_EQ(driver.visibleScreen()->className(), "BKProbeReceiptViewController");
         },
         {bookedText("100", "7001")}},
    };
    for (const auto& taking : takings()) {
        for (const auto& showing : showings) {
            SCOPED_TRACE(std::string(showing.name) + ", " + taking.name);
            ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
            env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
            ASSERT_NO_FATAL_FAILURE(showing.show());

            taking.take();
            driver.advance(1);
            EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
            EXPECT_EQ(platform::Front::shared().inFront(), driver.visibleScreen());
            EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
            EXPECT_EQ(platform::AlertQueue::shared().pending().size(), 0u);
            for (const char* ofTheOrder : {kDestination, "7001", "booked"})
                EXPECT_EQ(everythingOnScreen().find(ofTheOrder), std::string::npos) << ofTheOrder;
            driver.advance(10 * 60);
            EXPECT_FALSE(driver.visibleAlert()) << "nothing comes over it later";

            comeIn();
            EXPECT_EQ(everyAlert(), showing.told);
            expectToldNoMore();
        }
    }
}

// An order that never left (the device could not record it, or found no connection) is said so on its
// screen; the lock that then takes the root leaves that alert standing over the passcode screen, however
// long, so she learns that it did not go. It names nothing of the order, and once she has read it nothing
// more is told.
TEST_F(OutcomeInFrontTest, AnOrderThatDidNotLeaveIsToldOverTheLock) {
    const auto storePath = (env.dataFolder() / "Documents" / kVellumarStoreFileName).string();
    struct Failure {
        const char* name;
        std::function<void(bool)> fail;
        BKSendResult result;
        const char* messageKey;
    };
    const std::vector<Failure> failures = {
        {"the store cannot record it",
         [&](bool failing) {
             if (failing)
                 testing_support::refuseStoreWrites(storePath, OrderNote::kEntityName);
             else
                 testing_support::allowStoreWrites(storePath, OrderNote::kEntityName);
         },
         BKSendResult::NotRecorded, "APPLICATION_UI_ORDERNOTRECORDED_OTHER"},
        {"no connection",
         [this](bool failing) {
             reachability->setFlags(failing ? std::nullopt
                                            : std::optional(platform::ReachabilityFlagReachable));
         },
         BKSendResult::NetworkUnavailable, "APPLICATION_UI_NOCONNECTION_BRIEF"},
    };
    for (const auto& taking : takings()) {
        for (const auto& failure : failures) {
            SCOPED_TRACE(std::string(failure.name) + ", " + taking.name);
            const std::string message = BKLocalizedString(failure.messageKey);
            failure.fail(true);
            auto screen = pushScreen();
            auto order = ProbeOrder::create();
            EXPECT_EQ(screen->sendCommand(*order), failure.result);
            driver.advance(1);
            ASSERT_TRUE(driver.visibleAlert());
            EXPECT_EQ(driver.visibleAlert()->message, message);
            screen.reset();

            taking.take();
            driver.advance(10 * 60);
            EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
            ASSERT_TRUE(driver.visibleAlert()) << "withdrawn with the screen that sent the order";
            EXPECT_EQ(driver.answerAlert(), message);
            EXPECT_FALSE(driver.visibleAlert());
            for (const char* ofTheOrder : {kDestination, "100 Rial"})
                EXPECT_EQ(everythingOnScreen().find(ofTheOrder), std::string::npos) << ofTheOrder;

            failure.fail(false);
            comeIn();
            EXPECT_EQ(everyAlert(), std::vector<std::string>{}) << "told once";
            EXPECT_TRUE(network->requestBodies().empty()) << "nothing left";
        }
    }
}

} // namespace
} // namespace outcome_in_front_test
