#include "tests/ui/ScreenTestSupport.h"

#include "tests/ui/ProbeOrder.h"

#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "core/BKOrderNotes.h"
#include "core/BKStoreChange.h"
#include "core/model/OrderNote.h"
#include "core/model/VellumarModel.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/UnicodeText.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreSyncCounts.h"
#include "platform/view/AlertQueue.h"
#include "testing/FullDisk.h"
#include "testing/RefusedStoreWrites.h"
#include "ui/BKOrderNoteAlerts.h"

#include <functional>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace order_notes_test {
namespace {

using testing_support::ScriptedReply;

using testing_support::ProbeOrder;
using testing_support::ProbeOrderDelegate;

const BKOrderParties kRent{"j1", "0100987654002", "5000000"};

platform::Error connectionLost() {
    return platform::Error{"NSURLErrorDomain", -1005, "lost"};
}

class OrderNotesTest : public ScreenTest {
protected:
    OrderNotesTest() {
        // 09:41 in the test's time zone.
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
    }

    std::shared_ptr<ProbePlainScreen> showScreen() {
        auto screen = platform::ViewController::make<ProbePlainScreen>("BKProbeViewController");
        driver.showScreen(screen);
        return screen;
    }
    static std::string orderRequest(const BKOrderParties& parties) {
        return request("ord " + parties.amount);
    }
    static std::string text(const char* key) { return BKLocalizedString(key); }
    std::vector<std::shared_ptr<OrderNote>> notes() {
        platform::Error error;
        std::vector<std::shared_ptr<OrderNote>> found;
        for (const auto& row : noteStore->managedObjectContext()->executeFetchRequest(
                 {OrderNote::kEntityName, {}, {}, 0}, &error))
            found.push_back(std::dynamic_pointer_cast<OrderNote>(row));
        return found;
    }
    std::vector<std::int64_t> noteStates() {
        std::vector<std::int64_t> states;
        for (const auto& note : notes())
            states.push_back(note->state());
        return states;
    }
    // Runs SQL on a connection of its own to the store file, as a damaged file or another process would.
    void executeOnStore(const std::string& sql) {
        sqlite3* db = nullptr;
        const auto path = env.dataFolder() / "Documents" / kVellumarStoreFileName;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // What the next run finds in the store: the notes an earlier one left in flight, marked at launch,
    // and the text that tells the registered customer of them.
    std::string relaunchAndTellOfOrdersLeftInFlight() {
        BKOrderNotes::resetShared();
        BKOrderNotes::shared().lookForOrdersLeftInFlight();
        return BKOrdersLeftInFlightText(BKOrderNotes::shared().takeOrdersLeftInFlight());
    }
    // An order of `parties` sent from a screen of its own, whose connection breaks once it has left.
    void sendAnOrderWhoseOutcomeIsLost(const BKOrderParties& parties) {
        network->expect(orderRequest(parties), ScriptedReply::failureAfterSending(connectionLost()));
        auto screen = showScreen();
        auto order = ProbeOrder::create(parties);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        ASSERT_EQ(order->orderOutcome(), BKOrderOutcome::Unknown);
        driver.answerAlert();
    }
};

// The note is written before the order leaves, so it is there while the order is in flight.
TEST_F(OrderNotesTest, TheNoteIsSavedBeforeTheOrderLeaves) {
    network->expect(orderRequest(kRent), ScriptedReply::silence());
    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
    const auto written = notes();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]->kind(), "ProbeOrder");
    EXPECT_EQ((BKOrderParties{written[0]->source(), written[0]->destination(), written[0]->amount()}), kRent);
    EXPECT_EQ(written[0]->sentat(), env.clock().wallNow());
    EXPECT_EQ(written[0]->state(), OrderNote::InFlight);
    driver.advance(151);
    EXPECT_EQ(driver.answerAlert(),
              platform::formatTemplate(text("APPLICATION_UI_ORDEROUTCOME_NOANSWER"),
                                       {text("APPLICATION_UI_ORDEROUTCOME_ACCOUNTBALANCE")}));
    EXPECT_EQ(noteStates(), std::vector<std::int64_t>{OrderNote::Unknown});
}

