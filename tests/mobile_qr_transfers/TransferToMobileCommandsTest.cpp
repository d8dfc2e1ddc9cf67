// The transfer-to-mobile commands as the screens meet them: sent, answered by a scripted server,
// archived, and read again from the inbox through the registry without a delegate.
#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace transfer_to_mobile_commands_test {
namespace {

using testing_support::ScriptedReply;

const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100200300400";
const std::string kRezaSavings = "0300200300411";

using TransferToMobileScreen = testing_support::RecordingDelegateOf<BKTransferToMobileStepOneServiceDelegate,
                                                                    BKTransferToMobileStepTwoServiceDelegate>;

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

class TransferToMobileCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"tm1.approved", "Send %@ Rial?"},
                        {"tm2.a", "Sent %6$@ from %1$@ to %2$@ %3$@ (%4$@) on %5$@, trace %7$@."},
                        {"j", "Current"},
                        {"acc.wrongpassword", "Wrong password"},
                        {"ERR_BAD_FORMAT", "BAD"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // what the screen heard after the start.
    std::string answer(BKService& command, const std::string& body, const std::string& reply) {
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + body + "|" + kVersion, ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    // The last archived row is the fresh reply of `fresh`, filed as a transfer; the inbox reads it again
    // through the registry into the same text and files nothing new.
    void expectReplayedLikeFresh(const BKService& fresh) {
        const auto rows = messageRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back()->classname(), fresh.className());
        EXPECT_EQ(rows.back()->type(), 3);
        const auto stored = BKServiceRegistry::shared().serviceForCommandWord(fresh.commandName());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->className(), fresh.className());
        stored->replayStoredReply(rows.back()->message(), rows.back()->statuscode());
        EXPECT_EQ(stored->parsedMessage(), fresh.parsedMessage());
        EXPECT_EQ(messageRows().size(), rows.size()) << "a replay is never archived again";
    }

    std::shared_ptr<TransferToMobileScreen> screen = std::make_shared<TransferToMobileScreen>();
};

std::shared_ptr<BKTransferToMobileStepOneService> inquiry() {
    auto command = BKTransferToMobileStepOneService::create();
    command->setAccountCode("j1");
    command->setMobileNumber("+989121110002");
    command->setAmount(*BKAmount::fromDigits("1234567"));
    return command;
}

// A data reply reaches the long message with the owner's accounts; the kept text names the amount and
// replays the same. A reply of five fields and a refusal reach the text message.
TEST_F(TransferToMobileCommandsTest, InquiriesReachTheirTwoMessagesAndReplay) {
    auto command = inquiry();
    const std::string head = "tm10|j1|" + marked("989121110002") + "|" + marked("1234567") + "|Reza Ahmadi|";
    EXPECT_EQ(
        answer(*command, "tm1 j1 +989121110002 1234567",
               head + marked(kRezaRial) + "|" + marked(kRezaSavings) + "|1|05,10|"),
        "transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAndDestinationMobileOwner"
        "AndDestinationAccountsAndAmountAndTokenFlag: j1 | 989121110002 | Reza Ahmadi | " +
            kRezaRial + "," + kRezaSavings + " | 1234567 | 1");
    EXPECT_EQ(command->tokenArray(), (std::vector<std::string>{"05", "10"}));
    EXPECT_EQ(command->parsedMessage(), "Send 1,234,567 Rial?");
    expectReplayedLikeFresh(*command);

    EXPECT_EQ(answer(*inquiry(), "tm1 j1 +989121110002 1234567", head + "0|"),
              "transferToMobileStepOneServiceSeccessWithString: BAD");
    EXPECT_EQ(answer(*inquiry(), "tm1 j1 +989121110002 1234567", "tm11acc.wrongpassword"),
              "transferToMobileStepOneServiceSeccessWithString: Wrong password");
}

std::shared_ptr<BKTransferToMobileStepTwoService> order() {
    auto command = BKTransferToMobileStepTwoService::create();
    command->setTokenPassword("123456");
    command->setAccountCode("j1");
    command->setDestAccNumber(kRezaRial);
    command->setAmount(*BKAmount::fromDigits("1234567"));
    command->setDestMobileNumber("+989121110002");
    command->setMobileOwnerName("Reza Ahmadi");
    command->setTokenType("05");
    return command;
}

// The result reaches the receipt message with the owner the command was given; the SMS text is the kept
// text, and the inbox replays it. A refusal reaches the text message.
TEST_F(TransferToMobileCommandsTest, OrdersReachTheReceiptAndReplay) {
    auto command = order();
    const std::string body = "tm2 123456 j1 " + kRezaRial + " 1234567 +989121110002 - 05";
    const std::string text =
        "Sent 1,234,567 from " + kSaraRial + " to Current 0400 (12345678901) on 1403/05/21, trace 7001.";
    EXPECT_EQ(
        answer(*command, body,
               "tm20|" + marked(kSaraRial + kRezaRial + "14030521" + "7001" + "12345678901" + "1234567") +
                   "|-" + marked("120000000") + "|"),
        "transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTime"
        "WithTraceNoAndSMSContent: " +
            kSaraRial + " | " + kRezaRial + " | Reza Ahmadi | 1,234,567 | 1403/05/21 | 7001 | " + text);
    EXPECT_EQ(command->parsedMessage(), text);
    expectReplayedLikeFresh(*command);

    EXPECT_EQ(answer(*order(), body, "tm21acc.wrongpassword"),
              "transferToMobileStepTwoServiceSeccessWithString: Wrong password");
}

} // namespace
} // namespace transfer_to_mobile_commands_test
