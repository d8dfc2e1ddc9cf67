// One order's life against every way its outcome can meet the customer: on its own screen, behind the
// lock, after Back, into an app in the background; then the process ends or goes on, and she comes in
// again. Whatever happened, she is told once, and the same order asks first while she may not know that
// it was booked.
#include "tests/ui/orders/CustomerInTheApp.h"

#include "core/BKLocalization.h"
#include "core/orders/BKOrderNotes.h"
#include "testing/OrderNotesTestPeer.h"
#include "ui/orders/BKOrderTexts.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace order_life_test {
namespace {

using testing_support::ProbeOrder;
using testing_support::ScriptedReply;

class OrderLifeTest : public CustomerInTheApp {
protected:
    // Sends `order` from a screen that she leaves while the order is in flight.
    void sendAndLeaveItsScreen(ProbeOrder& order) {
        auto screen = pushScreen();
        ASSERT_EQ(screen->sendCommand(order), BKSendResult::Sent);
        driver.advance(1);
        driver.rootNavigationController()->popViewControllerAnimated(true);
        driver.advance(1);
    }
    // Whether the same order, from a fresh screen, asks first (then her No) or goes (and is booked).
    bool likeOrderAsks() {
        auto screen = pushScreen();
        auto order = ProbeOrder::create();
        const std::size_t sent = network->requestBodies().size();
        network->expect(orderRequest(), ScriptedReply::ok("ord0|ok|"));
        const BKSendResult result = screen->sendCommand(*order);
        driver.advance(1);
        const bool asked = result == BKSendResult::AwaitingAnswer;
        if (asked) {
            EXPECT_NE(driver.answerAlert(0).find("An order like this one, sent at 09:41"), std::string::npos);
            EXPECT_EQ(network->requestBodies().size(), sent);
            EXPECT_TRUE(network->withdraw(orderRequest()));
        } else {
            EXPECT_EQ(order->orderState(), BKOrderState::Booked);
            driver.answerAlert();
        }
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.advance(1);
        return asked;
    }
};

TEST_F(OrderLifeTest, EveryOutcomeIsToldOnceWhereverItMetHerAndWhateverEndedTheProcess) {
    const std::string order = "An order of 100 Rial to 0100987654002, sent at 09:41, ";
    struct Outcome {
        const char* name;
        // The bank's answer, given the moment it comes.
        std::function<ScriptedReply(platform::Duration)> reply;
        BKOrderState state;
        // What its own screen shows, and what the main menu tells.
        std::string shown;
        std::string told;
        // Whether the same order asks first once she has heard.
        bool asks;
    };
    // The answer trickles in, a piece every two minutes so that the idle time-out never comes, and is
    // whole at `at`.
    const auto trickle = [](platform::Duration at, const std::string& pieces) {
        auto reply = ScriptedReply::silence();
        reply.respondAt(platform::seconds(1), 200);
        const double step =
            std::chrono::duration<double>(at).count() / static_cast<double>(pieces.size() + 1);
        for (std::size_t piece = 0; piece < pieces.size(); ++piece)
            reply.dataAt(platform::seconds(step * static_cast<double>(piece + 1)), pieces.substr(piece, 1));
        return reply;
    };
    const std::vector<Outcome> outcomes = {
        {"booked", [&](platform::Duration at) { return trickle(at, "ord0|o").dataAt(at, "k|").finishAt(at); },
         BKOrderState::Booked, "booked", order + "was booked.", false},
        {"refused",
         [&](platform::Duration at) { return trickle(at, "ord1no").dataAt(at, ".balance").finishAt(at); },
         BKOrderState::NotBooked, BKLocalizedString("no.balance"),
         order + "was not booked. The bank answered: " + BKLocalizedString("no.balance"), false},
        {"lost", [&](platform::Duration at) { return trickle(at, "ord0|o").failAt(at, connectionLost()); },
         BKOrderState::Unknown, BKOrderOutcomeUnknownText(BKOrderCause::ConnectionBroke, false),
         order +
             "may have been booked: the bank's answer never reached the app.\nCheck the account's balance "
             "before sending it again.",
         true},
    };
    struct Moment {
        const char* name;
        // When the answer comes, after the order left.
        double answerAt;
        // What happens from the order's leaving to just after its answer came.
        std::function<void(ProbeOrderScreen&)> meanwhile;
        // What happens next, when the process goes on: whether she is then locked out.
        std::function<void()> after;
        bool locked;
        // Whether its own screen shows it (else the main menu tells it).
        bool onItsScreen;
    };
    const std::vector<Moment> moments = {
        {"on its screen", 10, [](ProbeOrderScreen&) {}, [] {}, false, true},
        {"behind the lock", 780, [this](ProbeOrderScreen&) { lockAfterTimeAway(); }, [] {}, true, false},
        {"after Back", 10,
         [this](ProbeOrderScreen&) {
             driver.rootNavigationController()->popViewControllerAnimated(true);
             driver.advance(1);
         },
         [] {}, false, false},
        {"in the background, back before the lock", 10,
         [this](ProbeOrderScreen&) { driver.enterBackground(); },
         [this] {
             driver.advance(60);
             driver.enterForeground();
         },
         false, true},
        {"in the background, back after the lock", 10,
         [this](ProbeOrderScreen&) { driver.enterBackground(); },
         [this] {
             driver.advance(11 * 60);
             driver.enterForeground();
         },
         true, false},
    };
    for (const bool processEnds : {false, true}) {
        for (const auto& moment : moments) {
            for (const auto& outcome : outcomes) {
                SCOPED_TRACE(std::string(moment.name) + ", " + outcome.name +
                             (processEnds ? ", then the process ends" : ""));
                ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
                env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
                const auto answerAt = platform::seconds(moment.answerAt);
                network->expect(orderRequest(), outcome.reply(answerAt));
                const platform::TimePoint left = env.runLoop().now();
                auto screen = pushScreen();
                auto sent = ProbeOrder::create();
                ASSERT_EQ(screen->sendCommand(*sent), BKSendResult::Sent);
                driver.advance(0.5);
                moment.meanwhile(*screen);
                screen.reset();
                env.runLoop().advance(left + answerAt + platform::seconds(0.5) - env.runLoop().now());
                ASSERT_EQ(sent->orderState(), outcome.state);
                sent.reset();

                if (processEnds) {
                    env.endProcess();
                    launch();
                    EXPECT_EQ(driver.answerAlert(), outcome.told) << "told by the next run";
                } else {
                    moment.after();
                    if (moment.locked) {
                        EXPECT_FALSE(driver.visibleAlert()) << "nothing over the passcode screen";
                        comeIn();
                    }
                    EXPECT_EQ(driver.answerAlert(), moment.onItsScreen ? outcome.shown : outcome.told);
                }
                EXPECT_FALSE(driver.visibleAlert()) << "one alert";
                driver.rootNavigationController()->popToRootViewControllerAnimated(false);
                driver.advance(1);
                comeIn();
                EXPECT_FALSE(driver.visibleAlert()) << "told once";
                EXPECT_EQ(likeOrderAsks(), outcome.asks);
            }
        }
    }
}

// A kill in the moment after the answer, before she could see what her screen showed: the next run
// tells it from the store.
TEST_F(OrderLifeTest, AnOutcomeShownForLessThanItTakesToSeeItIsToldAgain) {
    network->expect(orderRequest(), ScriptedReply::ok("ord0|ok|"));
    auto screen = pushScreen();
    auto sent = ProbeOrder::create();
    ASSERT_EQ(screen->sendCommand(*sent), BKSendResult::Sent);
    driver.runUntilIdle();
    ASSERT_EQ(sent->orderState(), BKOrderState::Booked);
    driver.advance(0.5);
    ASSERT_TRUE(driver.visibleAlert());
    env.endProcess();
    launch();
    EXPECT_EQ(driver.answerAlert(), "An order of 100 Rial to 0100987654002, sent at 09:41, was booked.");
    comeIn();
    EXPECT_FALSE(driver.visibleAlert());
}

// No answer comes while the application is in the background: the screen's own alert of the time-out
// does not stand over the passcode screen that the time away brings, and the main menu tells it once
// she is in.
TEST_F(OrderLifeTest, ATimeOutInTheBackgroundIsToldAfterTheLockNotOverIt) {
    network->expect(orderRequest(), ScriptedReply::silence());
    auto screen = pushScreen();
    auto sent = ProbeOrder::create();
    ASSERT_EQ(screen->sendCommand(*sent), BKSendResult::Sent);
    screen.reset();
    driver.advance(1);
    driver.enterBackground();
    driver.advance(11 * 60);
    ASSERT_EQ(sent->orderState(), BKOrderState::Unknown);
    driver.enterForeground();
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert()) << "nothing over the passcode screen";
    comeIn();
    EXPECT_EQ(driver.answerAlert(),
              "An order of 100 Rial to 0100987654002, sent at 09:41, may have been booked: the bank's answer "
              "never reached the app.\nCheck the account's balance before sending it again.");
    EXPECT_FALSE(driver.visibleAlert());
}