// A device that cannot write the note sends nothing and says why.
TEST_F(OrderNotesTest, AnOrderWhoseNoteCannotBeSavedIsNotSent) {
    const auto storePath = env.dataFolder() / "Documents" / kVellumarStoreFileName;
    testing_support::refuseStoreWrites(storePath.string(), OrderNote::kEntityName);
    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*order), BKSendResult::NotRecorded);
    driver.advance(1);
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts()[0].message, text("APPLICATION_UI_ORDERNOTRECORDED"));
    EXPECT_TRUE(network->requestBodies().empty());
    EXPECT_EQ(order->orderOutcome(), BKOrderOutcome::NotBooked);
    EXPECT_FALSE(screen->hasSentOrder());

    testing_support::allowStoreWrites(storePath.string(), OrderNote::kEntityName);
    network->expect(orderRequest(kRent), ScriptedReply::ok("ord0|ok|"));
    auto again = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*again), BKSendResult::Sent);
    driver.advance(1);
    EXPECT_EQ(again->orderOutcome(), BKOrderOutcome::Booked);
    EXPECT_TRUE(notes().empty());
}

// After an unknown outcome, the same order from any screen asks first: No sends nothing, Yes sends it
// and ends the earlier note.
TEST_F(OrderNotesTest, ALikeOrderAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
    env.clock().setWallDate(env.clock().wallNow().addingSeconds(600));
    const std::size_t sent = network->requestBodies().size();

    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
    // A second tap while she is asked asks nothing more.
    EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
    driver.advance(1);
    const auto question = driver.visibleAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->message,
              "An order like this one, sent at 09:41, may already have been booked. Send another?");
    EXPECT_EQ(question->buttonTitles,
              (std::vector<std::string>{text("APPLICATION_UI_NO"), text("APPLICATION_UI_YES")}));
    EXPECT_TRUE(platform::AlertQueue::shared().pending().empty());
    driver.answerAlert(0);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(network->requestBodies().size(), sent);
    EXPECT_FALSE(screen->hasSentOrder());
    EXPECT_EQ(noteStates(), std::vector<std::int64_t>{OrderNote::Unknown});

    // The bank's inquiry named the earlier order's trace: the question names it too.
    screen->setEarlierOrderTrace("700912");
    auto retry = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*retry), BKSendResult::AwaitingAnswer);
    driver.advance(1);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message,
              "An order like this one, sent at 09:41, may already have been booked; the bank knows a like "
              "order under trace number 700912. Send another?");
    network->expect(orderRequest(kRent), ScriptedReply::ok("ord0|ok|"));
    driver.answerAlert(1);
    EXPECT_EQ(network->requestBodies().size(), sent + 1);
    EXPECT_EQ(retry->orderOutcome(), BKOrderOutcome::Booked);
    EXPECT_TRUE(screen->hasSentOrder());
    EXPECT_TRUE(notes().empty()) << "the earlier note ended with her Yes, the new one with the booking";
}

// Her Yes ends the earlier note only once the new order has left: one that cannot leave (no network, no
// room for its own note) keeps the earlier note, and the like order asks again.
TEST_F(OrderNotesTest, YesKeepsTheEarlierNoteUntilTheNewOrderLeaves) {
    ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
    const auto storePath = (env.dataFolder() / "Documents" / kVellumarStoreFileName).string();
    struct Case {
        const char* name;
        std::function<void(bool broken)> setBroken;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"offline",
         [&](bool broken) {
             reachability->setFlags(broken ? std::nullopt
                                           : std::optional(platform::ReachabilityFlagReachable));
         },
         "APPLICATION_UI_NOCONNECTION_BRIEF"},
        {"no room for the new note",
         [&](bool broken) {
             if (broken)
                 testing_support::refuseStoreWrites(storePath, OrderNote::kEntityName);
             else
                 testing_support::allowStoreWrites(storePath, OrderNote::kEntityName);
         },
         "APPLICATION_UI_ORDERNOTRECORDED"},
    };
    const std::size_t sent = network->requestBodies().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setBroken(true);
        env.alerts().clear();
        auto screen = showScreen();
        auto order = ProbeOrder::create(kRent);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
        driver.advance(1);
        driver.answerAlert(1);
        ASSERT_EQ(env.alerts().alerts().size(), 1u);
        EXPECT_EQ(env.alerts().alerts()[0].message, text(c.told));
        EXPECT_EQ(network->requestBodies().size(), sent);
        EXPECT_EQ(noteStates(), std::vector<std::int64_t>{OrderNote::Unknown});
        c.setBroken(false);
        auto again = ProbeOrder::create(kRent);
        EXPECT_EQ(screen->sendCommand(*again), BKSendResult::AwaitingAnswer);
        driver.advance(1);
        EXPECT_NE(driver.answerAlert(0).find("may already have been booked"), std::string::npos);
    }
}

