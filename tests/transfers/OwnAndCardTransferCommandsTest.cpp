// The own-account and card transfer commands as a screen meets them: sent, answered by a scripted server,
// archived, and read again from the inbox through the registry.
#include "core/BKServiceRegistry.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"
#include "transfers/BKTransferToMyAccountService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::ScriptedReply;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";

using TransferScreen = testing_support::RecordingDelegateOf<BKTransferToMyAccountServiceDelegate>;

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

class OwnAndCardTransferCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"tn20b", "Sent %4$@ from %1$@ to %2$@ on %3$@, trace %5$@; balance %6$@."},
                        {"acc.wrongpassword", "Wrong password"},
                        {"rial", "Rial"},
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

    std::shared_ptr<TransferScreen> screen = std::make_shared<TransferScreen>();
};

std::shared_ptr<BKTransferToMyAccountService> ownTransfer() {
    auto command = BKTransferToMyAccountService::create();
    command->setAccountPassword("7391");
    command->setAccountNumber("j1");
    command->setDestinationAccountNumber(kSaraSavings);
    command->setAmount("5000000");
    return command;
}

// A booked transfer and a refusal reach the one message; the text is archived as a transfer and read
// again by the inbox into the same text, without a new row.
TEST_F(OwnAndCardTransferCommandsTest, OwnAccountTransfersReachTheirOneMessageAndReplay) {
    const std::string body = "tn0 7391 j1 " + kSaraSavings + " 5000000 -";
    const std::string booked = "tn00|" + marked(kSaraRial + kSaraSavings + "14030521" + "7001" + "5000000") +
                               "|-" + marked("25") + "|";
    const auto fresh = ownTransfer();
    const std::string text = "Sent 5,000,000 Rial from " + kSaraRial + " to " + kSaraSavings +
                             " on 1403/05/21, trace 7001; balance 25- Rial.";
    EXPECT_EQ(answer(*fresh, body, booked), "transferToMyAccountServiceSeccessWithString: " + text);
    EXPECT_EQ(answer(*ownTransfer(), body, "tn01acc.wrongpassword"),
              "transferToMyAccountServiceSeccessWithString: Wrong password");
    const auto rows = messageRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->classname(), "BKTransferToMyAccountService");
    EXPECT_EQ(rows[0]->type(), 3);

    const auto stored = BKServiceRegistry::shared().serviceForCommandWord("tn0");
    ASSERT_TRUE(stored);
    stored->replayStoredReply(rows[0]->message(), rows[0]->statuscode());
    EXPECT_EQ(stored->parsedMessage(), text);
    EXPECT_EQ(messageRows().size(), 2u) << "a replay is never archived again";
}

} // namespace