// The reset to the default settings erases what she has seen and no longer matters, never what she has
// still to hear of, an order still in flight, nor an order she has seen may have been booked while a like
// one still asks: each keeps its note and is told or asks.
TEST_F(OrderLifeTest, TheResetKeepsTheNotesThatStillTellOrAsk) {
    const auto reset = [] {
        auto& context = *BKUtility::sharedUtility().managedObjectContext();
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(
            context, {}, [&] { return BKOrderNotes::shared().deleteOldSeenNotes(context); }));
    };
    network->expect(orderRequest(), ScriptedReply::silence().failAt(platform::seconds(30), connectionLost()));
    auto screen = pushScreen();
    auto sent = ProbeOrder::create();
    ASSERT_EQ(screen->sendCommand(*sent), BKSendResult::Sent);
    driver.advance(1);
    ASSERT_NO_FATAL_FAILURE(reset());
    driver.advance(30);
    ASSERT_EQ(sent->orderState(), BKOrderState::Unknown);
    driver.answerAlert();
    ASSERT_NO_FATAL_FAILURE(reset());
    EXPECT_TRUE(likeOrderAsks()) << "its note outlived the reset, in flight and once she had seen it";
    driver.advance(24 * 60 * 60);
    ASSERT_NO_FATAL_FAILURE(reset());
    EXPECT_FALSE(likeOrderAsks()) << "a day later the reset erased it";
}

