// Which earlier order asks before a new one: the same money moved the same way, however the commands wrote
// their parties, among the notes an earlier version left too; what her No and her Yes do with the notes.
#include "tests/ui/orders/OrderNotesFixture.h"

#include "core/BKServiceRegistry.h"
#include "core/orders/BKOrder.h"
#include "core/orders/BKOrderLikeness.h"
#include "platform/view/AlertQueue.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/StoredAccounts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace order_likeness_test {
namespace {

using testing_support::ProbeOrder;
using testing_support::ScriptedReply;

// The rent's amount grouped by thousands in Persian digits, as a Persian screen shows it.
const std::string kRentInPersianDigits = "\u06F5\u066C\u06F0\u06F0\u06F0\u066C\u06F0\u06F0\u06F0";

class OrderLikenessTest : public OrderNotesFixture {};

// After an unknown outcome, the same order from any screen asks first: No sends nothing, Yes sends it
// and, once it is booked, ends the earlier note.
TEST_F(OrderLikenessTest, ALikeOrderAsksFirst) {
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
TEST_F(OrderLikenessTest, YesEndsTheEarlierNoteOnlyWhenTheNewOrderTakesItsPlace) {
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
TEST_F(OrderLikenessTest, OnlyTheSameOrderAsks) {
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
TEST_F(OrderLikenessTest, AnAmountMeetsAnEarlierOrderHoweverEitherWroteIt) {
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
TEST_F(OrderLikenessTest, ALikeOrderIsTheSameMoneyMovedTheSameWay) {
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

// A code two of her accounts hold (her 1st and her 11th of a kind share "j1") names neither: an order or a
// note naming it is like neither account's order by number, nor is its currency taken from either; one of
// the same code is still like it, and a code of one account still reads as that account.
TEST_F(OrderLikenessTest, ACodeTwoOfHerAccountsHoldIsLikeNeitherAccount) {
    ASSERT_TRUE(testing_support::storeAccount("0100771102008", "j1", "01"));
    ASSERT_TRUE(testing_support::storeAccount("0100771104004", "j3", "01"));
    ASSERT_TRUE(testing_support::storeAccount("0100771112002", "j1", "01"));
    const BKOrderSources sources(BKServiceRegistry::shared());
    const auto like = [&](std::string source) {
        return BKOrderLikeness::of("BKTransferToMyAccountService",
                                   {std::move(source), "0100771106000", "700000"}, false, sources);
    };
    const auto shared = like("j1");
    EXPECT_FALSE(sources.accountOf("j1").isValid());
    EXPECT_EQ(shared.currency, "") << "no account's currency";
    EXPECT_FALSE(shared.isLike(like("0100771102008"))) << "her 1st account";
    EXPECT_FALSE(shared.isLike(like("0100771112002"))) << "her 11th account";
    EXPECT_TRUE(shared.isLike(like("j1")));
    EXPECT_TRUE(like("j3").isLike(like("0100771104004")));
    EXPECT_EQ(BKOrderLikeness::sourceReading("j1", BKOrderAccounts()), "J1");
}

// A thousand notes an earlier version left in flight, without their customer or the device's time, some
// amounts grouped: after the launch a like order finds the note of its own money among them however the
// note wrote it, and none of other money. A note of money to a mobile number, which named only the
// number, is found by its source and amount whatever account the new order goes to.
TEST_F(OrderLikenessTest, AmongAThousandNotesOfAnEarlierVersionALikeOrderFindsItsOwnMoney) {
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

// Notes the previous version kept of money to a card, one from her card (named by the token the inquiry
// gave it) and one from her account: after the launch each asks before the same money to that card
// through any of the four orders to a card, from any of her cards or accounts, the card written with
// dashes or Persian digits. Another card or amount goes at once, and so does an amount from her dollar
// account, which is dollars where a card's is rials.
TEST_F(OrderLikenessTest, ANoteOfMoneyToACardAsksBeforeTheSameMoneyToItWhateverItLeavesFrom) {
    ASSERT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
    ASSERT_TRUE(testing_support::storeAccount("0200001001009", "j2", "02"));
    ASSERT_TRUE(testing_support::storeAccount("0100123458012", "j3", "01"));
    executeOnStore("INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, cause, "
                   "fromcard, currency, customer) VALUES ('BKTransferCardtoCardStepTwoService', "
                   "'9955000000000001', '6037991122334455', '2500000', 1723369260, 2, 4, 1, '00', '" +
                   std::string(kMobile) +
                   "'), ('BKTransferFromAccountToCardStepTwoService', 'j1', '6037991122334455', "
                   "'7000000', 1723369260, 2, 4, 0, '00', '" +
                   kMobile + "')");
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookAtLaunch();

    const std::string accountToCard = "BKTransferFromAccountToCardStepTwoService";
    const std::string accountToCardByQRCode = "BKQRCodeTransferFromAccountToCardStepTwoService";
    const std::string cardToCard = "BKTransferCardtoCardStepTwoService";
    const std::string cardToCardByQRCode = "BKQRCodeTransferCardtoCardStepTwoService";
    const std::string card = "6037991122334455";
    const std::string cardInPersianDigits =
        "\u06F6\u06F0\u06F3\u06F7\u06F9\u06F9\u06F1\u06F1\u06F2\u06F2\u06F3\u06F3\u06F4\u06F4\u06F5\u06F5";
    struct Case {
        const char* name;
        std::string kind;
        bool fromCard;
        BKOrderParties parties;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"from her account", accountToCard, false, {"j1", card, "2500000"}, true},
        {"from her account by QR code, the card in Persian digits",
         accountToCardByQRCode,
         false,
         {"j1", cardInPersianDigits, "2,500,000"},
         true},
        {"from her savings account", accountToCard, false, {"j2", card, "2500000"}, true},
        {"from the same card", cardToCard, true, {"9955000000000001", card, "2500000"}, true},
        {"from her second card, the card with dashes",
         cardToCardByQRCode,
         true,
         {"9955000000000002", "6037-9911-2233-4455", "2500000"},
         true},
        {"to another card", accountToCard, false, {"j1", "9900110000000017", "2500000"}, false},
        {"of another amount", cardToCard, true, {"9955000000000001", card, "2500001"}, false},
        {"from her dollar account", accountToCard, false, {"j3", card, "2500000"}, false},
        {"the account's note, from her card", cardToCard, true, {"9955000000000001", card, "7000000"}, true},
        {"the account's note, from her second card by QR code",
         cardToCardByQRCode,
         true,
         {"9955000000000002", card, "7000000"},
         true},
        {"the account's note, from her savings account",
         accountToCardByQRCode,
         false,
         {"j2", card, "7000000"},
         true},
    };
    for (const auto& c : cases) {
        const auto order = BKOrder::create(c.kind, c.fromCard, BKServiceRegistry::shared());
        EXPECT_EQ(order->likeEarlierOrder(c.parties).has_value(), c.asks) << c.name;
    }
}

} // namespace
} // namespace order_likeness_test
