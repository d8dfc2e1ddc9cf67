#include "tests/ui/ScreenTestSupport.h"

#include "tests/ui/ProbeOrder.h"

#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "core/BKServiceRegistry.h"
#include "core/BKStoreChange.h"
#include "core/model/OrderNote.h"
#include "core/model/VellumarModel.h"
#include "core/orders/BKOrder.h"
#include "core/orders/BKOrderNoteRow.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/UnicodeText.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreSyncCounts.h"
#include "platform/view/AlertQueue.h"
#include "testing/FullDisk.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/StoredAccounts.h"
#include "ui/BKMainViewController.h"
#include "ui/orders/BKOrderTelling.h"
#include "ui/orders/BKOrderTexts.h"

#include <chrono>
#include <cmath>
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
// Its amount grouped by thousands in Persian digits, as a Persian screen shows it.
const std::string kRentInPersianDigits = "\u06F5\u066C\u06F0\u06F0\u06F0\u066C\u06F0\u06F0\u06F0";
constexpr double kADay = 24 * 60 * 60;

// A screen that hears the words of its order's outcome, as an order's screen shows them.
class OrderWordsScreen : public ProbePlainScreen, public ProbeOrderDelegate {
public:
    void probeOrderSeccessWithString(ProbeOrder&, const std::string& text) override { heard.push_back(text); }
    std::vector<std::string> heard;
};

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
    std::vector<BKOrderState> noteStates() {
        std::vector<BKOrderState> states;
        for (const auto& note : notes())
            states.push_back(static_cast<BKOrderState>(note->integer(OrderNoteColumn::State)));
        return states;
    }
    void forgetNotes() {
        ASSERT_TRUE(BKOrderNotesTestPeer::deleteEveryNote(*noteStore->managedObjectContext()));
    }
    // Runs SQL on a connection of its own to the store file, as a damaged file or another process would.
    void executeOnStore(const std::string& sql) {
        sqlite3* db = nullptr;
        const auto path = env.dataFolder() / "Documents" / kVellumarStoreFileName;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // A note of an order of `parties` written as the client writes it before the order leaves, by
    // `kind`, sent `secondsAgo` by the wall clock.
    std::int64_t noteOrder(const BKOrderParties& parties, double secondsAgo = 0,
                           const std::string& kind = "ProbeOrder", bool fromCard = false) {
        const platform::Date now = env.clock().wallNow();
        env.clock().setWallDate(now.addingSeconds(-secondsAgo));
        const auto note = BKOrderNotesTestPeer::noteOrderLeaving(kind, parties, fromCard);
        env.clock().setWallDate(now);
        EXPECT_TRUE(note);
        return note.value_or(0);
    }
    // The next run's launch: what it finds in the store, and the alerts with which the main menu tells the
    // registered customer of what she has not seen (BKTellOrderOutcomes), which she reads and closes.
    std::vector<std::string> relaunchAndTell() {
        BKOrderNotes::resetShared();
        BKOrderNotes::shared().lookAtLaunch();
        BKTellOrderOutcomes();
        std::vector<std::string> told;
        while (driver.visibleAlert())
            told.push_back(driver.answerAlert());
        return told;
    }
    // An order of `parties` sent from a screen of its own, whose connection breaks once it has left; she
    // sees the alert saying so.
    void sendAnOrderWhoseOutcomeIsLost(const BKOrderParties& parties) {
        network->expect(orderRequest(parties), ScriptedReply::failureAfterSending(connectionLost()));
        auto screen = showScreen();
        auto order = ProbeOrder::create(parties);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        ASSERT_EQ(order->orderState(), BKOrderState::Unknown);
        driver.answerAlert();
    }
    // Sends `parties` from a fresh screen: whether it asks first (then her No) or goes (booked).
    bool likeOrderAsks(const BKOrderParties& parties) {
        auto screen = showScreen();
        auto order = ProbeOrder::create(parties);
        const std::size_t sent = network->requestBodies().size();
        network->expect(orderRequest(parties), ScriptedReply::ok("ord0|ok|"));
        const BKSendResult result = screen->sendCommand(*order);
        driver.advance(1);
        if (result == BKSendResult::AwaitingAnswer) {
            EXPECT_NE(driver.answerAlert(0).find(", sent at "), std::string::npos);
            EXPECT_EQ(network->requestBodies().size(), sent);
            EXPECT_TRUE(network->withdraw(orderRequest(parties)));
            return true;
        }
        EXPECT_EQ(result, BKSendResult::Sent);
        EXPECT_EQ(order->orderState(), BKOrderState::Booked);
        driver.advance(1);
        return false;
    }
};

// The note is written before the order leaves, so it is there while the order is in flight; its end
// stays on disk until she has seen it.
TEST_F(OrderNotesTest, TheNoteIsSavedBeforeTheOrderLeavesAndKeptUntilHerAlertWasSeen) {
    network->expect(orderRequest(kRent), ScriptedReply::silence());
    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
    const auto written = notes();
    ASSERT_EQ(written.size(), 1u);
    const auto note = BKOrderNote::of(*written[0]);
    EXPECT_EQ(note.kind, "ProbeOrder");
    EXPECT_EQ(note.parties, kRent);
    EXPECT_EQ(note.sentAt, env.clock().wallNow());
    EXPECT_EQ(note.sentOn, env.clock().deviceNow());
    EXPECT_EQ(note.state, BKOrderState::InFlight);
    driver.advance(150);
    EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::Unknown}) << "not seen yet";
    EXPECT_EQ(BKOrderNote::of(*notes()[0]).cause, BKOrderCause::NoAnswer);
    driver.advance(1);
    EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::UnknownSeen});
    EXPECT_EQ(driver.answerAlert(), BKOrderOutcomeUnknownText(BKOrderCause::NoAnswer, false));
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
    EXPECT_EQ(order->orderState(), BKOrderState::NotBooked);
    EXPECT_FALSE(screen->orderGate().hasSentOrder());

    testing_support::allowStoreWrites(storePath.string(), OrderNote::kEntityName);
    network->expect(orderRequest(kRent), ScriptedReply::ok("ord0|ok|"));
    auto again = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*again), BKSendResult::Sent);
    driver.advance(1);
    EXPECT_EQ(again->orderState(), BKOrderState::Booked);
    EXPECT_TRUE(notes().empty());
}

