// The other-bank loan commands as their screens meet them: sent with their fields in order, answered by a
// scripted server with exactly one message per reply, and every reply read again from the inbox through
// the registry into the same text.
#include "cheques_loans_insurance/BKFacilitiesPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "core/BKServiceRegistry.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace other_bank_loan_commands_test {
namespace {

using testing_support::ScriptedReply;
using Heard = std::vector<std::string>;
using LoanScreen = testing_support::RecordingDelegateOf<BKFacilitiesPaymentServiceDelegate,
                                                        BKFacilitiesPaymentStepTwoServiceDelegate>;

const std::string kSaraRial = "0100123456000";
const std::string kLoanIban = "310900000000004455667788";

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

std::string inquiryReply(const std::string& confirmation) {
    return "ln10ln1.a|j1|" + marked(kSaraRial) + "|" + *test_bank::packDigitPairs(kLoanIban) + "|" +
           marked("1234567") + "|Nava|PAY-7|" + confirmation;
}

const std::string kReceipt = "lon0|" + marked(kLoanIban + "400001" + "1234567") + "|";

std::shared_ptr<BKFacilitiesPaymentStepOneService> inquiry() {
    auto command = BKFacilitiesPaymentStepOneService::create();
    command->setAccountCode("j1");
    command->setSHEBA(kLoanIban);
    command->setAmount(*BKAmount::fromDigits("1234567"));
    command->setPaymentID("");
    return command;
}

std::shared_ptr<BKFacilitiesPaymentStepTwoService> payment(std::optional<std::string> tokenType) {
    auto command = BKFacilitiesPaymentStepTwoService::create();
    command->setAccountCode("j1");
    command->setSHEBA(kLoanIban);
    command->setAmount(*BKAmount::fromDigits("1234567"));
    command->setPaymentID("PAY-7");
    command->setTokenPassword("482916");
    command->setTokenType(std::move(tokenType));
    return command;
}

class OtherBankLoanCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"ln1.a", "Pay %@ from %@ to %@ (%@)"},
                        {"lon.a.bal", "Paid IR%@: %@ (%@)"},
                        {"ln1.loan.unknown", "Unknown loan"},
                        {"acc.wrongpassword", "Wrong password"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // everything the screen heard after the start.
    Heard answer(BKService& command, const std::string& fields, const std::string& reply) {
        screen = std::make_shared<LoanScreen>();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + command.commandName() + " " + fields + "|" + kVersion,
                        ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto heard = screen->events;
        EXPECT_EQ(heard.front(), "start");
        heard.erase(heard.begin());
        return heard;
    }

    std::shared_ptr<LoanScreen> screen;
};

// A data reply reaches the eight-argument message, the token types staying on the command in the server's
// order; a refusal and a reply that does not fit reach the text message and leave no token types.
TEST_F(OtherBankLoanCommandsTest, TheInquirySendsOneMessagePerReply) {
    const std::string fields = "j1 " + kLoanIban + " 1234567 -";
    const std::string data = "facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAnd"
                             "PaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin: j1 | " +
                             kSaraRial + " | IR" + kLoanIban + " | PAY-7 | 1,234,567 | Nava | ";
    struct Case {
        std::string reply;
        std::string heard;
        std::optional<std::vector<std::string>> tokenArray;
    };
    const std::vector<Case> cases = {
        {inquiryReply(""), data, std::nullopt},
        {inquiryReply("0|"), data + "0", std::nullopt},
        {inquiryReply("1|05,10|"), data + "1", std::vector<std::string>{"05", "10"}},
        {inquiryReply("1|"), "facilitiesPaymentStepOneServiceSuccessWithString: ERR_BAD_FORMAT",
         std::nullopt},
        {"ln11ln1.loan.unknown", "facilitiesPaymentStepOneServiceSuccessWithString: Unknown loan",
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto command = inquiry();
        EXPECT_EQ(answer(*command, fields, c.reply), (Heard{c.heard})) << c.reply;
        EXPECT_EQ(command->tokenArray(), c.tokenArray) << c.reply;
    }
}

// A payment by token with its type sends six fields, a token where no type was chosen five; the receipt
// reaches the SMS offer with the same words twice.
TEST_F(OtherBankLoanCommandsTest, ThePaymentOffersItsConfirmationAsAnSMS) {
    const std::string fields = "j1 " + kLoanIban + " 1234567 PAY-7 482916";
    const std::string paid = "Paid IR" + kLoanIban + ": 1,234,567 (400001)";
    EXPECT_EQ(answer(*payment("10"), fields + " 10", kReceipt),
              (Heard{"facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent: " + paid +
                     " | " + paid}));
    EXPECT_EQ(answer(*payment(std::nullopt), fields, "lon1acc.wrongpassword"),
              (Heard{"facilitiesPaymentStepTwoServiceSuccessWithString: Wrong password"}));
    EXPECT_EQ(answer(*payment(std::nullopt), fields, "lon0|" + marked(kLoanIban + "40000") + "|"),
              (Heard{"serviceOrderOutcomeUnknown"}));
}

// The inbox reads each stored reply again without a delegate and without a request: no archive row, the
// text the fresh reply shows, and the token types of a token-mode inquiry.
TEST_F(OtherBankLoanCommandsTest, StoredRepliesReadAgainIntoTheFreshText) {
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    const std::vector<Stored> stored = {
        {inquiry(), "j1 " + kLoanIban + " 1234567 -", inquiryReply("1|05,10|")},
        {payment("05"), "j1 " + kLoanIban + " 1234567 PAY-7 482916 05", kReceipt},
        {payment(std::nullopt), "j1 " + kLoanIban + " 1234567 PAY-7 482916", "lon1acc.wrongpassword"},
    };
    const auto& registry = BKServiceRegistry::shared();
    std::vector<std::string> replayedTexts;
    for (const auto& s : stored) {
        const auto replayed = registry.serviceForClassName(std::string(s.fresh->className()));
        ASSERT_TRUE(replayed) << s.fresh->className();
        replayed->replayStoredReply(bytes(s.reply), 200);
        replayedTexts.push_back(replayed->parsedMessage());
        if (const auto read = std::dynamic_pointer_cast<BKFacilitiesPaymentStepOneService>(replayed)) {
            EXPECT_EQ(read->tokenArray(), (std::vector<std::string>{"05", "10"}));
        }
    }
    EXPECT_TRUE(messageRows().empty()) << "a replay is never archived";

    for (std::size_t i = 0; i < stored.size(); ++i) {
        answer(*stored[i].fresh, stored[i].fields, stored[i].reply);
        EXPECT_EQ(replayedTexts[i], stored[i].fresh->parsedMessage()) << stored[i].reply;
    }
    EXPECT_EQ(stored[0].fresh->parsedMessage(),
              "Pay 1,234,567 from " + kSaraRial + " to Nava (IR" + kLoanIban + ")");
    EXPECT_EQ(messageRows().size(), stored.size());
}

} // namespace
} // namespace other_bank_loan_commands_test