// Outcomes an earlier run left unseen are told in one alert for those booked, one for those not booked
// and one for those that may have been booked. Each counts as seen once it has stood in front of her for
// a second, or once she tapped it: the last, ended with the process 0.2 s after it came to the front, is
// told again by the next run, and the others are not.
TEST_F(OrderLifeTest, EachTellingCountsAsSeenOnlyOnceItStoodInFrontOfHer) {
    const std::string order = "An order of 100 Rial to 0100987654002, sent at 09:41, ";
    const std::string perhapsBooked =
        order + "may have been booked: the bank's answer never reached the app.\nCheck the "
                "account's balance before sending it again.";
    const auto noteSettled = [](BKOrderState state, BKOrderCause cause, const char* refusal = "") {
        const auto note =
            BKOrderNotesTestPeer::noteOrderLeaving("ProbeOrder", {"j1", "0100987654002", "100"});
        ASSERT_TRUE(note);
        BKOrderNotesTestPeer::settle(*note, state, cause, "7001", refusal);
    };
    noteSettled(BKOrderState::Booked, BKOrderCause::None);
    noteSettled(BKOrderState::NotBooked, BKOrderCause::BankRefused, "Not enough balance.");
    noteSettled(BKOrderState::Unknown, BKOrderCause::ConnectionBroke);
    env.endProcess();
    launch();
    EXPECT_EQ(driver.visibleAlert()->message, order + "was booked under trace number 7001.");
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleAlert()->message,
              order + "was not booked. The bank answered: Not enough balance.");
    driver.tapAlertButton(0);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, perhapsBooked);
    driver.advance(0.2);
    env.endProcess();

    launch();
    EXPECT_EQ(driver.answerAlert(), perhapsBooked) << "told again";
    EXPECT_FALSE(driver.visibleAlert()) << "the tapped ones are not";
    comeIn();
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_TRUE(likeOrderAsks()) << "she has seen it may have been booked";
}

// Her Yes to a like order ends the question, not the earlier order's telling: an earlier order still in
// flight, whose screen went, keeps its note; while either may have been booked a like order asks, and
// when the earlier one is booked a minute later the main menu tells it.
TEST_F(OrderLifeTest, HerYesLeavesAnEarlierOrderInFlightToBeTold) {
    const auto inAMinute = platform::seconds(60);
    network->expect(orderRequest(), ScriptedReply::silence()
                                        .respondAt(inAMinute, 200)
                                        .dataAt(inAMinute, "ord0|ok|7001|")
                                        .finishAt(inAMinute));
    auto earlier = ProbeOrder::create();
    ASSERT_NO_FATAL_FAILURE(sendAndLeaveItsScreen(*earlier));

    auto second = pushScreen();
    auto again = ProbeOrder::create();
    ASSERT_EQ(second->sendCommand(*again), BKSendResult::AwaitingAnswer);
    driver.advance(1);
    network->expect(orderRequest(), ScriptedReply::ok("ord0|ok|7002|"));
    EXPECT_NE(driver.answerAlert(1).find("may already have been booked"), std::string::npos);
    ASSERT_EQ(again->orderState(), BKOrderState::Booked);
    EXPECT_EQ(driver.answerAlert(), "booked");
    driver.rootNavigationController()->popToRootViewControllerAnimated(false);
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(earlier->orderState(), BKOrderState::InFlight);
    EXPECT_TRUE(likeOrderAsks()) << "the earlier order may still be booked";

    driver.advance(60);
    ASSERT_EQ(earlier->orderState(), BKOrderState::Booked);
    EXPECT_EQ(driver.answerAlert(),
              "An order of 100 Rial to 0100987654002, sent at 09:41, was booked under trace number 7001.");
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_FALSE(likeOrderAsks()) << "she has seen both booked";
}