// After an unknown outcome, the same order from any screen asks first: No sends nothing, Yes sends it
// and, once it is booked, ends the earlier note.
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
    EXPECT_FALSE(screen->orderGate().hasSentOrder());
    EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::UnknownSeen});

    // The bank's inquiry named the earlier order's trace: the question names it too.
    screen->orderGate().setEarlierOrderTrace("700912");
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
    EXPECT_EQ(retry->orderState(), BKOrderState::Booked);
    EXPECT_TRUE(screen->orderGate().hasSentOrder());
    driver.advance(1);
    EXPECT_TRUE(notes().empty()) << "the earlier note ended with the booking, the new one once she saw it";
}

// Her Yes ends the earlier note only once the new order is booked, or once the new order's own note
// stands for it as perhaps booked: an order that cannot leave (no network, no room for its own note) or
// that the bank refuses keeps the earlier note, and the like order asks again.
TEST_F(OrderNotesTest, YesEndsTheEarlierNoteOnlyWhenTheNewOrderTakesItsPlace) {
    const auto storePath = (env.dataFolder() / "Documents" / kVellumarStoreFileName).string();
    struct Case {
        const char* name;
        std::function<void(bool broken)> setBroken;
        std::optional<ScriptedReply> reply;
        std::vector<BKOrderState> notesAfter;
    };
    const std::vector<Case> cases = {
        {"offline",
         [&](bool broken) {
             reachability->setFlags(broken ? std::nullopt
                                           : std::optional(platform::ReachabilityFlagReachable));
         },
         std::nullopt,
         {BKOrderState::UnknownSeen}},
        {"no room for the new note",
         [&](bool broken) {
             if (broken)
                 testing_support::refuseStoreWrites(storePath, OrderNote::kEntityName, "INSERT");
             else
                 testing_support::allowStoreWrites(storePath, OrderNote::kEntityName, "INSERT");
         },
         std::nullopt,
         {BKOrderState::UnknownSeen}},
        {"refused by the bank",
         [](bool) {},
         ScriptedReply::ok("ord1no.balance"),
         {BKOrderState::UnknownSeen}},
        {"lost again",
         [](bool) {},
         ScriptedReply::failureAfterSending(connectionLost()),
         {BKOrderState::UnknownSeen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
        const auto earlier = notes().at(0)->rowID();
        c.setBroken(true);
        if (c.reply)
            network->expect(orderRequest(kRent), *c.reply);
        auto screen = showScreen();
        auto order = ProbeOrder::create(kRent);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer);
        driver.advance(1);
        driver.answerAlert(1);
        while (driver.visibleAlert())
            driver.answerAlert();
        driver.advance(1);
        c.setBroken(false);
        EXPECT_EQ(noteStates(), c.notesAfter);
        EXPECT_EQ(notes().at(0)->rowID() == earlier, order->orderState() != BKOrderState::Unknown)
            << "a lost answer's own note takes the earlier one's place";
        EXPECT_TRUE(likeOrderAsks(kRent));
    }
}

// Only the same order asks; anything else goes at once.
TEST_F(OrderNotesTest, OnlyTheSameOrderAsks) {
    const std::vector<std::pair<const char*, BKOrderParties>> cases = {
        {"another amount", {kRent.source, kRent.destination, "5000001"}},
        {"another destination", {kRent.source, "0100987656014", kRent.amount}},
        {"another source", {"j3", kRent.destination, kRent.amount}},
    };
    for (const auto& [name, parties] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
        EXPECT_FALSE(likeOrderAsks(parties));
    }
}

// An amount is the same money however a command wrote it: grouped, in Persian digits or with a leading
// zero, an order meets its own earlier one and one of the bare digits, either way round.
TEST_F(OrderNotesTest, AnAmountMeetsAnEarlierOrderHoweverEitherWroteIt) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"grouped", "5,000,000"},
        {"grouped in Persian digits", kRentInPersianDigits},
        {"with a leading zero", "05000000"},
    };
    for (const auto& [name, amount] : cases) {
        const BKOrderParties written{kRent.source, kRent.destination, amount};
        const std::vector<std::pair<BKOrderParties, BKOrderParties>> roads = {
            {written, written}, {written, kRent}, {kRent, written}};
        for (const auto& [earlier, later] : roads) {
            SCOPED_TRACE(std::string(name) + ": " + earlier.amount + " then " + later.amount);
            ASSERT_NO_FATAL_FAILURE(forgetNotes());
            ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(earlier));
            EXPECT_TRUE(likeOrderAsks(later));
            EXPECT_FALSE(likeOrderAsks({kRent.source, kRent.destination, "5,000,001"}));
        }
    }
}