// Only the same order within a day asks; anything else goes at once.
TEST_F(OrderNotesTest, OnlyTheSameOrderWithinADayAsks) {
    struct Case {
        const char* name;
        BKOrderParties parties;
        double secondsLater;
    };
    const std::vector<Case> cases = {
        {"another amount", {kRent.source, kRent.destination, "5000001"}, 60},
        {"another destination", {kRent.source, "0100987656014", kRent.amount}, 60},
        {"another source", {"j3", kRent.destination, kRent.amount}, 60},
        {"a day later", kRent, 24 * 60 * 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(*noteStore->managedObjectContext(), {OrderNote::kEntityName}));
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
        env.clock().setWallDate(env.clock().wallNow().addingSeconds(c.secondsLater));
        network->expect(orderRequest(c.parties), ScriptedReply::ok("ord0|ok|"));
        auto screen = showScreen();
        auto order = ProbeOrder::create(c.parties);
        EXPECT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(order->orderOutcome(), BKOrderOutcome::Booked);
    }
}

// The wall clock set back after a lost answer: the note now looks sent in the future, which still
// counts as recent.
TEST_F(OrderNotesTest, ALikeOrderAsksAfterTheClockWasSetBack) {
    for (const double setBack : {120.0, 3600.0}) {
        SCOPED_TRACE(setBack);
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(*noteStore->managedObjectContext(), {OrderNote::kEntityName}));
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
        env.clock().setWallDate(env.clock().wallNow().addingSeconds(-setBack));
        const std::size_t sent = network->requestBodies().size();
        auto screen = showScreen();
        auto order = ProbeOrder::create(kRent);
        EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
        driver.advance(1);
        EXPECT_NE(driver.answerAlert(0).find("may already have been booked"), std::string::npos);
        EXPECT_EQ(network->requestBodies().size(), sent);
        env.clock().setWallDate(env.clock().wallNow().addingSeconds(setBack));
    }
}