// Her Yes to a like order, then the earlier order booked, before or after the new one's answer: that
// booking is news to her, so its note stays and she is told of it once, in this run or the next, whatever
// came between.
TEST_F(OrderLifeTest, AnEarlierOrderBookedAfterHerYesIsToldWhateverCameBetween) {
    enum class EarlierBooked { WhileAsked, BeforeTheNewAnswer, AfterTheNewAnswer };
    struct Road {
        const char* name;
        EarlierBooked booked;
        // What happens right after her Yes.
        std::function<void()> afterYes;
        // The time between the two answers once she said Yes, and whether the new order's is lost.
        double between;
        bool newLost;
        // What happens once both answers came, when the process goes on.
        std::function<void()> after;
    };
    const std::vector<Road> roads = {
        {"in the background", EarlierBooked::BeforeTheNewAnswer, [this] { driver.enterBackground(); }, 5,
         false,
         [this] {
             driver.advance(60);
             driver.enterForeground();
         }},
        {"both answers within 0.3 s", EarlierBooked::BeforeTheNewAnswer, [] {}, 0.25, false, [] {}},
        {"the new answer lost", EarlierBooked::BeforeTheNewAnswer, [] {}, 0.5, true, [] {}},
        {"booked while her question stood", EarlierBooked::WhileAsked, [] {}, 0.25, false, [] {}},
        {"the new answer first", EarlierBooked::AfterTheNewAnswer, [] {}, 0.25, false, [] {}},
    };
    const auto book = [](testing_support::ScriptedTransfer& transfer, const std::string& trace) {
        transfer.respond(200);
        transfer.send("ord0|ok|" + trace + "|");
        transfer.finish();
    };
    const std::string earlierTold =
        "An order of 100 Rial to 0100987654002, sent at 09:41, was booked under trace number 7001.";
    for (const bool processEnds : {false, true}) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (processEnds ? ", then the process ends" : ""));
            ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
            env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
            network->expect(orderRequest(), ScriptedReply::silence());
            auto earlier = ProbeOrder::create();
            ASSERT_NO_FATAL_FAILURE(sendAndLeaveItsScreen(*earlier));
            const auto earlierAnswer = network->lastTransfer();

            auto second = pushScreen();
            auto again = ProbeOrder::create();
            ASSERT_EQ(second->sendCommand(*again), BKSendResult::AwaitingAnswer);
            driver.advance(1);
            if (road.booked == EarlierBooked::WhileAsked) {
                book(*earlierAnswer, "7001");
                driver.advance(1);
            }
            network->expect(orderRequest(), ScriptedReply::silence());
            ASSERT_TRUE(driver.visibleAlert());
            ASSERT_NE(driver.visibleAlert()->message.find("may already have been booked"), std::string::npos);
            driver.tapAlertButton(1);
            const auto newAnswer = network->lastTransfer();
            ASSERT_NE(newAnswer, earlierAnswer) << "her Yes sent it";
            road.afterYes();
            if (road.booked == EarlierBooked::BeforeTheNewAnswer)
                book(*earlierAnswer, "7001");
            driver.advance(road.between);
            if (road.newLost)
                newAnswer->fail(connectionLost());
            else
                book(*newAnswer, "7002");
            if (road.booked == EarlierBooked::AfterTheNewAnswer) {
                driver.advance(road.between);
                book(*earlierAnswer, "7001");
            }
            driver.advance(0.1);
            ASSERT_EQ(earlier->orderState(), BKOrderState::Booked);
            ASSERT_EQ(again->orderState(), road.newLost ? BKOrderState::Unknown : BKOrderState::Booked);
            earlier.reset();
            again.reset();
            second.reset();

            if (processEnds) {
                env.endProcess();
                launch();
            } else {
                road.after();
            }
            std::vector<std::string> told;
            const auto answerEveryAlert = [&] {
                while (driver.visibleAlert())
                    told.push_back(driver.answerAlert());
            };
            answerEveryAlert();
            driver.rootNavigationController()->popToRootViewControllerAnimated(false);
            driver.advance(1);
            comeIn();
            answerEveryAlert();
            std::string all;
            for (const auto& message : told)
                all += message + "\n---\n";
            EXPECT_EQ(std::count_if(told.begin(), told.end(),
                                    [&](const auto& message) {
                                        return message.find(earlierTold) != std::string::npos;
                                    }),
                      1)
                << all;
            env.endProcess();
            launch();
            EXPECT_FALSE(driver.visibleAlert()) << "she has seen everything";
        }
    }
}

} // namespace
} // namespace order_life_test