// A like order is the same money moved the same way, whichever command moves it: the own-account and the
// other-account transfer, each QR order and its ordinary command, with the parties as they name an
// account, a card or an IBAN however the command wrote them. Other orders are like only their own.
TEST_F(OrderNotesTest, ALikeOrderIsTheSameMoneyMovedTheSameWay) {
    ASSERT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
    ASSERT_TRUE(testing_support::storeAccount("0100123458012", "j2", "01"));
    const BKOrderSources sources(BKServiceRegistry::shared());
    const auto like = [&](const char* kind, BKOrderParties parties, bool fromCard = false) {
        return BKOrderLikeness::of(kind, parties, fromCard, sources);
    };
    const BKOrderParties rent{"j1", "0200001001009", "5000000"};
    const BKOrderParties rentByNumber{"0100123456000", "0200001001009", "5000000"};
    const auto ownTransfer = like("BKTransferToMyAccountService", rentByNumber);
    struct Case {
        const char* name;
        BKOrderLikeness other;
        bool alike;
    };
    const std::vector<Case> cases = {
        {"another account's transfer of the same money",
         like("BKTransferToAnotherAccountStepTwoService", rent), true},
        {"its QR order", like("BKQRCodeTransferToAnotherAccountStepTwoService", rent), true},
        {"a signed transfer", like("BKDigitalSignatureFundTransferStep2Service", rent), true},
        {"a multi-signatory transfer", like("BKDigaranEmzaDigitalStep2Service", rent), true},
        {"the amount grouped in Persian digits",
         like("BKTransferToAnotherAccountStepTwoService", {"j1", "0200001001009", kRentInPersianDigits}),
         true},
        {"an IBAN transfer to the same number", like("BKTransferPayaStepTwoService", rent), false},
        {"the same transfer from the dollar account",
         like("BKTransferToAnotherAccountStepTwoService", {"j2", "0200001001009", "5000000"}), false},
        {"another amount",
         like("BKTransferToAnotherAccountStepTwoService", {"j1", "0200001001009", "5000001"}), false},
        {"a loan paid from the same account", like("BKFacilitiesBankPaymentStepTwoService", rent), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ownTransfer.isLike(c.other), c.alike) << c.name;
        EXPECT_EQ(c.other.isLike(ownTransfer), c.alike) << c.name;
    }
    EXPECT_TRUE(
        like("BKTransferPayaStepTwoService", {"j1", "IR07 0900 0000 0000 0012 3456 78", "9"})
            .isLike(like("BKQRCodeTransferPayaStepTwoService", {"j1", "070900000000000012345678", "9"})))
        << "an IBAN with or without its IR and blanks";
    EXPECT_TRUE(like("BKFacilitiesPaymentStepTwoService", {"j1", "070900000000000012345678", "9"})
                    .isLike(like("BKTransferPayaStepTwoService", {"j1", "IR070900000000000012345678", "9"})))
        << "another bank's loan paid to its IBAN, and a transfer to the IBAN";
    EXPECT_TRUE(like("BKTransferCardtoCardStepTwoService", {"9955001", "6037-9911-2233-4455", "9"}, true)
                    .isLike(like("BKQRCodeTransferCardtoCardStepTwoService",
                                 {"9955001", "6037991122334455", "9"}, true)))
        << "a card with or without its dashes";
    EXPECT_TRUE(ownTransfer.isLike(
        BKOrderLikeness::ofNoted("BKTransferToAnotherAccountStepTwoService", rent, "", sources)))
        << "a note of an older client, which kept no currency";

    // The ways are the ones the likeness is handed.
    struct OneWayForAll final : BKMoneyWays {
        BKMoneyWay moneyWayOf(std::string_view) const override { return BKMoneyWay::AccountToAccount; }
    } oneWayForAll;
    const BKOrderSources oneWay(oneWayForAll);
    EXPECT_TRUE(
        BKOrderLikeness::of("ProbeOrder", rent, false, oneWay)
            .isLike(BKOrderLikeness::of("BKFacilitiesBankPaymentStepTwoService", rent, false, oneWay)));
}

// A thousand notes an earlier version left in flight, without their customer or the device's time, some
// amounts grouped: after the launch a like order finds the note of its own money among them however the
// note wrote it, and none of other money. A note of money to a mobile number, which named only the
// number, is found by its source and amount whatever account the new order goes to.
TEST_F(OrderNotesTest, AmongAThousandNotesOfAnEarlierVersionALikeOrderFindsItsOwnMoney) {
    ASSERT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
    executeOnStore(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
        "INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state) SELECT "
        "'BKTransferToAnotherAccountStepTwoService', 'j1', '0100987654002', CASE i % 2 WHEN 0 THEN "
        "printf('%,d', i * 1000) ELSE i * 1000 END, 1723369260, 0 FROM n");
    executeOnStore("INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state) VALUES "
                   "('BKTransferToMobileStepTwoService', 'j1', '989351110002', '7000000', 1723369260, 0)");
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookAtLaunch();
    ASSERT_EQ(notes().size(), 1000u);

    const std::string transfer = "BKTransferToAnotherAccountStepTwoService";
    struct Case {
        const char* name;
        std::string kind;
        BKOrderParties parties;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"its own money, noted grouped", transfer, {"j1", "0100987654002", "500000"}, true},
        {"its own money, noted bare", transfer, {"j1", "0100987654002", "501000"}, true},
        {"the same money from her own-account transfer",
         "BKTransferToMyAccountService",
         {"0100123456000", "0100987654002", "500,000"},
         true},
        {"an amount no note holds", transfer, {"j1", "0100987654002", "1000000"}, false},
        {"another destination", transfer, {"j1", "0100987656014", "500000"}, false},
        {"another source", transfer, {"j3", "0100987654002", "500000"}, false},
        {"the mobile note's money to one account", transfer, {"j1", "0100987654002", "7000000"}, true},
        {"the mobile note's money to another", transfer, {"j1", "6100555001006", "7000000"}, true},
        {"the mobile note's money to his number",
         "BKTransferToMobileStepTwoService",
         {"j1", "6100555001006/989351110002", "7,000,000", BKOrderNaming::MobileNumber},
         true},
        {"the mobile note's amount to a card",
         "BKTransferFromAccountToCardStepTwoService",
         {"j1", "6037991122334455", "7000000"},
         false},
    };
    for (const auto& c : cases) {
        const auto order = BKOrder::create(c.kind, false, BKServiceRegistry::shared());
        EXPECT_EQ(order->likeEarlierOrder(c.parties).has_value(), c.asks) << c.name;
    }
}

