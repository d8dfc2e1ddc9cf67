// The signed-transfer commands as the screens meet them: sent, answered by a scripted server, and read
// again from the inbox through the registry without a delegate.
#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1Service.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace signed_transfer_commands_test {
namespace {

using testing_support::ScriptedReply;

// The two 13-digit account numbers used throughout. The destination is set on every command and
// appears in both requests and decoded messages. The source appears only in the receipt records
// that the execution test builds.
const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";

using SignedTransferScreen = testing_support::RecordingDelegateOf<
    BKDigitalSignatureFundTransferStep1ServiceDelegate, BKDigitalSignatureFundTransferStep2ServiceDelegate,
    BKDigaranEmzaDigitalStep1ServiceDelegate, BKDigaranEmzaDigitalStep2ServiceDelegate>;

// Packs digits the way the scripted server does and dereferences the result directly, so each
// input used here must pack successfully; replies embed the packed form, so the commands must
// unpack it to reach their fields.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

class SignedTransferCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The positional %n$@ placeholders let a format take its arguments out of order. Only
        // "ps1.ok" and the two transfer formats are used by the replies below. The signature text
        // keeps two "[0]" markers, which later tests check are either filled or kept as worded.
        writeResources({{"ps1.ok", "Send %1$@ to %2$@?"},
                        {"pl1.ok", "Sign %1$@ to %2$@?"},
                        {"tn2.a.bal", "Sent %4$@ from %1$@ to %2$@ on %3$@, trace %5$@."},
                        {"tn20b", "Sent %4$@ from %1$@ to %2$@ on %3$@, trace %5$@. Balance %6$@%7$@"},
                        {"ps.signature.none", "Unsigned: see [0], [0]."},
                        {"604555.website", "https://bank.example"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // what the screen heard after the start.
    std::string answer(BKService& command, const std::string& body, const std::string& reply) {
        // The delegate is set before sending so that the reply reaches the recording screen; it is
        // cast up because setDelegate takes the base delegate type.
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // The request must be exactly prefix, body, "|" and version; any other text leaves the
        // expectation unmet and no reply comes.
        network->expect(std::string(kPrefix) + body + "|" + kVersion, ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        // The reply arrives through the run loop, so it is drained before the screen is read;
        // otherwise takeLast would still hold nothing from this send.
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    // The last archived reply read again through the registry, by its class, without a delegate.
    std::string replayed() {
        // The rows are counted once before the replay and once after; equal counts show that
        // replayStoredReply adds no archive row.
        const auto rows = messageRows();
        EXPECT_FALSE(rows.empty());
        // The service is rebuilt from the stored class name alone, so it has no delegate and none
        // of the original command's setters; its parsedMessage comes only from the stored text and
        // status code.
        const auto stored = BKServiceRegistry::shared().serviceForClassName(rows.back()->classname());
        EXPECT_TRUE(stored);
        stored->replayStoredReply(rows.back()->message(), rows.back()->statuscode());
        EXPECT_EQ(messageRows().size(), rows.size()) << "a replay is never archived again";
        return stored->parsedMessage();
    }

    // One recorder implements every delegate interface of the four commands and is shared across
    // sends, so each answer is read with takeLast right after its send.
    std::shared_ptr<SignedTransferScreen> screen = std::make_shared<SignedTransferScreen>();
};

// The variadic type goes straight to create: an empty pack gives the default command, and 1 gives
// the variant that sends "tn6". The amount is given as bare digits, and the decoded message shows
// it grouped.
template <class Command> std::shared_ptr<Command> inquiry(auto... type) {
    auto command = Command::create(type...);
    command->setAccountNumber("j1");
    command->setDestinationAccountNumber(kRezaRial);
    command->setAmount(*BKAmount::fromDigits("1234567"));
    command->setLanguage("3");
    return command;
}

// Step-2 commands take an account code instead of a number, plus an owner name; the reply carries
// no owner, so the receipt message's owner can only come from this setter.
template <class Command> std::shared_ptr<Command> order() {
    auto command = Command::create();
    command->setAccountCode("j1");
    command->setDestinationAccountNumber(kRezaRial);
    command->setAmount(*BKAmount::fromDigits("1234567"));
    command->setDestAccountOwner("Reza Karimi");
    return command;
}

// Each inquiry, whatever word it sends, reaches its own long message with the grouped amount, keeps the
// worded text and replays it; a server text reaches its text message with "[0]" kept.
TEST_F(SignedTransferCommandsTest, InquiriesReachTheirMessagesAndKeepTheServersText) {
    // After the word: status "0", the format key, then field "j" followed by the packed code
    // digit, destination and amount, then the owner and the flag "2". Every case reuses "ps1.ok",
    // so every expected text is that format.
    const std::string data = "0ps1.ok|j" + marked("1" + kRezaRial + "1234567") + "|Reza Karimi|2|";
    // Account, destination, bare amount and language "3", each after one space; the amount leaves
    // without grouping commas.
    const std::string fields = " j1 " + kRezaRial + " 1234567 3";
    struct Case {
        std::function<std::shared_ptr<BKService>()> make;
        std::string word, textMessage, inquiryMessage, text;
    };
    const std::string ps = "digitalSignatureFundTransferStep1Success";
    const std::string pl = "digaranEmzaDigitalStep1ServiceSeccess";
    const std::string tail =
        "WithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin";
    // Type 1 sends "tn6" yet reaches the same messages as the default type, so the message depends
    // on the class and not on the word.
    const std::vector<Case> cases = {
        {[] { return inquiry<BKDigitalSignatureFundTransferStep1Service>(); }, "ps1", ps, ps + tail,
         "Send 1,234,567 to Reza Karimi?"},
        {[] { return inquiry<BKDigitalSignatureFundTransferStep1Service>(1); }, "tn6", ps, ps + tail,
         "Send 1,234,567 to Reza Karimi?"},
        {[] { return inquiry<BKDigaranEmzaDigitalStep1Service>(); }, "pl1", pl, pl + tail,
         "Send 1,234,567 to Reza Karimi?"},
    };
    for (const auto& c : cases) {
        auto command = c.make();
        // Fields are joined with " | ", and the amount is grouped by thousands: 1234567 becomes
        // "1,234,567".
        EXPECT_EQ(answer(*command, c.word + fields, c.word + data),
                  c.inquiryMessage + ": j | 1 | " + kRezaRial + " | 1,234,567 | Reza Karimi | 2")
            << c.word;
        EXPECT_EQ(command->parsedMessage(), c.text);
        // The replay, which has no delegate, gives the same text, so the worded inquiry does not
        // depend on a delegate.
        EXPECT_EQ(replayed(), c.text) << c.word;

        // A fresh command keeps the accepted case's state out of the refusal.
        auto refused = c.make();
        // Status "1" and a key make the reply a server text; the inquiry keeps both "[0]" in the
        // delegate message and in parsedMessage.
        EXPECT_EQ(answer(*refused, c.word + fields, c.word + "1ps.signature.none"),
                  c.textMessage + "WithString: Unsigned: see [0], [0].");
        EXPECT_EQ(refused->parsedMessage(), "Unsigned: see [0], [0].");
    }
}

// Each execution sends the amount bare and reaches its receipt message with the owner it was given; a
// server text has both "[0]" filled when told to a delegate, and stays as worded in a replay.
TEST_F(SignedTransferCommandsTest, ExecutionsFillTheWebsiteOnlyForADelegate) {
    // Code, destination and bare amount only: the owner set on the command is not sent.
    const std::string body = " j1 " + kRezaRial + " 1234567";
    const std::string sms =
        "Sent 1,234,567 from " + kSaraRial + " to " + kRezaRial + " on 1403/05/21, trace 7001.";
    // The record packs source, destination, an 8-digit time, a 4-digit trace and the amount; the
    // second field is a sign followed by the packed balance.
    const std::string booked = "0|" + marked(kSaraRial + kRezaRial + "14030521" + "7001" + "1234567") + "|-" +
                               marked("120000000") + "|";
    struct Case {
        std::function<std::shared_ptr<BKService>()> make;
        std::string word, prefix;
    };
    const std::vector<Case> cases = {
        {[] { return order<BKDigitalSignatureFundTransferStep2Service>(); }, "ps2",
         "digitalSignatureFundTransferStep2Success"},
        {[] { return order<BKDigaranEmzaDigitalStep2Service>(); }, "pl2",
         "digaranEmzaDigitalStep2ServiceSeccess"},
    };
    for (const auto& c : cases) {
        auto command = c.make();
        // Owner and amount sit between destination and time here, unlike the record's order; the
        // owner comes from the order, and the amount is grouped.
        EXPECT_EQ(answer(*command, c.word + body, c.word + booked),
                  c.prefix +
                      "NShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent: " +
                      kSaraRial + " | " + kRezaRial + " | Reza Karimi | 1,234,567 | 1403/05/21 | 7001 | " +
                      sms)
            << c.word;
        // The balance field switches the text to "tn20b", which puts the sign after the grouped
        // balance: "-" with 120000000 gives "120,000,000-".
        EXPECT_EQ(command->parsedMessage(), sms + " Balance 120,000,000-");
        EXPECT_EQ(replayed(), sms + " Balance 120,000,000-");

        auto refused = c.make();
        // On an execution, the delegate path replaces each "[0]" with the "604555.website" string,
        // both in the message and in parsedMessage.
        EXPECT_EQ(answer(*refused, c.word + body, c.word + "1ps.signature.none"),
                  c.prefix + "WithString: Unsigned: see https://bank.example, https://bank.example.");
        EXPECT_EQ(refused->parsedMessage(), "Unsigned: see https://bank.example, https://bank.example.");
        // The replay has no delegate and keeps the markers as worded, so the filling happens only
        // when a delegate is told.
        EXPECT_EQ(replayed(), "Unsigned: see [0], [0].");
    }
}

} // namespace
} // namespace signed_transfer_commands_test
