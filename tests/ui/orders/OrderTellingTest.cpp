// How the customer is told of her orders' outcomes: each order named as she knows it, each end in its own
// words, many outcomes in a few short alerts, the balance to check, and the bank's words kept.
#include "tests/ui/orders/OrderNotesFixture.h"

#include "core/orders/BKOrder.h"
#include "platform/foundation/UnicodeText.h"
#include "platform/store/StoreSyncCounts.h"
#include "testing/StoredAccounts.h"
#include "ui/BKMainViewController.h"
#include "ui/orders/BKOrderTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace order_telling_test {
namespace {

using testing_support::ProbeOrder;
using testing_support::ProbeOrderDelegate;
using testing_support::ScriptedReply;

// A screen that hears the words of its order's outcome, as an order's screen shows them.
class OrderWordsScreen : public ProbePlainScreen, public ProbeOrderDelegate {
public:
    void probeOrderSeccessWithString(ProbeOrder&, const std::string& text) override { heard.push_back(text); }
    std::vector<std::string> heard;
};

class OrderTellingTest : public OrderNotesFixture {};

// The customer's words for an order: a charge code by its operator and amount, a bill by its bill ID,
// money to a mobile number's owner by the number rather than the account it was booked to (one of this
// country as she types it, "09..." where the bank writes "989...", any other as noted), and the day of an
// order sent before today, as receipts write it (the Persian calendar).
TEST_F(OrderTellingTest, AnOrderIsNamedAsSheKnowsIt) {
    const BKOrderParties chargeCode{"6045551234567890", "0", "20000", BKOrderNaming::ChargeCode};
    const BKOrderParties bill{"0100123456000", "3366110015/4500012", "", BKOrderNaming::Bill};
    const BKOrderParties toHisNumber{"j1", "6100555001006/989351110002", "5000000",
                                     BKOrderNaming::MobileNumber};
    const BKOrderParties toHisNumberWithAPlus{"j1", "6100555001006/+989351110002", "5000000",
                                              BKOrderNaming::MobileNumber};
    const BKOrderParties toAForeignNumber{"j1", "6100555001006/4915112345678", "5000000",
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
        {toHisNumber, 0, 1, "An order of 5,000,000 Rial to 09351110002, sent at 09:41, was cut off"},
        {toHisNumber, 0, 0, "دستوری به مبلغ 5,000,000 ریال به 09351110002 که ساعت 09:41 ارسال"},
        {toHisNumberWithAPlus, 0, 1, "An order of 5,000,000 Rial to 09351110002, sent at 09:41, was cut off"},
        {toAForeignNumber, 0, 1, "An order of 5,000,000 Rial to 4915112345678, sent at 09:41, was cut off"},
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
TEST_F(OrderTellingTest, EachEndIsToldInItsOwnWords) {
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
TEST_F(OrderTellingTest, NotesFromADamagedStoreAreToldBrieflyAndStillAsk) {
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
TEST_F(OrderTellingTest, ManyOutcomesAreToldInAFewShortAlertsFromOneRead) {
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

// The alert sends her to where she can see whether the orders were booked: the balance of the one account
// or card they were paid from, the balances of several, or both kinds. One account is one however the
// orders named it (its code or its number).
TEST_F(OrderTellingTest, TheAlertNamesTheBalanceToCheck) {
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
TEST_F(OrderTellingTest, TheBanksWordsAfterARunOfLineEndsAreShownAndKept) {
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
TEST_F(OrderTellingTest, TheOrdersCountedAfterTheNamedOnesAgreeWithTheirNumber) {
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
TEST_F(OrderTellingTest, AnOrderLeftInFlightIsToldOnceAndThenAsksFirst) {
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

} // namespace
} // namespace order_telling_test