// A note's age is the device's own time since the order left, whatever the wall clock said then or
// says now: a like order asks for a day of it, and a launch deletes a seen note only past that day.
TEST_F(OrderNotesTest, ALikeOrderAsksForADayOfTheDevicesTimeWhateverTheWallClockDid) {
    const platform::Date right = env.clock().wallNow();
    const platform::Date year2000 = platform::dateFromGregorianComponents({2000, 1, 1, 0, 0, 0});
    struct Case {
        const char* name;
        // The wall clock when the order leaves, and later.
        platform::Date atSend;
        platform::Date after;
    };
    const std::vector<Case> cases = {
        {"two days behind at the send, then set right", right.addingSeconds(-2 * kADay), right},
        {"reset to 2000-01-01, then set right", year2000, right},
        {"ahead at the send, then set right", right.addingSeconds(3 * kADay), right},
        {"right at the send, then set back", right, right.addingSeconds(-kADay)},
        {"right at the send, then set forward", right, right.addingSeconds(30 * kADay)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        env.clock().setWallDate(c.atSend);
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
        env.clock().setWallDate(c.after);
        driver.advance(60);
        EXPECT_TRUE(likeOrderAsks(kRent)) << "a minute later";
        relaunchAndTell();
        EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::UnknownSeen}) << "a launch keeps it";
        driver.advance(kADay - 120);
        EXPECT_TRUE(likeOrderAsks(kRent)) << "within the day";
        driver.advance(120);
        EXPECT_FALSE(likeOrderAsks(kRent)) << "a day of the device's time later";
        relaunchAndTell();
        EXPECT_TRUE(notes().empty()) << "a launch past the day deletes the seen note";
    }
}

// Across a restart of the device the time between is unknown: the note stays young until the device has
// run a day since it started again.
TEST_F(OrderNotesTest, AfterTheDeviceStartedAgainANoteIsYoungForADayOfItsRunning) {
    ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
    driver.advance(kADay * 3);
    env.clock().restartDevice();
    env.clock().setWallDate(platform::dateFromGregorianComponents({2000, 1, 1, 0, 0, 0}));
    relaunchAndTell();
    EXPECT_TRUE(likeOrderAsks(kRent));
    driver.advance(kADay);
    EXPECT_FALSE(likeOrderAsks(kRent));
}

// Notes whose device time cannot be read, on a device up for 25 hours: an older client's (it kept none),
// damaged ones, and ones whose device could not name its start. Each, a minute or 23 hours old by the wall
// clock, asks before a like order at the next launch. An older client's note and a damaged one count from
// that launch, a day of the device's time; one of an unnamed start by the wall clock, as older clients
// aged notes.
TEST_F(OrderNotesTest, ANoteWhoseDeviceTimeCannotBeReadAsksUntilADayHasPassed) {
    driver.advance(25 * 60 * 60);
    const auto sinceStart = [&](double secondsAgo) {
        const auto now = env.clock().deviceNow();
        return std::to_string(std::chrono::duration<double>(now.sinceStart).count() - secondsAgo);
    };
    struct Case {
        const char* name;
        // The device's time the row holds, as SQL values, given how long ago it left.
        std::function<std::string(double)> deviceTime;
        // Whether a day of the wall clock alone ages it.
        bool byTheWall;
    };
    const std::vector<Case> cases = {
        {"an older client's row", [](double) { return std::string("'', 0"); }, false},
        {"a negative time", [](double) { return std::string("'x', -5"); }, false},
        {"an infinite time", [](double) { return std::string("'x', 9e999"); }, false},
        {"a time beyond any clock, of this start",
         [&](double) { return "'" + env.clock().deviceNow().start + "', 1e300"; }, true},
        {"an unnamed start", [&](double ago) { return "'', " + sinceStart(ago); }, true},
    };
    for (const auto& c : cases) {
        for (const double age : {60.0, 23 * 60 * 60.0}) {
            for (const bool wallOnly : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (age > 60 ? ", 23 hours old" : ", a minute old") +
                             (wallOnly ? ", then a day of the wall clock" : ", then a day of the device's"));
                ASSERT_NO_FATAL_FAILURE(forgetNotes());
                const platform::Date wallAtStart = env.clock().wallNow();
                executeOnStore("INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, "
                               "cause, customer, devicestart, sincestart) VALUES ('ProbeOrder', 'j1', "
                               "'0100987654002', '5000000', " +
                               std::to_string(wallAtStart.secondsSince1970 - age) + ", 1, 4, '" + kMobile +
                               "', " + c.deviceTime(age) + ")");
                relaunchAndTell();
                EXPECT_TRUE(likeOrderAsks(kRent)) << "at the launch";
                if (wallOnly) {
                    env.clock().setWallDate(wallAtStart.addingSeconds(kADay));
                    EXPECT_EQ(likeOrderAsks(kRent), !c.byTheWall) << "a day later by the wall clock";
                    env.clock().setWallDate(wallAtStart);
                } else {
                    driver.advance(kADay);
                    EXPECT_FALSE(likeOrderAsks(kRent)) << "a day of the device's time later";
                }
            }
        }
    }
}

