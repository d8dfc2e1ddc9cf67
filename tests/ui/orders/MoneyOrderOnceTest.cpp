#include "tests/ui/ScreenTestSupport.h"

#include "tests/ui/ProbeOrder.h"
#include "tests/ui/orders/ConnectionLost.h"

#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "core/commands/BKLogoutService.h"
#include "core/model/OrderNote.h"
#include "platform/foundation/Format.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/ScreenCover.h"

#include <optional>
#include <string>
#include <vector>

namespace money_order_once_test {
namespace {

using testing_support::ScriptedReply;

using testing_support::ProbeOrder;
using testing_support::ProbeOrderDelegate;

class MoneyOrderOnceTest : public ScreenTest {
protected:
    std::shared_ptr<ProbePlainScreen> showScreen() {
        auto screen = platform::ViewController::make<ProbePlainScreen>("BKProbeViewController");
        driver.showScreen(screen);
        return screen;
    }
    static std::string orderRequest() { return request("ord 100"); }
    std::string text(const char* key) { return BKLocalizedString(key); }
    // The text of an alert about this account's order whose outcome is unknown.
    std::string outcomeText(const char* key) {
        return platform::formatTemplate(text(key), {text("APPLICATION_UI_ORDEROUTCOME_ACCOUNTBALANCE")});
    }
    // The message of the alert on screen, "" for none; the alert is closed.
    std::string takeAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "";
        driver.tapAlertButton(0);
        return alert->message;
    }
    // The states of the order notes the store holds, oldest first.
    std::vector<std::int64_t> noteStates() {
        platform::Error error;
        std::vector<std::int64_t> states;
        for (const auto& row : noteStore->managedObjectContext()->executeFetchRequest(
                 {OrderNote::kEntityName, {}, {}, 0}, &error))
            states.push_back(row->int64ForKey("state"));
        return states;
    }
};

// Whatever the bank or the network does with a first order, the client either knows that nothing
// was booked (and lets the customer send it again) or it does not, and then sends nothing more.
TEST_F(MoneyOrderOnceTest, AScreenSendsAnotherOrderOnlyWhenTheFirstWasSurelyNotBooked) {
    const std::string broke = outcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE");
    const std::string unreadable = outcomeText("APPLICATION_UI_ORDEROUTCOME_UNREADABLE");
    const std::string silence = outcomeText("APPLICATION_UI_ORDEROUTCOME_NOANSWER");
    struct Case {
        const char* name;
        ScriptedReply reply;
        double wait;
        BKOrderState outcome;
        // The alert the first order's outcome shows, which names why an outcome is unknown; nullopt when
        // the test does not care (the screen's own wording of a refusal or of a failure before sending).
        std::optional<std::string> alert;
    };
    const std::vector<Case> cases = {
        {"booked", ScriptedReply::ok("ord0|ok|"), 1, BKOrderState::Booked, ""},
        {"refused by the bank", ScriptedReply::ok("ord1no.balance"), 1, BKOrderState::NotBooked, {}},
        {"bank text with status 500",
         ScriptedReply::status(500, "acc.unknown"),
         1,
         BKOrderState::NotBooked,
         {}},
        {"bank text with status 400",
         ScriptedReply::status(400, "no.balance"),
         1,
         BKOrderState::NotBooked,
         {}},
        {"expired login", ScriptedReply::ok("session.invalid"), 1, BKOrderState::NotBooked, {}},
        {"the bank's own complaint", ScriptedReply::ok("rcvmsgincorrect"), 1, BKOrderState::NotBooked, {}},
        // Only the bank's own refusal of this very command says that nothing was booked: a gateway in
        // front of a bank that booked may answer any of these, and its text is never shown.
        {"another command's refusal", ScriptedReply::ok("tn21acc.wrongpassword"), 1, BKOrderState::Unknown,
         unreadable},
        {"a gateway's HTML page with status 500",
         ScriptedReply::status(500, "<html><body><h1>500 Internal Server Error</h1></body></html>"), 1,
         BKOrderState::Unknown, unreadable},
        {"status 500 with a text the bank never sends", ScriptedReply::status(500, "upstream failed"), 1,
         BKOrderState::Unknown, unreadable},
        // The client's own texts are no word of the bank's, whatever its string tables hold for them.
        {"the client's own text with status 400", ScriptedReply::status(400, "WiFi"), 1,
         BKOrderState::Unknown, unreadable},
        {"the client's own status text with status 500", ScriptedReply::status(500, "http.503"), 1,
         BKOrderState::Unknown, unreadable},
        {"a key the bank refuses other orders with", ScriptedReply::status(400, "bill.paid"), 1,
         BKOrderState::Unknown, unreadable},
        {"an empty body with status 400", ScriptedReply::status(400, ""), 1, BKOrderState::Unknown,
         unreadable},
        {"an empty reply", ScriptedReply::ok(""), 1, BKOrderState::Unknown, unreadable},
        {"service unavailable without the bank's text", ScriptedReply::status(503, ""), 1,
         BKOrderState::Unknown, unreadable},
        {"refused before sending",
         ScriptedReply::failure(platform::Error{"NSURLErrorDomain", -1004, ""}),
         1,
         BKOrderState::NotBooked,
         {}},
        {"reply outside its layout", ScriptedReply::ok("ord0|odd|"), 1, BKOrderState::Unknown, unreadable},
        {"reply that is no text", ScriptedReply::ok("\xff\xfe"), 1, BKOrderState::Unknown, unreadable},
        {"reply too short to split", ScriptedReply::ok("or"), 1, BKOrderState::Unknown, unreadable},
        {"gateway time-out", ScriptedReply::status(504, ""), 1, BKOrderState::Unknown, unreadable},
        {"connection lost after sending", ScriptedReply::failureAfterSending(connectionLost()), 1,
         BKOrderState::Unknown, broke},
        {"connection lost inside the reply",
         ScriptedReply().bodySentAt({}).respondAt({}, 200).dataAt({}, "ord0|o").failAt({}, connectionLost()),
         1, BKOrderState::Unknown, broke},
        {"silence past the idle time-out", ScriptedReply::silence(), 151, BKOrderState::Unknown, silence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        network->expect(orderRequest(), c.reply);
        auto screen = showScreen();
        auto order = ProbeOrder::create();
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        EXPECT_TRUE(screen->orderGate().hasSentOrder());
        driver.advance(c.wait);
        EXPECT_FALSE(testing_support::isCovered());
        EXPECT_EQ(order->orderState(), c.outcome);
        const std::string shown = takeAlert();
        if (c.alert)
            EXPECT_EQ(shown, *c.alert);
        else
            EXPECT_TRUE(shown != broke && shown != unreadable && shown != silence) << shown;
        while (driver.visibleAlert())
            driver.tapAlertButton(0);
        // Once she has seen it, only an unknown outcome leaves its note behind. The expired login takes
        // her to the passcode screen before she could see what became of the order: the main menu tells
        // her once she is in again.
        const bool loginExpired = std::string_view(c.name) == "expired login";
        EXPECT_EQ(noteStates(),
                  c.outcome == BKOrderState::Unknown
                      ? std::vector<std::int64_t>{static_cast<std::int64_t>(BKOrderState::UnknownSeen)}
                  : loginExpired
                      ? std::vector<std::int64_t>{static_cast<std::int64_t>(BKOrderState::NotBooked)}
                      : std::vector<std::int64_t>{});

        const bool mayRetry = c.outcome == BKOrderState::NotBooked;
        EXPECT_EQ(screen->orderGate().hasSentOrder(), !mayRetry);
        if (mayRetry)
            network->expect(orderRequest(), ScriptedReply::ok("ord0|ok|"));
        const std::size_t before = network->requestBodies().size();
        auto again = ProbeOrder::create();
        EXPECT_EQ(screen->sendCommand(*again),
                  mayRetry ? BKSendResult::Sent : BKSendResult::OrderAlreadySent);
        driver.advance(1);
        EXPECT_EQ(network->requestBodies().size(), before + (mayRetry ? 1 : 0));
        const char* spent = c.outcome == BKOrderState::Unknown ? "APPLICATION_UI_ORDERALREADYSENT_UNKNOWN"
                                                               : "APPLICATION_UI_ORDERALREADYSENT";
        EXPECT_EQ(takeAlert(), mayRetry ? "" : outcomeText(spent));
        // Any number of further taps sends nothing more.
        auto third = ProbeOrder::create();
        EXPECT_EQ(screen->sendCommand(*third), BKSendResult::OrderAlreadySent);
        takeAlert();
        EXPECT_EQ(network->requestBodies().size(), before + (mayRetry ? 1 : 0));
        // The next case starts without the note of this one's order.
        ASSERT_TRUE(BKOrderNotesTestPeer::deleteEveryNote(*noteStore->managedObjectContext()));
    }
}

// A money order cancelled while in flight (BKService::invalidate) may already be at the bank, whether or
// not the transport had reported its body written: it ends as perhaps booked and she is told so, and the
// screen sends it no more. Cancelled before it left or after its outcome, nothing changes.
TEST_F(MoneyOrderOnceTest, AnOrderCancelledInFlightIsPerhapsBooked) {
    const std::string broke = outcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE");
    struct Case {
        const char* name;
        // The bank's answer, and when the order is cancelled: before it is sent (a negative time), or
        // this long after.
        ScriptedReply reply;
        double cancelAt;
        BKOrderState outcome;
        std::string alert;
    };
    const std::vector<Case> cases = {
        {"before it left", ScriptedReply::ok("ord0|ok|"), -1, BKOrderState::Booked, ""},
        {"in flight, its body not yet reported written",
         ScriptedReply().bodySentAt(platform::seconds(5)).respondAt(platform::seconds(6), 200), 1,
         BKOrderState::Unknown, broke},
        {"in flight, its body written", ScriptedReply::silence(), 1, BKOrderState::Unknown, broke},
        {"once booked", ScriptedReply::ok("ord0|ok|"), 1, BKOrderState::Booked, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        network->expect(orderRequest(), c.reply);
        auto screen = showScreen();
        auto order = ProbeOrder::create();
        if (c.cancelAt < 0)
            order->invalidate();
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        if (c.cancelAt >= 0) {
            driver.advance(c.cancelAt);
            order->invalidate();
        }
        driver.advance(200);
        EXPECT_EQ(order->orderState(), c.outcome);
        EXPECT_FALSE(testing_support::isCovered());
        EXPECT_EQ(takeAlert(), c.alert);
        EXPECT_FALSE(driver.visibleAlert()) << "told once";
        EXPECT_TRUE(screen->orderGate().hasSentOrder());
        EXPECT_EQ(noteStates(),
                  c.outcome == BKOrderState::Unknown
                      ? std::vector<std::int64_t>{static_cast<std::int64_t>(BKOrderState::UnknownSeen)}
                      : std::vector<std::int64_t>{});
        ASSERT_TRUE(BKOrderNotesTestPeer::deleteEveryNote(*noteStore->managedObjectContext()));
    }
}

// Commands that book nothing keep today's reports: a silent time-out, a worded failure, and as many
// sends as the customer asks for.
TEST_F(MoneyOrderOnceTest, CommandsThatBookNothingAreNotHeldBack) {
    auto screen = showScreen();
    network->expect(request("lgt"), ScriptedReply::silence());
    auto first = BKLogoutService::create();
    ASSERT_EQ(screen->sendCommand(*first), BKSendResult::Sent);
    driver.advance(151);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(first->orderState(), BKOrderState::Unsent);

    network->expect(request("lgt"), ScriptedReply::failureAfterSending(connectionLost()));
    auto second = BKLogoutService::create();
    ASSERT_EQ(screen->sendCommand(*second), BKSendResult::Sent);
    driver.advance(1);
    EXPECT_NE(takeAlert(), outcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE"));
    EXPECT_FALSE(screen->orderGate().hasSentOrder());
}

// An order that a screen could not send at all (a separator in a value, no network) leaves the
// screen free to send it once the customer has mended it.
TEST_F(MoneyOrderOnceTest, AnOrderThatNeverLeftKeepsTheScreenLive) {
    auto screen = showScreen();
    auto refused = ProbeOrder::create();
    EXPECT_EQ(screen->sendCommand(*refused, {"12&4"}), BKSendResult::Refused);
    takeAlert();
    EXPECT_FALSE(screen->orderGate().hasSentOrder());

    reachability->setFlags(std::nullopt);
    auto offline = ProbeOrder::create();
    EXPECT_EQ(screen->sendCommand(*offline), BKSendResult::NetworkUnavailable);
    takeAlert();
    EXPECT_FALSE(screen->orderGate().hasSentOrder());
    EXPECT_TRUE(network->requestBodies().empty());
}

// A stored reply read again in the inbox settles no order of anybody's.
TEST_F(MoneyOrderOnceTest, AReplayedOrderReplyIsNoOrder) {
    auto order = ProbeOrder::create();
    const std::string body = "ord0|odd|";
    order->replayStoredReply(std::vector<std::uint8_t>(body.begin(), body.end()), 200);
    EXPECT_EQ(order->orderState(), BKOrderState::Unsent);
    EXPECT_FALSE(driver.visibleAlert());
}

} // namespace
} // namespace money_order_once_test
