// The special payment commands as their screens meet them: sent with their fields, answered by a
// scripted server with exactly one message per reply, archived, and read again from the inbox through
// the registry without a delegate.
#include "core/BKServiceRegistry.h"
#include "payments/BKSpecialBillPaymentStepOneService.h"
#include "payments/BKSpecialBillPaymentStepTwoService.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace special_payment_commands_test {
namespace {

using testing_support::ScriptedReply;

const std::string kCard = "6045551012345670";
const std::string kInquiryFields = kCard + " 100200300 1234567890";
const std::string kPaymentFields = kInquiryFields + " 84625";

using SpecialPaymentScreen = testing_support::RecordingDelegateOf<BKSpecialBillPaymentStepOneServiceDelegate,
                                                                  BKSpecialBillPaymentStepTwoServiceDelegate>;

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

const std::string kInquiry = "sp10|" + marked(kCard) + "|" + marked("100200300") + "|" +
                             marked("1234567890") + "|250000|ytiC|gnikraP|etad yb yaP|";
const std::string kReceipt = "sp20|" + marked("1250000") + "|" + marked("14030105") + "|" + marked("6001") +
                             "|" + marked("100200300") + "|" + marked("1234567890") + "|" +
                             marked("6045555670") + "|4417|";

std::shared_ptr<BKSpecialBillPaymentStepOneService> inquiry() {
    auto command = BKSpecialBillPaymentStepOneService::create();
    command->setCardNumber(kCard);
    command->setServiceID("100200300");
    command->setPaymentID("1234567890");
    return command;
}

std::shared_ptr<BKSpecialBillPaymentStepTwoService> payment() {
    auto command = BKSpecialBillPaymentStepTwoService::create();
    command->setCardNumber(kCard);
    command->setServiceID("100200300");
    command->setPaymentID("1234567890");
    command->setSecondPassword("84625");
    command->setOrgName("City");
    return command;
}

class SpecialPaymentCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"special.payment.i", "%@, %@: %@ Rial"},
                        {"card.special.payment", "%@ on %@ trace %@ (%@/%@) PIN %@ card %@ of %@"},
                        {"604555", "Own Bank"},
                        {"special.paid", "Paid already"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // everything the screen heard after the start.
    std::vector<std::string> answer(BKService& command, const std::string& fields, const std::string& reply) {
        screen = std::make_shared<SpecialPaymentScreen>();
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

    std::shared_ptr<SpecialPaymentScreen> screen;
};

using Heard = std::vector<std::string>;

// A decoded inquiry reaches only the values, a refusal or a short reply only the text.
TEST_F(SpecialPaymentCommandsTest, InquiriesSendOneMessagePerReply) {
    EXPECT_EQ(
        answer(*inquiry(), kInquiryFields, kInquiry),
        (Heard{"specialBillPaymentStepOneServiceSuccessAndAmountAndCardnumberAndServiceidAndPaymentidAndOrg"
               "NameAndServiceNameAndCustomerDesc: 250000 | " +
               kCard + " | 100200300 | 1234567890 | City | Parking | Pay by date"}));
    EXPECT_EQ(answer(*inquiry(), kInquiryFields, "sp11special.paid"),
              (Heard{"specialBillPaymentStepOneServiceSuccessWithString: Paid already"}));
    EXPECT_EQ(answer(*inquiry(), kInquiryFields, "sp10|1|2|3|"),
              (Heard{"specialBillPaymentStepOneServiceSuccessWithString: ERR_BAD_FORMAT"}));
}

// A receipt hands back the organisation the command was given, never sent, and its text as the SMS body.
TEST_F(SpecialPaymentCommandsTest, PaymentsSendOneMessagePerReply) {
    const std::string text =
        "1,250,000 on 1403/01/05 trace 6001 (100200300/1234567890) PIN 4417 card 5670 of Own Bank";
    EXPECT_EQ(
        answer(*payment(), kPaymentFields, kReceipt),
        (Heard{
            "specialBillPaymentStepTwoSuccessNShareFromAmountInDateWithTraceAndServiceIdAndSettlementIdWith"
            "PaymentPinAndCardNoAndBanknameAndSMSContentAndOrgName: 1,250,000 | 1403/01/05 | 6001 | "
            "100200300 | 1234567890 | 4417 | 6045555670 | Own Bank | " +
            text + " | City"}));
    EXPECT_EQ(answer(*payment(), kPaymentFields, "sp21special.paid"),
              (Heard{"specialBillPaymentStepTwoServiceSuccessWithString: Paid already"}));
}

// Fresh replies are archived with no type; the inbox reads them again through the registry, by class
// name and by word, without a delegate, into the same text.
TEST_F(SpecialPaymentCommandsTest, StoredRepliesReadAgainIntoTheFreshText) {
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    const std::vector<Stored> stored = {
        {inquiry(), kInquiryFields, kInquiry},
        {payment(), kPaymentFields, kReceipt},
        {payment(), kPaymentFields, "sp21special.paid"},
    };
    for (const auto& s : stored)
        answer(*s.fresh, s.fields, s.reply);
    std::set<std::string> archived;
    for (const auto& row : messageRows())
        archived.insert(row->classname() + " " + std::to_string(row->type()));
    EXPECT_EQ(archived, (std::set<std::string>{"BKSpecialBillPaymentStepOneService 0",
                                               "BKSpecialBillPaymentStepTwoService 0"}));
    EXPECT_EQ(stored[0].fresh->parsedMessage(), "City, Parking: 250000 Rial");

    const auto& registry = BKServiceRegistry::shared();
    for (const auto& s : stored) {
        SCOPED_TRACE(s.reply);
        ASSERT_FALSE(s.fresh->parsedMessage().empty());
        const auto byName = registry.serviceForClassName(std::string(s.fresh->className()));
        const auto byWord = registry.serviceForCommandWord(s.fresh->commandName());
        ASSERT_TRUE(byName && byWord);
        byName->replayStoredReply(bytes(s.reply), 200);
        byWord->replayStoredReply(bytes(s.reply), 200);
        EXPECT_EQ(byName->parsedMessage(), s.fresh->parsedMessage());
        EXPECT_EQ(byWord->parsedMessage(), s.fresh->parsedMessage());
    }
    EXPECT_EQ(messageRows().size(), stored.size()) << "a replay is never archived again";
}

} // namespace
} // namespace special_payment_commands_test