// The young-or-old rule on its own, as notes read back from a file hold it.
TEST_F(OrderNotesTest, ANotesAgeCountsTheDevicesOwnTimeAndTheWallClockWhereThatCannotTell) {
    const auto hours = [](double h) { return platform::seconds(h * 3600); };
    // Now: 25 hours after the device started, and a wall clock that says so.
    const platform::DeviceMoment now{"boot-b", hours(25)};
    const platform::Date wallNow{1'723'369'260};
    const auto wallAgo = [&](double h) { return wallNow.addingSeconds(-h * 3600); };
    struct Case {
        const char* name;
        std::optional<platform::DeviceMoment> sentOn;
        platform::Date sentAt;
        platform::DeviceMoment now;
        bool young;
    };
    const std::vector<Case> cases = {
        {"an hour later", platform::DeviceMoment{"boot-b", hours(24)}, wallAgo(1), now, true},
        {"a day later", platform::DeviceMoment{"boot-b", hours(1)}, wallAgo(24), now, false},
        {"a day later, the wall clock set back", platform::DeviceMoment{"boot-b", hours(1)}, wallAgo(-48),
         now, false},
        {"before the start, an hour up",
         platform::DeviceMoment{"boot-a", hours(500)},
         wallAgo(90),
         {"boot-b", hours(1)},
         true},
        {"before the start, a day up",
         platform::DeviceMoment{"boot-a", hours(1)},
         wallAgo(1),
         {"boot-b", hours(24)},
         false},
        // The device could not name its start when the order left, or cannot now: the wall clock tells.
        {"unknown start then, a minute by the wall", platform::DeviceMoment{"", hours(1)}, wallAgo(1.0 / 60),
         now, true},
        {"unknown start then, 23 hours by the wall", platform::DeviceMoment{"", hours(24.9)}, wallAgo(23),
         now, true},
        {"unknown start then, a day by the wall", platform::DeviceMoment{"", hours(24.9)}, wallAgo(24), now,
         false},
        {"unknown start now, 23 hours by the wall",
         platform::DeviceMoment{"boot-b", hours(2)},
         wallAgo(23),
         {"", hours(25)},
         true},
        {"unknown start now, a day by the wall",
         platform::DeviceMoment{"boot-b", hours(24.9)},
         wallAgo(24),
         {"", hours(25)},
         false},
        // A damaged or missing device time: the wall clock.
        {"later than now in the same start, a minute by the wall",
         platform::DeviceMoment{"boot-b", hours(90)}, wallAgo(0.02), now, true},
        {"later than now in the same start, a day by the wall", platform::DeviceMoment{"boot-b", hours(90)},
         wallAgo(24), now, false},
        {"no device time, 23 hours by the wall", std::nullopt, wallAgo(23), now, true},
        {"no device time, a day by the wall", std::nullopt, wallAgo(24), now, false},
        // Neither clock tells: the least time the device's clock allows.
        {"unknown start, wall behind, a day up since", platform::DeviceMoment{"", hours(1)}, wallAgo(-5), now,
         false},
        {"unknown start, wall behind, an hour up since", platform::DeviceMoment{"", hours(24)}, wallAgo(-5),
         now, true},
        {"unknown start, wall no number", platform::DeviceMoment{"", hours(24)}, platform::Date{std::nan("")},
         now, true},
        {"no device time, wall behind", std::nullopt, wallAgo(-5), now, true},
    };
    for (const auto& c : cases) {
        BKOrderNote note;
        note.sentOn = c.sentOn;
        note.sentAt = c.sentAt;
        EXPECT_EQ(BKIsOrderNoteYoung(note, c.now, wallNow), c.young) << c.name;
    }
}

// The customer's words for an order: a charge code by its operator and amount, a bill by its bill ID,
// money to a mobile number's owner by the number rather than the account it was booked to, and the day
// of an order sent before today, as receipts write it (the Persian calendar).
TEST_F(OrderNotesTest, AnOrderIsNamedAsSheKnowsIt) {
    const BKOrderParties chargeCode{"6045551234567890", "0", "20000", BKOrderNaming::ChargeCode};
    const BKOrderParties bill{"0100123456000", "3366110015/4500012", "", BKOrderNaming::Bill};
    const BKOrderParties toHisNumber{"j1", "6100555001006/989351110002", "5000000",
                                     BKOrderNaming::MobileNumber};
    struct Case {
        BKOrderParties parties;
        double secondsAgo;
        int language;
        // How the text begins.
        std::string told;
    };
    const std::vector<Case> cases = {
        {chargeCode, 0, 1, "A charge code of MCI for 20,000 Rial, sent at 09:41, was cut off"},
        {bill, 0, 1, "The payment of bill 3366110015, sent at 09:41, was cut off"},
        {toHisNumber, 0, 1, "An order of 5,000,000 Rial to 989351110002, sent at 09:41, was cut off"},
        {kRent, kADay, 1, "An order of 5,000,000 Rial to 0100987654002, sent at 09:41 on 1403/05/20, was"},
        {kRent, kADay, 0,
         "دستوری به مبلغ 5,000,000 ریال به 0100987654002 که ساعت 09:41 روز 1403/05/20 ارسال"},
        {chargeCode, 0, 0, "کد شارژ همراه اول به مبلغ 20,000 ریال که ساعت 09:41 ارسال شد"},
        {bill, kADay, 0, "پرداخت قبض با شناسهٔ 3366110015 که ساعت 09:41 روز 1403/05/20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        BKUtility::sharedUtility().setLanguage(c.language);
        noteOrder(c.parties, c.secondsAgo);
        const auto told = relaunchAndTell();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind(c.told, 0), 0u) << told[0];
    }
}

// Each way an order ends is told in its own words: booked under its trace, refused in the bank's words,
// refused because her login had expired, never reached the bank, and each reason it may have been booked.
TEST_F(OrderNotesTest, EachEndIsToldInItsOwnWords) {
    struct Case {
        BKOrderState state;
        BKOrderCause cause;
        const char* trace;
        const char* refusal;
        std::string told;
    };
    const std::string order = "An order of 5,000,000 Rial to 0100987654002, sent at 09:41, ";
    const std::string check = "\nCheck the account's balance before sending it again.";
    const std::vector<Case> cases = {
        {BKOrderState::Booked, BKOrderCause::None, "700912", "",
         order + "was booked under trace number 700912."},
        {BKOrderState::Booked, BKOrderCause::None, "", "", order + "was booked."},
        {BKOrderState::NotBooked, BKOrderCause::BankRefused, "", "Not enough balance.",
         order + "was not booked. The bank answered: Not enough balance."},
        {BKOrderState::NotBooked, BKOrderCause::LoginExpired, "", "",
         order + "was not booked: your login had expired."},
        {BKOrderState::NotBooked, BKOrderCause::NeverReached, "", "",
         order + "did not reach the bank and was not booked."},
        {BKOrderState::Unknown, BKOrderCause::ConnectionBroke, "", "",
         order + "may have been booked: the bank's answer never reached the app." + check},
        {BKOrderState::Unknown, BKOrderCause::NoAnswer, "", "",
         order + "may have been booked: the bank's answer never reached the app." + check},
        {BKOrderState::Unknown, BKOrderCause::UnreadableAnswer, "", "",
         order + "may have been booked: an answer came that could not be read." + check},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        const auto note = noteOrder(kRent);
        BKOrderNotesTestPeer::settle(note, c.state, c.cause, c.trace, c.refusal);
        EXPECT_EQ(relaunchAndTell(), std::vector<std::string>{c.told});
        EXPECT_EQ(relaunchAndTell(), std::vector<std::string>{}) << "told once";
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
    executeOnStore("UPDATE \"OrderNote\" SET state = 77, cause = -3 WHERE destination = '0100987654002' AND "
                   "amount = '3'");

    const auto syncsBefore = platform::storeSyncCounts();
    const auto told = relaunchAndTell();
    const auto syncs = platform::storeSyncCounts();
    EXPECT_EQ(
        syncs.onMainThread + syncs.onOtherThreads - syncsBefore.onMainThread - syncsBefore.onOtherThreads, 2u)
        << "one write marks them all at launch, one once she has seen them";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_LT(told[0].size(), 1000u) << told[0];
    EXPECT_TRUE(platform::isWellFormedUtf8(told[0]));
    EXPECT_NE(told[0].find("\n5001 more orders were cut off the same way.\n"), std::string::npos) << told[0];
    // Days are written as receipts write them, in the Persian calendar: its first day and the last of the
    // Gregorian 9999 stand for times out of range.
    EXPECT_NE(told[0].find("00:00 on 0001/01/01,"), std::string::npos)
        << "an infinitely early time as the first day: " << told[0];
    EXPECT_NE(told[0].find("7777\xE2\x80\xA6"), std::string::npos) << "a long destination is cut";

    EXPECT_EQ(noteStates(), std::vector<BKOrderState>(5004, BKOrderState::UnknownSeen));
    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    EXPECT_EQ(screen->sendCommand(*order), BKSendResult::AwaitingAnswer)
        << "a note with no time of the device's is young";
    driver.advance(1);
    const auto question = driver.answerAlert(0);
    EXPECT_NE(question.find("23:59 on 9378/10/12"), std::string::npos) << question;
}

// Thousands of outcomes an earlier run left unseen, among them refusals as long as a gateway's page, with
// broken bytes, direction overrides and control characters: the main menu reads the store once, tells
// them in three alerts (booked, not booked, perhaps booked) that name the first three each and count the
// rest, in short, mended words, and marks them seen without reading it again.
TEST_F(OrderNotesTest, ManyOutcomesAreToldInAFewShortAlertsFromOneRead) {
    const std::string columns =
        "INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, "
        "cause, trace, refusal, customer) ";
    const std::string page = "char(8238, 10, 7) || CAST(X'FF' AS TEXT) || 'w.code01' || "
                             "printf('%.*c', 1048576, 'x')";
    executeOnStore("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) " +
                   columns + "SELECT 'ProbeOrder', 'j1', '0100987654002', i, 1723369260, 3 + i % 3, " +
                   "CASE i % 3 WHEN 1 THEN 1 WHEN 2 THEN 4 ELSE 0 END, '7001', " + "CASE WHEN i = 1 THEN " +
                   page + " WHEN i % 3 = 1 THEN 'Not enough balance.' ELSE '' END, '" + kMobile + "' FROM n");
    // i % 3: 0 booked, 1 refused (the first in a page's words), 2 (state 5, read as perhaps booked) unknown.
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookAtLaunch();

    const auto readsBefore = platform::storeReadCounts();
    auto menu = platform::ViewController::make<BKMainViewController>();
    menu->setDoNotUpdateAccInBackground(true);
    driver.showScreen(menu);
    driver.advance(1);
    std::vector<std::string> told;
    while (driver.visibleAlert())
        told.push_back(driver.answerAlert());
    EXPECT_EQ(platform::storeReadCounts().onMainThread - readsBefore.onMainThread, 1u)
        << "one read of the notes, none to mark them seen";
    ASSERT_EQ(told.size(), 3u);
    for (const auto& message : told) {
        EXPECT_LT(message.size(), 2000u) << message.substr(0, 300);
        EXPECT_TRUE(platform::isWellFormedUtf8(message));
        EXPECT_EQ(message.find("\xE2\x80\xAE"), std::string::npos) << "no direction override";
        EXPECT_EQ(message.find('\a'), std::string::npos) << "no control character";
    }
    EXPECT_NE(told[0].find("\n1663 more orders were booked too."), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("\xEF\xBF\xBDw.code01" + std::string(51, 'x') + "\xE2\x80\xA6"), std::string::npos)
        << "sixty characters of the bank's words in a list: " << told[1];
    EXPECT_NE(told[1].find("\n1664 more orders were not booked either."), std::string::npos) << told[1];
    EXPECT_NE(told[2].find("\n1664 more orders may have been booked too.\n"), std::string::npos) << told[2];
    EXPECT_EQ(noteStates(), std::vector<BKOrderState>(1667, BKOrderState::UnknownSeen));
}

// A note written before notes carried their customer is the registered customer's: the launch gives it her
// number, so that her registering again keeps it and another customer's registration deletes it unseen by
// him.
TEST_F(OrderNotesTest, ANoteWithoutItsCustomerIsTheRegisteredCustomers) {
    for (const bool sameCustomer : {true, false}) {
        SCOPED_TRACE(sameCustomer ? "she registers again" : "another customer registers");
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        executeOnStore("INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state) VALUES "
                       "('ProbeOrder', 'j1', '0100987654002', '5000000', 1723369260, 0)");
        BKOrderNotes::resetShared();
        BKOrderNotes::shared().lookAtLaunch();
        const std::string registering = sameCustomer ? kMobile : "989120000077";
        BKUtility::sharedUtility().setMobileNumber(registering);
        BKOrderNotes::shared().keepOnlyNotesOf(registering);
        EXPECT_EQ(BKOrderNotes::shared().takeOutcomesToTell().size(), sameCustomer ? 1u : 0u);
        EXPECT_EQ(notes().size(), sameCustomer ? 1u : 0u);
        BKUtility::sharedUtility().setMobileNumber(kMobile);
    }
}

// The alert sends her to where she can see whether the orders were booked: the balance of the one account
// or card they were paid from, the balances of several, or both kinds. One account is one however the
// orders named it (its code or its number).
TEST_F(OrderNotesTest, TheAlertNamesTheBalanceToCheck) {
    ASSERT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
    struct Source {
        const char* source;
        bool fromCard;
    };
    const Source account{"j1", false};
    const Source sameAccount{"0100123456000", false};
    const Source otherAccount{"j2", false};
    const Source card{"6037991234567890", true};
    const Source otherCard{"6219861234567890", true};
    struct Case {
        std::vector<Source> sources;
        std::string check;
    };
    const std::vector<Case> cases = {
        {{card}, "Check the card's balance before sending it again."},
        {{account}, "Check the account's balance before sending it again."},
        {{account, sameAccount}, "Check the account's balance before sending any of them again."},
        {{account, otherAccount}, "Check the accounts' balances before sending any of them again."},
        {{card, card}, "Check the card's balance before sending any of them again."},
        {{card, otherCard}, "Check the cards' balances before sending any of them again."},
        {{account, card},
         "Check the account's balance and the card's balance before sending any of them again."},
        {{account, otherAccount, card, otherCard},
         "Check the accounts' balances and the cards' balances before sending any of them again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        for (const auto& source : c.sources)
            noteOrder({source.source, "0100987654002", "5000000"}, 0, "ProbeOrder", source.fromCard);
        const auto told = relaunchAndTell();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].ends_with("\n" + c.check)) << told[0];
    }
    BKUtility::sharedUtility().setLanguage(0);
    ASSERT_NO_FATAL_FAILURE(forgetNotes());
    noteOrder(kRent);
    noteOrder({"6037991234567890", "0100987654002", "100"}, 0, "ProbeOrder", true);
    noteOrder({"6219861234567890", "0100987654002", "100"}, 0, "ProbeOrder", true);
    const auto told = relaunchAndTell();
    BKUtility::sharedUtility().setLanguage(1);
    ASSERT_EQ(told.size(), 1u);
    const std::string check = std::string("\nپیش از ارسال دوباره، ") +
                              "موجودی حساب و موجودی کارت‌ها" + " را بررسی کنید.";
    EXPECT_TRUE(told[0].ends_with(check)) << told[0];
}

// The bank's words refusing an order after 100,000 line ends: her screen shows them, after one empty line,
// and the note keeps them for the main menu to tell.
TEST_F(OrderNotesTest, TheBanksWordsAfterARunOfLineEndsAreShownAndKept) {
    network->expect(orderRequest(kRent),
                    ScriptedReply::ok("ord1" + std::string(100000, '\n') + "Not enough."));
    auto screen = platform::ViewController::make<OrderWordsScreen>();
    driver.showScreen(screen);
    auto order = ProbeOrder::create(kRent);
    ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
    driver.runUntilIdle();
    ASSERT_EQ(order->orderState(), BKOrderState::NotBooked);
    EXPECT_EQ(screen->heard, std::vector<std::string>{"\nNot enough."});
    const auto note = BKOrderNotes::shared().note(*order->order()->note());
    ASSERT_TRUE(note);
    EXPECT_EQ(note->refusal, "Not enough.");
}

// The count of the orders an alert does not name agrees with its number: in English one more order is
// counted in the singular, in Persian, whose words do not change with the count, as several are.
TEST_F(OrderNotesTest, TheOrdersCountedAfterTheNamedOnesAgreeWithTheirNumber) {
    constexpr auto booked = BKOrderState::Booked;
    constexpr auto refused = BKOrderState::NotBooked;
    constexpr auto lost = BKOrderState::Unknown;
    constexpr auto cutOff = BKOrderState::InFlight; // left so, and marked at the launch
    struct Case {
        BKOrderState state;
        bool persian;
        // How many orders the alert counts after the three it names.
        int more;
        std::string counted;
    };
    const std::vector<Case> cases = {
        {booked, false, 1, "\n1 more order was booked too."},
        {booked, false, 2, "\n2 more orders were booked too."},
        {booked, true, 1, "\n1 دستور دیگر نیز ثبت شد."},
        {refused, false, 1, "\n1 more order was not booked either."},
        {refused, false, 2, "\n2 more orders were not booked either."},
        {refused, true, 1, "\n1 دستور دیگر نیز ثبت نشد."},
        {lost, false, 1, "\n1 more order may have been booked too.\n"},
        {lost, false, 2, "\n2 more orders may have been booked too.\n"},
        {lost, true, 1, "\n1 دستور دیگر نیز ممکن است ثبت شده باشد.\n"},
        {cutOff, false, 1, "\n1 more order was cut off the same way.\n"},
        {cutOff, false, 2, "\n2 more orders were cut off the same way.\n"},
        {cutOff, true, 1,
         "\n1 دستور دیگر نیز به همین شکل نیمه‌کاره ماند.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        for (int order = 0; order < 3 + c.more; ++order) {
            const auto note = noteOrder(kRent);
            if (c.state != cutOff)
                BKOrderNotesTestPeer::settle(note, c.state,
                                             c.state == refused ? BKOrderCause::BankRefused
                                             : c.state == lost  ? BKOrderCause::ConnectionBroke
                                                                : BKOrderCause::None,
                                             "7001", "No.");
        }
        BKOrderNotes::resetShared();
        BKOrderNotes::shared().lookAtLaunch();
        BKUtility::sharedUtility().setLanguage(c.persian ? 0 : 1);
        const auto notes = BKOrderNotes::shared().takeOutcomesToTell();
        const std::string told = c.state == booked || c.state == refused ? BKOrderEndsText(notes)
                                                                         : BKOrdersPerhapsBookedText(notes);
        BKUtility::sharedUtility().setLanguage(1);
        EXPECT_NE(told.find(c.counted), std::string::npos) << told;
    }
}

// A note an earlier run left in flight is told once, at the first login, and then asks as an unknown one.
TEST_F(OrderNotesTest, AnOrderLeftInFlightIsToldOnceAndThenAsksFirst) {
    noteOrder(kRent);
    noteOrder({"j1", "1234-5678", ""}, -120);
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookAtLaunch();
    EXPECT_EQ(noteStates(), (std::vector<BKOrderState>{BKOrderState::Unknown, BKOrderState::Unknown}));

    auto menu = platform::ViewController::make<BKMainViewController>();
    menu->setDoNotUpdateAccInBackground(true);
    driver.showScreen(menu);
    driver.advance(1);
    EXPECT_EQ(driver.answerAlert(),
              "An order of 5,000,000 Rial to 0100987654002, sent at 09:41, was cut off when the app "
              "closed and may have been booked.\nAn order to 1234-5678, sent at 09:43, was cut "
              "off when the app closed and may have been booked.\nCheck the account's balance "
              "before sending any of them again.");
    EXPECT_EQ(noteStates(),
              (std::vector<BKOrderState>{BKOrderState::UnknownSeen, BKOrderState::UnknownSeen}));
    menu->viewDidAppear(false);
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert()) << "told once";
    EXPECT_TRUE(likeOrderAsks(kRent));
}

