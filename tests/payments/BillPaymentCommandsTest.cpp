// The bill commands as the bill screens meet them: sent with their fields, answered by a scripted
// server, archived as bill replies, and read again from the inbox.
#include "core/BKServiceRegistry.h"
#include "payments/BKAccountBillPaymentStepOneService.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bill_payment_commands_test {
namespace {

using testing_support::ScriptedReply;

// The card starts with 603799, which SetUp maps to "Own Bank"; the card receipt's packed
// 6037997890 reads back as that bank and the last four digits, giving "card 7890 of Own Bank".
const std::string kCard = "6037991234567890";

using BillScreen = testing_support::RecordingDelegateOf<
    BKCardBillPaymentStepOneServiceDelegate, BKAccountBillPaymentStepOneServiceDelegate,
    BKCardBillPaymentStepTwoServiceDelegate, BKAccountBillPaymentStepTwoServiceDelegate>;

// The packer's optional result is unwrapped directly, so every caller here passes a plain digit
// string.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// The head, split by '~', names the resource key bill.2 and the amount; the packed card, bill ID
// and payment ID follow between '|'. bill.i then fills in "Electricity bill of 1,200,000 Rial".
const std::string kInquiry =
    "pg10bill~bill.2~1200000~|" + marked(kCard) + "|" + marked("1234567") + "|" + marked("98760") + "|";
// The amount u12 is not digits, so it reaches the text and the values as "u12", not grouped.
const std::string kAccountInquiry =
    "pg40bill~bill.2~u12~|" + marked("0100123456000") + "|" + marked("1234567") + "|" + marked("98760") + "|";
// The receipt's type field 2 is read through the key b2 ("Power"). The packed timestamp
// 14030521093015 is shown as 1403/05/21 09:30:15, and 4455 and 778899 fill the parentheses.
const std::string kCardReceipt = "pg20pay|2|" + marked("1200000") + "|" + marked("14030521093015") + "|" +
                                 marked("4455") + "|" + marked("778899") + "|" + marked("6037997890") + "|";
// The account receipt has no trailing card field, so its text uses bill.payed and carries no card
// part.
const std::string kAccountReceipt = "pg50pay|2|" + marked("1200000") + "|" + marked("14030521093015") + "|" +
                                    marked("4455") + "|" + marked("778899") + "|";

// Each builder returns a fresh command whose fields, in order, form the request that answer()
// expects, for example kCard then "1234567 98760".
std::shared_ptr<BKCardBillPaymentStepOneService> cardInquiry() {
    auto command = BKCardBillPaymentStepOneService::create();
    command->setCardNumber(kCard);
    command->setBillID("1234567");
    command->setPaymentID("98760");
    return command;
}

// The account code "j1" is sent as given; the account number 0100123456000 comes back only in the
// inquiry's reply.
std::shared_ptr<BKAccountBillPaymentStepOneService> accountInquiry() {
    auto command = BKAccountBillPaymentStepOneService::create();
    command->setAccountCode("j1");
    command->setBillID("1234567");
    command->setPaymentID("98760");
    return command;
}

std::shared_ptr<BKCardBillPaymentStepTwoService> cardPayment() {
    auto command = BKCardBillPaymentStepTwoService::create();
    command->setCardNumber(kCard);
    command->setBillID("1234567");
    command->setPaymentID("98760");
    command->setSecondPassword("73915");
    return command;
}

std::shared_ptr<BKAccountBillPaymentStepTwoService> accountPayment() {
    auto command = BKAccountBillPaymentStepTwoService::create();
    command->setAccountNumber("0100123456000");
    command->setBillID("1234567");
    command->setPaymentID("98760");
    command->setAccountPassword("1234");
    return command;
}

class BillPaymentCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The %@ placeholders are filled in order by the commands' formatting; the keys must exist
        // before any reply is parsed.
        writeResources({{"bill.i", "%@ bill of %@ Rial"},
                        {"bill.2", "Electricity"},
                        {"b2", "Power"},
                        {"603799", "Own Bank"},
                        {"bill.payed", "%@ %@ paid %@ %@ (%@/%@)"},
                        {"bill.payed.card", "%@ %@ paid %@ %@ (%@/%@) card %@ of %@"},
                        {"bill.paid.before", "The bill is paid."}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // everything the screen heard after the start.
    std::vector<std::string> answer(BKService& command, const std::string& fields, const std::string& reply) {
        // A new recorder for each call keeps earlier sends' events out. The fixture holds it in
        // `screen`, so it stays owned after answer returns.
        screen = std::make_shared<BillScreen>();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // The expected request is the prefix, the command word, a space, the fields, '|' and the
        // version; a mismatch leaves the scripted reply unmet.
        network->expect(std::string(kPrefix) + command.commandName() + " " + fields + "|" + kVersion,
                        ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        // Running the loop until idle delivers the reply and every callback before `events` is
        // read.
        env.runLoop().runUntilIdle();
        auto heard = screen->events;
        // "start" must come first and is dropped, so callers compare only what the reply caused.
        EXPECT_EQ(heard.front(), "start");
        heard.erase(heard.begin());
        return heard;
    }

    std::shared_ptr<BillScreen> screen;
};

// A whole inquiry reaches the text first, then the values with the type key as received and the amount
// grouped; a refusal or a short reply reaches the text alone.
TEST_F(BillPaymentCommandsTest, InquiriesSendTheTextThenTheValues) {
    using Heard = std::vector<std::string>;
    EXPECT_EQ(
        answer(*cardInquiry(), kCard + " 1234567 98760", kInquiry),
        (Heard{"cardBillPaymentStepOneServiceSeccessWithString: Electricity bill of 1,200,000 Rial",
               "cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid: "
               "bill.2 | 1,200,000 | " +
                   kCard + " | 1234567 | 98760"}));
    EXPECT_EQ(answer(*accountInquiry(), "j1 1234567 98760", kAccountInquiry),
              (Heard{"accountBillPaymentStepOneServiceSeccessWithString: Electricity bill of u12 Rial",
                     "accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAn"
                     "dPaymentid: "
                     "bill.2 | u12 | 0100123456000 | 1234567 | 98760"}));
    // A reply that carries a resource key reaches only the text callback, with that key's text.
    EXPECT_EQ(answer(*cardInquiry(), kCard + " 1234567 98760", "pg11bill.paid.before"),
              (Heard{"cardBillPaymentStepOneServiceSeccessWithString: The bill is paid."}));
    // With no amount in the head, parsing yields ERR_BAD_FORMAT as text and sends no values
    // callback.
    EXPECT_EQ(answer(*accountInquiry(), "j1 1234567 98760", "pg40bill~bill.2~|1|2|3|"),
              (Heard{"accountBillPaymentStepOneServiceSeccessWithString: ERR_BAD_FORMAT"}));
}

// A receipt and a refusal reach the same one message.
TEST_F(BillPaymentCommandsTest, PaymentsSendReceiptsAndRefusalsThroughOneMessage) {
    using Heard = std::vector<std::string>;
    const std::string cardFields = kCard + " 1234567 98760 73915";
    const std::string accountFields = "0100123456000 1234567 98760 1234";
    EXPECT_EQ(
        answer(*cardPayment(), cardFields, kCardReceipt),
        (Heard{"cardBillPaymentStepTwoServiceSeccessWithString: Power 1,200,000 paid 1403/05/21 09:30:15 "
               "(4455/778899) card 7890 of Own Bank"}));
    EXPECT_EQ(answer(*cardPayment(), cardFields, "pg21bill.paid.before"),
              (Heard{"cardBillPaymentStepTwoServiceSeccessWithString: The bill is paid."}));
    EXPECT_EQ(
        answer(*accountPayment(), accountFields, kAccountReceipt),
        (Heard{"accountBillPaymentStepTwoServiceSeccessWithString: Power 1,200,000 paid 1403/05/21 09:30:15 "
               "(4455/778899)"}));
    EXPECT_EQ(answer(*accountPayment(), accountFields, "pg51bill.paid.before"),
              (Heard{"accountBillPaymentStepTwoServiceSeccessWithString: The bill is paid."}));
}

// Fresh replies are archived as bill replies; the inbox reads them again through the registry, by class
// name and by word, without a delegate, into the same text, and stores nothing.
TEST_F(BillPaymentCommandsTest, StoredRepliesReadAgainIntoTheFreshText) {
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    const std::vector<Stored> stored = {
        {cardInquiry(), kCard + " 1234567 98760", kInquiry},
        {accountInquiry(), "j1 1234567 98760", kAccountInquiry},
        {cardPayment(), kCard + " 1234567 98760 73915", kCardReceipt},
        {accountPayment(), "0100123456000 1234567 98760 1234", kAccountReceipt},
        {cardPayment(), kCard + " 1234567 98760 73915", "pg21bill.paid.before"},
    };
    // Each fresh command is answered once so that its reply is archived and its parsed text is
    // kept for comparison.
    for (const auto& s : stored)
        answer(*s.fresh, s.fields, s.reply);
    std::set<std::string> archived;
    // A set of class name and type collapses the two card-payment replies into one entry, so five
    // rows give four entries, each of type 2.
    for (const auto& row : messageRows())
        archived.insert(row->classname() + " " + std::to_string(row->type()));
    EXPECT_EQ(archived, (std::set<std::string>{
                            "BKCardBillPaymentStepOneService 2", "BKAccountBillPaymentStepOneService 2",
                            "BKCardBillPaymentStepTwoService 2", "BKAccountBillPaymentStepTwoService 2"}));

    const auto& registry = BKServiceRegistry::shared();
    for (const auto& s : stored) {
        SCOPED_TRACE(s.reply);
        // A fresh command must have parsed text; otherwise two empty texts would compare equal.
        ASSERT_FALSE(s.fresh->parsedMessage().empty());
        const auto byName = registry.serviceForClassName(std::string(s.fresh->className()));
        const auto byWord = registry.serviceForCommandWord(s.fresh->commandName());
        ASSERT_TRUE(byName && byWord);
        // The replays run with status 200 and no delegate, so they can only fill parsedMessage.
        byName->replayStoredReply(bytes(s.reply), 200);
        byWord->replayStoredReply(bytes(s.reply), 200);
        EXPECT_EQ(byName->parsedMessage(), s.fresh->parsedMessage());
        EXPECT_EQ(byWord->parsedMessage(), s.fresh->parsedMessage());
    }
    // Five rows, one per fresh reply, show that neither replay path stored another row.
    EXPECT_EQ(messageRows().size(), stored.size()) << "a replay is never archived again";
}

} // namespace
} // namespace bill_payment_commands_test
