// The charge-code and top-up commands as the screens meet them: sent with their fields, answered by a
// scripted server, archived, and read again from the inbox through the registry without a delegate.
#include "banking/BKChargeLastTreeService.h"
#include "core/BKServiceRegistry.h"
#include "payments/BKAccountSimChargeService.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKChargeBoughtInDateService.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace charge_commands_test {
namespace {

using testing_support::ScriptedReply;

// The purchase and top-up card field. The reply wording looks up its first six digits as the
// resource "603799" for the bank name, and shows only the ten digits after them, as "card
// 1234567890".
const std::string kCard = "6037991234567890";

using ChargeScreen =
    testing_support::RecordingDelegateOf<BKCardSimChargeServiceDelegate, BKAccountSimChargeServiceDelegate,
                                         BKChargeLastTreeServiceDelegate, BKChargeBoughtInDateServiceDelegate,
                                         BKCardChargeTopupServiceDelegate>;

// Packs the digits with their marker for a reply field. The result is dereferenced unchecked, so
// every caller must pass digits that pack.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// Bought on 1403/05/21 at 10:30:15: a serial of 11 digits ("p") and a code of 16 ("u").
const std::string kRecord = "21" + *test_bank::packDigitPairs("0521") + *test_bank::packDigitPairs("103015") +
                            marked("00012345678") + marked("1234567890123456");
// Reply shape is command word, status digit "0" for success, then "|"-ended fields: here the
// charge record and the marked card.
const std::string kCardPurchase = "scc0|" + kRecord + "|" + marked(kCard) + "|";
const std::string kAccountPurchase = "sca0|" + kRecord + "|";
// The key "charge" after "sci0" makes "sci0charge", the resource each record is worded with; two
// records give two entries.
const std::string kLastCharges = "sci0charge|" + kRecord + "|" + kRecord + "|";
const std::string kChargesOfTheDay = "scd0charge|" + kRecord + "|";
// Top-up reply fields: mobile number, then the ungrouped amount.
const std::string kTopup = "tcc0|09121234567|1200000|";

// Built afresh on each call, so every send and every replay comparison has its own command. The
// fields go out in the order card, SIM type, amount, second password.
std::shared_ptr<BKCardSimChargeService> cardPurchase() {
    auto command = BKCardSimChargeService::create();
    command->setCardNumber(kCard);
    command->setSIMType("2");
    command->setAmount(*BKAmount::fromDigits("100000"));
    command->setSecondPassword("73915");
    return command;
}

// Sent as "j1 0 20000 1234": account code, SIM type, amount, password.
std::shared_ptr<BKAccountSimChargeService> accountPurchase() {
    auto command = BKAccountSimChargeService::create();
    command->setAccountCode("j1");
    command->setSIMType("0");
    command->setAmount(*BKAmount::fromDigits("20000"));
    command->setAccountPassword("1234");
    return command;
}

std::shared_ptr<BKChargeBoughtInDateService> chargesOfTheDay() {
    auto command = BKChargeBoughtInDateService::create();
    command->setDate("14030521");
    return command;
}

// operatorChosen decides whether SIM type "3" goes out as a fifth field and whether the reply's
// amount is grouped.
std::shared_ptr<BKCardChargeTopupService> topup(bool operatorChosen) {
    auto command = BKCardChargeTopupService::create();
    command->setCardNumber(kCard);
    command->setAmount(*BKAmount::fromDigits("1200000"));
    command->setCardSecondPassword("73915");
    command->setMobileNumber("09121234567");
    command->setSIMType("3");
    command->setTarabord(operatorChosen);
    return command;
}

class ChargeCommandsTest : public ServiceTest {
protected:
    // The record's leading "21" picks operator "st.2" and amount category "cat.1". So a purchase
    // shows 20,000 from the record, not the 100000 that was sent. The "%n$@" templates reorder the
    // record's fields.
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"st.2", "Irancell"},
                        {"cat.1", "20000"},
                        {"scc.a.card", "%1$@ %2$@ at %5$@: %3$@/%4$@, card %6$@ of %7$@"},
                        {"scc.a", "%1$@ %2$@ at %5$@: %3$@/%4$@"},
                        {"sci0charge", "%@ %@ on %@ at %@: %@/%@"},
                        {"scd0charge", "%@ %@ on %@ at %@: %@/%@"},
                        {"tcc.a.card", "%@ topped up with %@"},
                        {"603799", "Own Bank"},
                        {"acc.wrongpassword", "Wrong password"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // everything the screen heard after the start.
    std::vector<std::string> answer(BKService& command, const std::string& fields, const std::string& reply) {
        // A new recording screen on each call keeps events from earlier sends out of this result.
        screen = std::make_shared<ChargeScreen>();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // An empty field list adds no space, so a fieldless command sends just its word, "|" and
        // the version.
        const std::string line = fields.empty() ? "" : " " + fields;
        // The scripted server answers only this exact request line, so the field order and spacing
        // are checked here.
        network->expect(std::string(kPrefix) + command.commandName() + line + "|" + kVersion,
                        ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        // Runs the loop until idle so the scripted reply is delivered and the delegate is called
        // before the events are read.
        env.runLoop().runUntilIdle();
        auto heard = screen->events;
        // Every send must report "start" first. It is dropped so callers compare only the outcome
        // events.
        EXPECT_EQ(heard.front(), "start");
        heard.erase(heard.begin());
        return heard;
    }

    // The recording delegate of the latest answer call; each call replaces it.
    std::shared_ptr<ChargeScreen> screen;
};

using Heard = std::vector<std::string>;

// A bought code is offered as an SMS; a refusal reaches the plain message.
TEST_F(ChargeCommandsTest, PurchasesOfferTheCodeAndShowRefusals) {
    const std::string cardFields = kCard + " 2 100000 73915";
    // The serial keeps its padding zeros in the card wording, and the bank name comes from the
    // card's first six digits.
    EXPECT_EQ(answer(*cardPurchase(), cardFields, kCardPurchase),
              (Heard{"cardSimChargeServiceSeccessNSendSMSWithString: Irancell 20,000 at 10:30:15: "
                     "00012345678/1234567890123456, card 1234567890 of Own Bank"}));
    // Without the card field this reply cannot be worded. The screen is told the order's outcome
    // is unknown, not given an error text.
    EXPECT_EQ(answer(*cardPurchase(), cardFields, "scc0|" + kRecord + "|"),
              (Heard{"serviceOrderOutcomeUnknown"}));
    // The account wording strips the serial's leading zeros: 00012345678 becomes 12345678.
    EXPECT_EQ(answer(*accountPurchase(), "j1 0 20000 1234", kAccountPurchase),
              (Heard{"accountSimChargeServiceSeccessNSendSMSWithString: Irancell 20,000 at 10:30:15: "
                     "12345678/1234567890123456"}));
    // Status "1" carries a resource key, here worded "Wrong password". It reaches the plain-text
    // callback, not the SMS offer.
    EXPECT_EQ(answer(*accountPurchase(), "j1 0 20000 1234", "sca1acc.wrongpassword"),
              (Heard{"accountSimChargeServiceSeccessWithString: Wrong password"}));
}

// The lists reach their one message; the day's list sends the day, the last codes nothing.
TEST_F(ChargeCommandsTest, ListsReachTheirOneMessage) {
    // List wording adds the day 05/21, unpacked from "0521", keeps the serial's zeros and ends
    // each record with a blank line.
    const std::string line = "Irancell 20,000 on 05/21 at 10:30:15: 00012345678/1234567890123456\n\n";
    EXPECT_EQ(answer(*BKChargeLastTreeService::create(), "", kLastCharges),
              (Heard{"chargeLastTreeServiceSeccessWithString: " + line + line}));
    EXPECT_EQ(answer(*chargesOfTheDay(), "14030521", kChargesOfTheDay),
              (Heard{"chargeBoughtInDateServiceSeccessWithString: " + line}));
    // A success reply with no key and no records still reaches the callback, with empty text.
    EXPECT_EQ(answer(*chargesOfTheDay(), "14030521", "scd0|"),
              (Heard{"chargeBoughtInDateServiceSeccessWithString: "}));
}

// The operator goes out as a fifth field only when the customer chose it, which also groups the amount.
TEST_F(ChargeCommandsTest, TopupsSendTheOperatorOnlyWhenChosen) {
    // With the operator chosen, "3" is the fifth field and 1200000 shows as 1,200,000.
    EXPECT_EQ(answer(*topup(true), kCard + " 1200000 73915 09121234567 3", kTopup),
              (Heard{"cardChargeTopupServiceSeccessWithString: 09121234567 topped up with 1,200,000"}));
    EXPECT_EQ(answer(*topup(false), kCard + " 1200000 73915 09121234567", kTopup),
              (Heard{"cardChargeTopupServiceSeccessWithString: 09121234567 topped up with 1200000"}));
}

// Purchases and top-ups are archived as charge replies, the lists as others; the inbox reads each again
// through the registry, by class name and by word, without a delegate, into the fresh text.
TEST_F(ChargeCommandsTest, StoredRepliesReadAgainIntoTheFreshText) {
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    // The account purchase appears twice, once answered and once refused, so six sends produce
    // five distinct archive entries.
    const std::vector<Stored> stored = {
        {cardPurchase(), kCard + " 2 100000 73915", kCardPurchase},
        {accountPurchase(), "j1 0 20000 1234", kAccountPurchase},
        {BKChargeLastTreeService::create(), "", kLastCharges},
        {chargesOfTheDay(), "14030521", kChargesOfTheDay},
        {topup(false), kCard + " 1200000 73915 09121234567", kTopup},
        {accountPurchase(), "j1 0 20000 1234", "sca1acc.wrongpassword"},
    };
    for (const auto& s : stored)
        answer(*s.fresh, s.fields, s.reply);
    // A set of "class type" pairs collapses the two account-purchase rows into one.
    std::set<std::string> archived;
    for (const auto& row : messageRows())
        archived.insert(row->classname() + " " + std::to_string(row->type()));
    // Type 4 marks the charge replies (purchases and top-up), type 0 the two lists.
    EXPECT_EQ(archived, (std::set<std::string>{"BKCardSimChargeService 4", "BKAccountSimChargeService 4",
                                               "BKChargeLastTreeService 0", "BKChargeBoughtInDateService 0",
                                               "BKCardChargeTopupService 4"}));

    const auto& registry = BKServiceRegistry::shared();
    for (const auto& s : stored) {
        SCOPED_TRACE(s.reply);
        // A non-empty fresh text makes sure the equality checks below compare real wording.
        ASSERT_FALSE(s.fresh->parsedMessage().empty());
        const auto byName = registry.serviceForClassName(std::string(s.fresh->className()));
        const auto byWord = registry.serviceForCommandWord(s.fresh->commandName());
        ASSERT_TRUE(byName && byWord);
        // Replayed with status 200 and no delegate; only parsedMessage is compared.
        byName->replayStoredReply(bytes(s.reply), 200);
        byWord->replayStoredReply(bytes(s.reply), 200);
        EXPECT_EQ(byName->parsedMessage(), s.fresh->parsedMessage());
        EXPECT_EQ(byWord->parsedMessage(), s.fresh->parsedMessage());
    }
    // Six rows, one per send including the refusal, and none added by the twelve replays.
    EXPECT_EQ(messageRows().size(), stored.size()) << "a replay is never archived again";
}

} // namespace
} // namespace charge_commands_test