// The customer's words for an order: a charge code by its operator and amount, a bill by its bill ID,
// and the day of an order sent before today, as receipts write it (the Persian calendar).
TEST_F(OrderNotesTest, AnOrderIsNamedAsSheKnowsIt) {
    const platform::Date now = env.clock().wallNow();
    const BKOrderParties chargeCode{"6045551234567890", "0", "20000", BKOrderNaming::ChargeCode};
    const BKOrderParties bill{"0100123456000", "3366110015/4500012", "", BKOrderNaming::Bill};
    const double aDayAgo = 24 * 60 * 60;
    struct Case {
        BKOrderParties parties;
        double secondsAgo;
        int language;
        // How the text begins.
        std::string told;
    };
    const std::vector<Case> cases = {
        {chargeCode, 0, 1, "A charge code of MCI for 20,000, sent at 09:41, was cut off"},
        {bill, 0, 1, "The payment of bill 3366110015, sent at 09:41, was cut off"},
        {kRent, aDayAgo, 1, "An order of 5,000,000 to 0100987654002, sent at 09:41 on 1403/05/20, was"},
        {kRent, aDayAgo, 0, "دستوری به مبلغ 5,000,000 به 0100987654002 که ساعت 09:41 روز 1403/05/20 ارسال"},
        {chargeCode, 0, 0, "کد شارژ همراه اول به مبلغ 20,000 که ساعت 09:41 ارسال شد"},
        {bill, aDayAgo, 0, "پرداخت قبض با شناسهٔ 3366110015 که ساعت 09:41 روز 1403/05/20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(*noteStore->managedObjectContext(), {OrderNote::kEntityName}));
        BKUtility::sharedUtility().setLanguage(c.language);
        ASSERT_TRUE(
            BKOrderNotes::noteOrderLeaving("ProbeOrder", c.parties, now.addingSeconds(-c.secondsAgo)));
        const std::string told = relaunchAndTellOfOrdersLeftInFlight();
        EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
    }
}

// Notes read back from a damaged store: times out of range, texts too long or not UTF-8, thousands of
// them. The launch marks them unknown, one alert names a few and counts the rest, and each asks before
// a like order.
TEST_F(OrderNotesTest, NotesFromADamagedStoreAreToldBrieflyAndStillAsk) {
    const std::string columns =
        "INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, "
        "naming, customer) ";
    const std::string rent = "'ProbeOrder', 'j1', '0100987654002', '5000000', ";
    executeOnStore(columns + "VALUES (" + rent + "1e300, 0, 0, '" + kMobile + "'), (" + rent +
                   "9e999, 0, 0, '" + kMobile +
                   "'), ('ProbeOrder', 'j1', printf('%.*c', 10000, '7'), '1000', -9e999, 0, 0, '" + kMobile +
                   "'), ('ProbeOrder', 'j1', CAST(X'3031FF3233' AS TEXT), " +
                   "printf('%.*c', 5000, '9'), 1723369260, 0, 0, '" + kMobile + "')");
    executeOnStore("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) " +
                   columns + "SELECT 'ProbeOrder', 'j2', '0100987654002', i, 1723369260 + i, 0, 0, '" +
                   kMobile + "' FROM n");

    const auto syncsBefore = platform::storeSyncCounts();
    const std::string told = relaunchAndTellOfOrdersLeftInFlight();
    const auto syncs = platform::storeSyncCounts();
    EXPECT_EQ(
        syncs.onMainThread + syncs.onOtherThreads - syncsBefore.onMainThread - syncsBefore.onOtherThreads, 2u)
        << "one write marks them all at launch, one once she is told";
    EXPECT_LT(told.size(), 1000u) << told;
    EXPECT_TRUE(platform::isWellFormedUtf8(told));
    EXPECT_NE(told.find("\n5001 more orders were cut off the same way.\n"), std::string::npos) << told;
    // Days are written as receipts write them, in the Persian calendar: its first day and the last of the
    // Gregorian 9999 stand for times out of range.
    EXPECT_NE(told.find("00:00 on 0001/01/01,"), std::string::npos)
        << "an infinitely early time as the first day: " << told;
    EXPECT_NE(told.find("7777\xE2\x80\xA6"), std::string::npos) << "a long destination is cut";

    EXPECT_EQ(noteStates(), std::vector<std::int64_t>(5004, OrderNote::Unknown));
    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer)
        << "a note stamped past the end of time is recent";
    driver.advance(1);
    const auto question = driver.answerAlert(0);
    EXPECT_NE(question.find("23:59 on 9378/10/12"), std::string::npos) << question;
}

// A launch deletes the unknown notes past the like-order window, of which she was told; a note left in
// flight stays until she has been told of it.
TEST_F(OrderNotesTest, ALaunchDeletesTheToldNotesPastTheWindow) {
    const platform::Date now = env.clock().wallNow();
    const double moreThanADay = 25 * 60 * 60;
    const auto told = BKOrderNotes::noteOrderLeaving("ProbeOrder", kRent, now.addingSeconds(-moreThanADay));
    ASSERT_TRUE(told);
    BKOrderNotes::markUnknown(told);
    ASSERT_TRUE(BKOrderNotes::noteOrderLeaving("ProbeOrder", {"j1", "0100987656014", "1000"},
                                               now.addingSeconds(-moreThanADay)));
    const auto recent = BKOrderNotes::noteOrderLeaving("ProbeOrder", {"j2", "0100987654002", "1000"},
                                                       now.addingSeconds(-3600));
    ASSERT_TRUE(recent);
    BKOrderNotes::markUnknown(recent);

    EXPECT_NE(relaunchAndTellOfOrdersLeftInFlight().find("0100987656014"), std::string::npos);
    EXPECT_EQ(noteStates(), (std::vector<std::int64_t>{OrderNote::Unknown, OrderNote::Unknown}));
    relaunchAndTellOfOrdersLeftInFlight();
    EXPECT_EQ(noteStates(), std::vector<std::int64_t>{OrderNote::Unknown}) << "the recent one stays";
}