// Every write of a note stores each column as the run knows the note, whichever wrote it last: the insert
// before the order leaves, the updates of some columns (an outcome, the launch's marks, her having seen it)
// and the whole row her new number writes. A file read afresh holds, column by column, what the run
// counts, and reads back as the same note.
TEST_F(OrderNotesTest, EveryWriteOfANoteStoresEachColumnAsTheRunKnowsIt) {
    std::vector<std::int64_t> ids;
    const auto fileHoldsWhatTheRunKnows = [&](const char* step) {
        SCOPED_TRACE(step);
        const auto fresh = platform::ManagedObjectContext::create(noteStore->persistentStoreCoordinator());
        platform::Error error;
        const auto rows = fresh->executeFetchRequest({OrderNote::kEntityName, {}, {}, 0}, &error);
        ASSERT_EQ(rows.size(), ids.size()) << error.description;
        for (const auto& object : rows) {
            const auto row = std::dynamic_pointer_cast<OrderNote>(object);
            ASSERT_TRUE(row);
            const auto known = BKOrderNotes::shared().note(row->rowID().value_or(0));
            ASSERT_TRUE(known);
            for (std::size_t column = 0; column < kOrderNoteColumnCount; ++column) {
                const auto which = static_cast<OrderNoteColumn>(column);
                EXPECT_TRUE(row->value(which) == BKOrderNoteStoredValue(*known, which))
                    << OrderNote::nameOf(which);
            }
            EXPECT_TRUE(BKOrderNote::of(*row) == *known);
        }
    };
    ids.push_back(noteOrder(kRent));
    ids.push_back(noteOrder({"6037991234567890", "1234567/8901", "", BKOrderNaming::Bill}, 0,
                            "BKBillPaymentService", true));
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("inserted"));

    BKOrderNotesTestPeer::settle(ids[0], BKOrderState::NotBooked, BKOrderCause::BankRefused, "7001",
                                 "Not enough balance.");
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("settled"));

    // The second is left in flight by this run, without the device's time an older client did not keep.
    executeOnStore("UPDATE \"OrderNote\" SET devicestart = NULL, sincestart = NULL WHERE state = 0");
    driver.advance(5);
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookAtLaunch();
    ASSERT_TRUE(BKOrderNotes::shared().note(ids[1]));
    ASSERT_EQ(BKOrderNotes::shared().note(ids[1])->state, BKOrderState::Unknown);
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("marked at the launch"));

    BKOrderNotesTestPeer::markSeen({ids[1]});
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("seen"));

    BKOrderNotes::shared().moveNotesOfCustomer(kMobile, "989120000077");
    platform::Error error;
    ASSERT_TRUE(noteStore->managedObjectContext()->save(&error)) << error.description;
    ASSERT_EQ(BKOrderNotes::shared().note(ids[1])->customer, "989120000077");
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("moved to her new number"));
}

