// The transfer commands as a screen meets them: sent, answered by a scripted server, archived, and read
// again from the inbox.
#include "core/BKServiceRegistry.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"
#include "transfers/BKTransferToAnotherAccountStepOneService.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace transfer_commands_test {
namespace {

using testing_support::ScriptedReply;

// Destination account number used in every request body and expected message here; kSaraRial
// appears only inside the packed receipt and in the texts read back from it.
const std::string kRial = "0100987654002";
const std::string kSaraRial = "0100123456000";

using TransferScreen = testing_support::RecordingDelegateOf<BKTransferToAnotherAccountStepOneServiceDelegate,
                                                            BKTransferToAnotherAccountStepTwoServiceDelegate>;

// Packs digits as the scripted server's replies carry them; the result is dereferenced without a
// check, so callers pass only digit strings.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// The part of a data reply shared by every inquiry case; each test appends the remaining fields
// (for example "0|0|05,01|"), which decide the token mode and the offered token types.
const std::string kInquiry = "tn10tn1.ok|j" + marked("1" + kRial + "5000000") + "|Reza Karimi|";
// A booked-transfer reply: one packed group holding both accounts, time, trace and amount, then a
// packed balance after "+"; the expected texts below read these fields back in that order.
const std::string kReceipt =
    "tn20|" + marked(kSaraRial + kRial + "14030521" + "7001" + "5000000") + "|+" + marked("120000000") + "|";
// What the recording screen reports for a data reply: the delegate method's name, then its
// arguments joined by " | ".
const std::string kInquiryMessage =
    "transferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNo"
    "AndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicate"
    "AndTrace: ";
const std::string kReceiptMessage =
    "transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionation"
    "WithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent: ";

// Each call gives a fresh inquiry whose fields match the body "tn1 j1 <destination> 5000000 3",
// the language being the last field.
std::shared_ptr<BKTransferToAnotherAccountStepOneService> inquiry() {
    auto command = BKTransferToAnotherAccountStepOneService::create();
    command->setAccountNumber("j1");
    command->setDestinationAccountNumber(kRial);
    command->setAmount(BKAmount::fromDigits("5000000").value());
    command->setLanguage("3");
    return command;
}

// The amount is set from grouped text "5,000,000" yet must go out as plain "5000000"; no
// settlement is set, so the body ends in "-".
std::shared_ptr<BKTransferToAnotherAccountStepTwoService> order() {
    auto command = BKTransferToAnotherAccountStepTwoService::create();
    command->setAccountPassword("7391");
    command->setAccountCode("j1");
    command->setDestinationAccountNumber(kRial);
    command->setAmount(BKAmount::fromText("5,000,000").value());
    command->setDestAccountOwner("Reza Karimi");
    return command;
}

class TransferCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The texts the reply keys resolve to: "tn1.ok" words the inquiry question, "tn2.a.bal"
        // the SMS, "tn20b" the receipt with its balance, and "ERR_BAD_FORMAT" stands for a reply
        // that cannot be read.
        writeResources({{"tn1.ok", "Send %@ to %@?"},
                        {"tn2.a.bal", "Sent %4$@ from %1$@ to %2$@ on %3$@, trace %5$@."},
                        {"tn20b", "Sent %4$@ from %1$@ to %2$@ on %3$@, trace %5$@; balance %6$@."},
                        {"tn.token.wrong", "Wrong token"},
                        {"rial", "Rial"},
                        {"ERR_BAD_FORMAT", "BAD"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // what the screen heard after the start.
    std::string answer(BKService& command, const std::string& body, ScriptedReply reply) {
        // The recording screen serves as both step delegates; it is cast to the base delegate type
        // that setDelegate takes.
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // The expectation only matches the body framed by kPrefix and "|" + kVersion, so a request
        // line with any other field order is not answered.
        network->expect(std::string(kPrefix) + body + "|" + kVersion, std::move(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        // The reply arrives on the run loop, so nothing reaches the screen until it runs idle.
        env.runLoop().runUntilIdle();
        // Only the latest event is returned, so each call checks the message of that one reply.
        return screen->takeLast();
    }

    std::shared_ptr<TransferScreen> screen = std::make_shared<TransferScreen>();
};

// Each reply reaches one of the two messages of its command; a data reply keeps the offered token types
// on the command only when it asks for a token.
TEST_F(TransferCommandsTest, InquiryRepliesReachTheDataOrTheTextMessage) {
    const std::string body = "tn1 j1 " + kRial + " 5000000 3";
    const std::string values = "j | 1 | " + kRial + " | 5000000 | Reza Karimi | ";
    // Mode 1 with the flag set: the message reports YES and the packed trace, and the offered
    // types "05,01" are split onto the command.
    auto token = inquiry();
    EXPECT_EQ(answer(*token, body, ScriptedReply::ok(kInquiry + "1|1" + marked("7001") + "|05,01|")),
              kInquiryMessage + values + "1 | YES | 7001");
    EXPECT_EQ(token->tokenArray(), (std::vector<std::string>{"05", "01"}));
    EXPECT_EQ(token->parsedMessage(), "Send 5,000,000 Rial to Reza Karimi?");

    // Mode 0 reports NO with an empty trace, and the types field of the reply is not kept.
    auto password = inquiry();
    EXPECT_EQ(answer(*password, body, ScriptedReply::ok(kInquiry + "0|0|05,01|")),
              kInquiryMessage + values + "0 | NO | ");
    EXPECT_FALSE(password->tokenArray()) << "only mode 1 offers token types";

    // A mode 1 reply that stops before the types field is unreadable; it reaches the text message
    // as the ERR_BAD_FORMAT text and leaves no types on the command.
    auto bad = inquiry();
    EXPECT_EQ(answer(*bad, body, ScriptedReply::ok(kInquiry + "1|0|")),
              "transferToAnotherAccountStepOneServiceSeccessWithString: BAD");
    EXPECT_FALSE(bad->tokenArray());
    // A status digit other than 0 after the command word carries a resource key, shown resolved
    // through the text message.
    EXPECT_EQ(answer(*inquiry(), body, ScriptedReply::ok("tn11tn.token.wrong")),
              "transferToAnotherAccountStepOneServiceSeccessWithString: Wrong token");
}

TEST_F(TransferCommandsTest, OrderRepliesReachTheReceiptOrTheTextMessage) {
    const std::string body = "tn2 7391 j1 " + kRial + " 5000000 -";
    const std::string sms =
        "Sent 5,000,000 Rial from " + kSaraRial + " to " + kRial + " on 1403/05/21, trace 7001.";
    auto booked = order();
    EXPECT_EQ(answer(*booked, body, ScriptedReply::ok(kReceipt)),
              kReceiptMessage + kSaraRial + " | " + kRial +
                  " | Reza Karimi | 5,000,000 Rial | 1403/05/21 | 7001 | " + sms);
    EXPECT_EQ(booked->parsedMessage(), "Sent 5,000,000 Rial from " + kSaraRial + " to " + kRial +
                                           " on 1403/05/21, trace 7001; balance 120,000,000+ Rial.");
    EXPECT_EQ(answer(*order(), body, ScriptedReply::ok("tn21tn.token.wrong")),
              "transferToAnotherAccountStepTwoServiceSeccessWithString: Wrong token");
    // A receipt holding only one account group cannot be read, so the screen hears the outcome is
    // unknown rather than either message.
    EXPECT_EQ(answer(*order(), body, ScriptedReply::ok("tn20|" + marked(kSaraRial) + "|")),
              "serviceOrderOutcomeUnknown");
}

// The form screens the settlement text; the command sends what it is given, so a text the request line
// cannot carry stops the request before anything is sent.
TEST_F(TransferCommandsTest, ASettlementTheRequestLineCannotCarryIsNeverSent) {
    // A blank, "=" and "|" are each enough to split the request line; every one is refused at
    // sendData itself.
    for (const std::string settlement : {"a b", "a=b", "a|b"}) {
        auto command = order();
        command->setDepositID(settlement);
        command->setDelegate(screen);
        EXPECT_EQ(command->sendData(), BKSendResult::Refused) << settlement;
    }
    // The refusal is returned straight away and reaches no delegate method.
    EXPECT_TRUE(screen->events.empty());
}

// Fresh replies are archived as transfers; the inbox reads them again through the registry, without a
// delegate, into the same text, keeping the token types but storing nothing.
TEST_F(TransferCommandsTest, StoredRepliesReadAgainIntoTheFreshTextAndStoreNothing) {
    // Mode 1 with the flag clear, so the reply offers types for the replay to keep.
    const std::string tokenInquiry = kInquiry + "1|0|05,01|";
    const auto freshInquiry = inquiry();
    answer(*freshInquiry, "tn1 j1 " + kRial + " 5000000 3", ScriptedReply::ok(tokenInquiry));
    const auto freshOrder = order();
    answer(*freshOrder, "tn2 7391 j1 " + kRial + " 5000000 -", ScriptedReply::ok(kReceipt));
    // A set of class name and type ignores the order in which the two rows were archived.
    std::set<std::string> archived;
    for (const auto& row : messageRows())
        archived.insert(row->classname() + " " + std::to_string(row->type()));
    EXPECT_EQ(archived, (std::set<std::string>{"BKTransferToAnotherAccountStepOneService 3",
                                               "BKTransferToAnotherAccountStepTwoService 3"}));

    // The registry rebuilds a command from its class name or from its command word; no delegate is
    // set on either.
    const auto& registry = BKServiceRegistry::shared();
    const auto storedInquiry = registry.serviceForClassName("BKTransferToAnotherAccountStepOneService");
    ASSERT_TRUE(storedInquiry);
    // Replaying the stored bytes must yield the same parsed text as the fresh reply did.
    storedInquiry->replayStoredReply(bytes(tokenInquiry), 200);
    EXPECT_EQ(storedInquiry->parsedMessage(), freshInquiry->parsedMessage());
    const auto readAgain = std::dynamic_pointer_cast<BKTransferToAnotherAccountStepOneService>(storedInquiry);
    EXPECT_EQ(readAgain->tokenArray(), freshInquiry->tokenArray());
    // A reply that asks for no token leaves the kept types as they are, whatever its field 4.
    readAgain->replayStoredReply(bytes(kInquiry + "0|0|10|"), 200);
    EXPECT_EQ(readAgain->tokenArray(), (std::vector<std::string>{"05", "01"}));

    // The order is looked up by its command word, the inquiry by its class name, so both paths are
    // covered.
    const auto storedOrder = registry.serviceForCommandWord("tn2");
    ASSERT_TRUE(storedOrder);
    storedOrder->replayStoredReply(bytes(kReceipt), 200);
    EXPECT_EQ(storedOrder->parsedMessage(), freshOrder->parsedMessage());
    // Only the two rows from the fresh replies exist after both replays.
    EXPECT_EQ(messageRows().size(), 2u) << "a replay is never archived again";
}

} // namespace
} // namespace transfer_commands_test