// The alert sends her to where she can see whether the orders were booked: the balance of the card an
// order was paid from, of its account, or of both when the orders were paid from each.
TEST_F(OrderNotesTest, TheAlertNamesTheBalanceToCheck) {
    const std::string fromCard = "BKTransferCardtoCardStepTwoService";
    const std::string fromAccount = "BKTransferToAnotherAccountStepTwoService";
    struct Case {
        std::vector<std::string> kinds;
        std::string check;
    };
    const std::vector<Case> cases = {
        {{fromCard}, "Check the card's balance before sending it again."},
        {{fromAccount}, "Check the account's balance before sending it again."},
        {{fromAccount, fromCard}, "Check the balances of the accounts and cards before sending it again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(*noteStore->managedObjectContext(), {OrderNote::kEntityName}));
        for (const auto& kind : c.kinds)
            ASSERT_TRUE(BKOrderNotes::noteOrderLeaving(kind, kRent, env.clock().wallNow()));
        const std::string told = relaunchAndTellOfOrdersLeftInFlight();
        EXPECT_TRUE(told.ends_with("\n" + c.check)) << told;
    }
}

// A note an earlier run left in flight is told once, at the first login, and then asks as an unknown one.
TEST_F(OrderNotesTest, AnOrderLeftInFlightIsToldOnceAndThenAsksFirst) {
    ASSERT_TRUE(BKOrderNotes::noteOrderLeaving("ProbeOrder", kRent, env.clock().wallNow()));
    ASSERT_TRUE(BKOrderNotes::noteOrderLeaving("ProbeOrder", {"j1", "1234-5678", ""},
                                               env.clock().wallNow().addingSeconds(120)));
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookForOrdersLeftInFlight();

    BKTellOrdersLeftInFlight();
    driver.advance(1);
    EXPECT_EQ(driver.answerAlert(),
              "An order of 5,000,000 to 0100987654002, sent at 09:41, was cut off when the app "
              "closed and may have been booked.\nAn order to 1234-5678, sent at 09:43, was cut "
              "off when the app closed and may have been booked.\nCheck the account's balance "
              "before sending it again.");
    EXPECT_EQ(noteStates(), (std::vector<std::int64_t>{OrderNote::Unknown, OrderNote::Unknown}));
    BKTellOrdersLeftInFlight();
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert());

    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
    driver.advance(1);
    EXPECT_EQ(driver.answerAlert(0),
              "An order like this one, sent at 09:41, may already have been booked. Send another?");
}

// The disk fills once the note is saved, before the answer: what becomes of the note cannot be written.
// It counts for the run all the same, and is written once there is room again.
struct OrderNotesFullDisk {
    testing_support::FullDisk disk; // made before the store is opened
};
class OrderNotesOnAFullDiskTest : public OrderNotesFullDisk, public OrderNotesTest {};

TEST_F(OrderNotesOnAFullDiskTest, ANoteTheDiskCannotUpdateCountsInMemoryAndIsWrittenWhenThereIsRoom) {
    const auto answerAt = platform::seconds(10);
    struct Case {
        const char* name;
        ScriptedReply reply;
        BKOrderOutcome outcome;
        // What the like order meets while the disk is full: her question, or no room for its own note.
        BKSendResult likeOrder;
        std::vector<std::int64_t> statesWithRoom;
    };
    const std::vector<Case> cases = {
        {"booked",
         ScriptedReply::silence().respondAt(answerAt, 200).dataAt(answerAt, "ord0|ok|").finishAt(answerAt),
         BKOrderOutcome::Booked,
         BKSendResult::NotRecorded,
         {}},
        {"booked, then dropped",
         ScriptedReply::silence().failAt(answerAt, connectionLost()),
         BKOrderOutcome::Unknown,
         BKSendResult::AwaitingAnswer,
         {OrderNote::Unknown}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(*noteStore->managedObjectContext(), {OrderNote::kEntityName}));
        network->expect(orderRequest(kRent), c.reply);
        auto screen = showScreen();
        auto order = ProbeOrder::create(kRent);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        disk.fill();
        driver.advance(10);
        EXPECT_EQ(order->orderOutcome(), c.outcome);
        driver.answerAlert();
        EXPECT_EQ(noteStates(), std::vector<std::int64_t>{OrderNote::InFlight}) << "the disk took nothing";

        auto again = ProbeOrder::create(kRent);
        EXPECT_EQ(showScreen()->sendCommand(*again), c.likeOrder);
        driver.advance(1);
        driver.answerAlert();

        disk.makeRoom();
        EXPECT_EQ(noteStates(), c.statesWithRoom);
    }
}

} // namespace
} // namespace order_notes_test