// The disk fills once the note is saved, before the answer: what becomes of the note cannot be written.
// It counts for the run all the same, it is never dropped however often she tries again meanwhile, and
// it is written once there is room.
struct OrderNotesFullDisk {
    testing_support::FullDisk disk; // made before the store is opened
};
class OrderNotesOnAFullDiskTest : public OrderNotesFullDisk, public OrderNotesTest {};

TEST_F(OrderNotesOnAFullDiskTest, ANoteTheDiskCannotUpdateCountsInMemoryAndLandsWhenThereIsRoom) {
    const auto answerAt = platform::seconds(10);
    struct Case {
        const char* name;
        ScriptedReply reply;
        BKOrderState outcome;
        std::vector<BKOrderState> statesWithRoom;
    };
    const std::vector<Case> cases = {
        {"booked",
         ScriptedReply::silence().respondAt(answerAt, 200).dataAt(answerAt, "ord0|ok|").finishAt(answerAt),
         BKOrderState::Booked,
         {}},
        {"booked, then dropped", ScriptedReply::silence().failAt(answerAt, connectionLost()),
         BKOrderState::Unknown, std::vector<BKOrderState>{BKOrderState::UnknownSeen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        network->expect(orderRequest(kRent), c.reply);
        auto screen = showScreen();
        auto order = ProbeOrder::create(kRent);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        disk.fill();
        driver.advance(10);
        EXPECT_EQ(order->orderState(), c.outcome);
        while (driver.visibleAlert())
            driver.answerAlert();
        EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::InFlight}) << "the disk took nothing";

        // Like orders, tried far more often than the writer tries a row it may drop: none leaves.
        for (int attempt = 0; attempt < 20; ++attempt) {
            auto again = ProbeOrder::create(kRent);
            const BKSendResult result = showScreen()->sendCommand(*again);
            EXPECT_TRUE(result == BKSendResult::NotRecorded || result == BKSendResult::AwaitingAnswer);
            driver.advance(1);
            while (driver.visibleAlert())
                driver.answerAlert(0);
        }

        disk.makeRoom();
        EXPECT_EQ(noteStates(), c.statesWithRoom);
        relaunchAndTell();
        EXPECT_EQ(noteStates(), c.statesWithRoom) << "the next run finds what she has seen";
    }
}

} // namespace
} // namespace order_notes_test
