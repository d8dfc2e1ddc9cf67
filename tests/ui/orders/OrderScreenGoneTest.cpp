// A money order's screen leaves the window while the customer is asked about a like order, or while
// the order is in flight: the passcode lock after time away, a new root (the flip to the login), Back.
#include "tests/ui/orders/CustomerInTheApp.h"

#include "core/BKLocalization.h"
#include "core/orders/BKOrderState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace order_screen_gone_test {
namespace {

using testing_support::ProbeOrder;
using testing_support::ScriptedReply;

constexpr const char* kBrokeAfterBooking =
    "The connection broke after the order left, so the bank may have booked it. Before sending it again, "
    "check the account's balance, or the bank's answer under Other services, Last reply, while it still "
    "shows this order.";

class OrderScreenGoneTest : public CustomerInTheApp {
protected:
    // How a screen leaves the window, and whether the customer must log in again after it.
    struct Leaving {
        const char* name;
        std::function<void(ProbeOrderScreen&)> leave;
        bool locks;
    };
    std::vector<Leaving> leavings() {
        return {
            {"the lock after 11 minutes away", [this](ProbeOrderScreen&) { lockAfterTimeAway(); }, true},
            {"the flip to the login",
             [this](ProbeOrderScreen& screen) {
                 screen.goToLoginPage();
                 driver.advance(1);
             },
             true},
            {"Back",
             [this](ProbeOrderScreen&) {
                 driver.rootNavigationController()->popViewControllerAnimated(true);
                 driver.advance(1);
             },
             false},
        };
    }
    // An order whose connection breaks once it has left, from a screen of its own, which then goes.
    void sendAnOrderWhoseOutcomeIsLost() {
        network->expect(orderRequest(), ScriptedReply::failureAfterSending(connectionLost()));
        auto screen = pushScreen();
        auto order = ProbeOrder::create();
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        ASSERT_EQ(driver.answerAlert(), kBrokeAfterBooking);
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.runUntilIdle();
    }
    // Sends the same order from a fresh screen: it asks first, and her No sends nothing.
    void expectALikeOrderAsks() {
        const std::size_t sent = network->requestBodies().size();
        auto screen = pushScreen();
        auto order = ProbeOrder::create();
        EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
        driver.advance(1);
        EXPECT_NE(driver.answerAlert(0).find("may already have been booked"), std::string::npos);
        EXPECT_EQ(network->requestBodies().size(), sent);
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.runUntilIdle();
    }
};

// The question about a like order ends with its screen, as her No: nothing is sent then or later, and
// once she is back the same order asks again.
TEST_F(OrderScreenGoneTest, AQuestionEndsWithItsScreen) {
    for (const auto& leaving : leavings()) {
        SCOPED_TRACE(leaving.name);
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost());
        const std::size_t sent = network->requestBodies().size();
        auto screen = pushScreen();
        auto order = ProbeOrder::create();
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
        driver.advance(1);
        ASSERT_TRUE(driver.visibleAlert());

        leaving.leave(*screen);
        EXPECT_FALSE(driver.visibleAlert()) << "the question went with its screen";
        driver.advance(200);
        EXPECT_EQ(network->requestBodies().size(), sent);
        EXPECT_EQ(order->orderState(), BKOrderState::Unsent);
        if (leaving.locks)
            comeIn();
        expectALikeOrderAsks();
    }
}

// An order in flight when its screen goes: a like order asks first until its outcome comes, and the
// outcome (booked, under the trace its reply names, refused by the bank, or unknown) is told once she is
// in, at once if she is in already, else when the main menu comes back.
TEST_F(OrderScreenGoneTest, AnOutcomeAfterItsScreenWentIsToldWhenSheIsIn) {
    const std::string booked = "An order of 100 Rial to 0100987654002, sent at 09:41, was booked.";
    const std::string bookedUnderTrace =
        "An order of 100 Rial to 0100987654002, sent at 09:41, was booked under trace number 7001.";
    const std::string unknown =
        "An order of 100 Rial to 0100987654002, sent at 09:41, may have been booked: the "
        "bank's answer never reached the app.\nCheck the account's balance before "
        "sending it again.";
    const std::string refused =
        "An order of 100 Rial to 0100987654002, sent at 09:41, was not booked. The bank "
        "answered: " +
        BKLocalizedString("no.balance");
    // The answer trickles in, a piece every two minutes so that the idle time-out never comes, and ends
    // past the 11 minutes of the lock.
    const auto answerAt = platform::seconds(780);
    const auto trickle = [](const std::string& pieces) {
        auto reply = ScriptedReply::silence();
        reply.respondAt(platform::seconds(120), 200);
        for (std::size_t piece = 0; piece < pieces.size(); ++piece)
            reply.dataAt(platform::seconds(120.0 * static_cast<double>(piece + 1)), pieces.substr(piece, 1));
        return reply;
    };
    struct Case {
        const char* name;
        ScriptedReply reply;
        BKOrderState outcome;
        std::string told;
    };
    const std::vector<Case> cases = {
        {"booked", trickle("ord0|o").dataAt(answerAt, "k|").finishAt(answerAt), BKOrderState::Booked, booked},
        {"booked under a trace", trickle("ord0|o").dataAt(answerAt, "k|7001|").finishAt(answerAt),
         BKOrderState::Booked, bookedUnderTrace},
        {"refused", trickle("ord1no").dataAt(answerAt, ".balance").finishAt(answerAt),
         BKOrderState::NotBooked, refused},
        {"lost", trickle("ord0|o").failAt(answerAt, connectionLost()), BKOrderState::Unknown, unknown},
    };
    for (const auto& leaving : leavings()) {
        if (!leaving.locks)
            continue; // Back is no way out while the overlay covers the window
        for (const bool backBeforeTheAnswer : {true, false}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(leaving.name) + ", " + c.name +
                             (backBeforeTheAnswer ? ", back before the answer" : ""));
                ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
                env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
                network->expect(orderRequest(), c.reply);
                auto screen = pushScreen();
                auto order = ProbeOrder::create();
                ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
                driver.advance(1);
                leaving.leave(*screen);
                screen.reset();
                ASSERT_EQ(order->orderState(), BKOrderState::InFlight);

                if (backBeforeTheAnswer) {
                    comeIn();
                    expectALikeOrderAsks();
                    driver.advance(780);
                    EXPECT_EQ(driver.answerAlert(), c.told);
                } else {
                    driver.advance(780);
                    EXPECT_FALSE(driver.visibleAlert()) << "nothing over the passcode screen";
                    comeIn();
                    EXPECT_EQ(driver.answerAlert(), c.told);
                }
                EXPECT_FALSE(driver.visibleAlert()) << "one alert";
                EXPECT_EQ(order->orderState(), c.outcome);
                if (c.outcome == BKOrderState::Unknown)
                    expectALikeOrderAsks();
            }
        }
    }
}

} // namespace
} // namespace order_screen_gone_test
