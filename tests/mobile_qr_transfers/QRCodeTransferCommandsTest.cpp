// The eight commands of transfers started from a QR transfer request: the fields each sends, what each
// reply becomes, the messages a screen hears, and the replay through the registry without a delegate.
#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKQRCodePayaTransferStepOneBankService.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepOneService.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepOneService.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferPayaStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepOneService.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepTwoService.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qr_code_transfer_commands_test {
namespace {

using testing_support::ScriptedReply;

// Account numbers here are 13 digits, the card 16 and the IBAN 24 digits without its country
// letters; replies and texts show the IBAN with "IR" put back in front, and the inquiry and
// execution slices cut at these lengths.
const std::string kSource = "0100123456000";
const std::string kDestination = "0100200300400";
const std::string kCard = "5058011111222233";
const std::string kIban = "120170000000123456789012";

// Lets a case write a reply field from plain digits by packing them the way the test bank server
// marks digit pairs; the optional is dereferenced unchecked, so only digit strings go in.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}
// Wraps a body as a standard-read reply with status 200, so the decode cases reach a command's
// parsing without any network traffic.
BKReply ok(const std::string& body) {
    return BKReadReply(BKReplyReading::Standard, 200, body);
}

using Screen = testing_support::RecordingDelegateOf<
    BKQRCodeTransferToAnotherAccountStepOneServiceDelegate,
    BKQRCodeTransferFromAccountToCardStepOneServiceDelegate,
    BKQRCodeTransferToAnotherAccountStepTwoServiceDelegate,
    BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate, BKQRCodeTransferCardtoCardStepOneServiceDelegate,
    BKQRCodeTransferCardtoCardStepTwoServiceDelegate, BKQRCodePayaTransferStepOneBankServiceDelegate,
    BKQRCodeTransferPayaStepTwoServiceDelegate>;

// Decode cases call `decode` directly on fresh commands, while `heard` drives a whole send through
// the scripted network and reports what the shared recording screen got.
class QRCodeTransferCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Each template starts with its own letter (A to G), so an expectation shows which
        // template a reply chose as well as what filled its `%@` slots; "505801" names the card's
        // bank by its first six digits, and "BAD" is how a bad-format error reaches a screen.
        writeResources({{"tn1.ok", "Send %@ to %@?"},
                        {"tn6.a", "Send %@ from %@ to %@ (%@)?"},
                        {"tn2.a.bal", "A <%@><%@><%@><%@><%@>"},
                        {"tn20b", "B <%@><%@><%@><%@><%@><%@><%@>"},
                        {"ct2.a", "C <%@><%@><%@><%@><%@>"},
                        {"ct2.a.bal", "D <%@><%@><%@><%@><%@><%@><%@>"},
                        {"ct3.a", "E <%@><%@>"},
                        {"ct4.a", "F <%@><%@><%@><%@><%@><%@><%@><%@>"},
                        {"tn5.a.bal", "G <%@><%@><%@>"},
                        {"505801", "Bank K"},
                        {"acc.unknown", "Unknown account"},
                        {"ERR_BAD_FORMAT", "BAD"}});
    }

    // Sends the command with the screen as its delegate and lets the server answer `reply`; what the
    // screen heard last.
    template <class Command> std::string heard(Command& command, const std::string& reply) {
        // The request line is the command word followed by each field after a single space, for
        // example "word f1 f2", then wrapped in the prefix and "|" plus the version; the scripted
        // network answers only that exact line, so any change in field order or content fails the
        // send.
        std::string body = command.commandName();
        for (const auto& field : command.requestFields())
            body += " " + field;
        // The delegate is set through the `BKService` base with the screen cast to the base
        // delegate type, because the screen implements all eight delegate interfaces.
        static_cast<BKService&>(command).setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + body + "|" + kVersion, ScriptedReply::ok(reply));
        // The reply and its callbacks arrive only while the run loop runs, so `takeLast` must come
        // after `runUntilIdle`; when the reply calls back nothing, the last message is the one
        // heard as the send began, "start".
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    // One recording screen serves every `heard` call in a test, and each call takes only the
    // latest message it recorded.
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

// The password is a parameter so cases can compare a real password with an empty one, which the
// token replaces; the empty deposit ID goes out as "-".
std::shared_ptr<BKQRCodeTransferToAnotherAccountStepTwoService> accountTransfer(std::string accountPassword) {
    auto command = BKQRCodeTransferToAnotherAccountStepTwoService::create();
    command->setAccountPassword(std::move(accountPassword));
    command->setTokenPassword("654321");
    command->setAccountCode("j1");
    command->setDestinationAccountNumber(kDestination);
    command->setAmount(*BKAmount::fromDigits("1250000"));
    command->setDepositID("");
    command->setDestAccountOwner("Reza");
    command->setMobileNo("09121110002");
    return command;
}

// The mobile number is set but does not appear among the three fields this inquiry sends.
std::shared_ptr<BKQRCodeTransferCardtoCardStepOneService> cardInquiry() {
    auto command = BKQRCodeTransferCardtoCardStepOneService::create();
    command->setSrcCardNumber("6037991234567890");
    command->setDestCardNumber(kCard);
    command->setAmount(*BKAmount::fromDigits("1000"));
    command->setMobileNo("0912");
    return command;
}

// The empty settlement ID goes out as "-" in the last field, after the mobile number.
std::shared_ptr<BKQRCodeTransferCardtoCardStepTwoService> cardTransfer() {
    auto command = BKQRCodeTransferCardtoCardStepTwoService::create();
    command->setPin2("123456");
    command->setCvv2("321");
    command->setDate("0512");
    command->setSrcCardToken("995501");
    command->setDestCard(kCard);
    command->setAmount(*BKAmount::fromDigits("1500000"));
    command->setCardOwnerName("Reza");
    command->setSettlementID("");
    command->setMobileNo("09121110002");
    return command;
}

// The payment ID "42" is also the value the IBAN inquiry reply echoes back in the screen's
// message.
std::shared_ptr<BKQRCodePayaTransferStepOneBankService> ibanInquiry() {
    auto command = BKQRCodePayaTransferStepOneBankService::create();
    command->setAccountCode("j1");
    command->setSHEBACode(kIban);
    command->setAmount(*BKAmount::fromDigits("2000000"));
    command->setPaymentID("42");
    command->setMobileNo("09121110002");
    return command;
}

// The account password is empty, so the token "654321" takes its place in the fifth field, and the
// empty payment ID goes out as "-".
std::shared_ptr<BKQRCodeTransferPayaStepTwoService> ibanTransfer() {
    auto command = BKQRCodeTransferPayaStepTwoService::create();
    command->setAccountCode("j1");
    command->setSHEBACode(kIban);
    command->setAmount(*BKAmount::fromDigits("2000000"));
    command->setPaymentID("");
    command->setAccountPassword("");
    command->setTokenPassword("654321");
    command->setOwnerName("Owner");
    command->setMobileNo("09121110002");
    return command;
}

// "-" stands for an empty identifier; the token replaces an empty password (even an empty token);
// every amount goes as its digits; the language of the inquiries and the card inquiry's mobile number
// are never sent.
TEST_F(QRCodeTransferCommandsTest, EachCommandSendsItsFieldsInOrder) {
    using Fields = std::vector<std::string>;
    // Generic over both step-one account inquiries, which share these setters; the language "3" is
    // set, yet it is missing from the expected fields.
    const auto accountInquiry = [](auto command, std::string settlement) {
        command->setAccountNumber("j1");
        command->setDestinationAccountNumber(kDestination);
        command->setAmount(*BKAmount::fromDigits("1000"));
        command->setLanguage("3");
        command->setSettlementID(std::move(settlement));
        command->setMobileNo("0912");
        return command->requestFields();
    };
    // The destination account here is `kSource`, and it is sent ahead of the card number.
    const auto toCard = [](std::string deposit) {
        auto command = BKQRCodeTransferFromAccountToCardStepTwoService::create();
        command->setAccountPassword("7391");
        command->setTokenPassword("654321");
        command->setAccountCode("j1");
        command->setDestinationAccountNumber(kSource);
        command->setDestinationCardNumber(kCard);
        command->setAmount(*BKAmount::fromDigits("1000"));
        command->setDepositID(std::move(deposit));
        command->setCardOwnerName("Reza");
        command->setMobileNo("0912");
        return command->requestFields();
    };
    // This local builder hides the file-level `ibanInquiry` inside this test, so that only the
    // payment ID varies between its two cases.
    const auto ibanInquiry = [](std::string payment) {
        auto command = BKQRCodePayaTransferStepOneBankService::create();
        command->setAccountCode("j1");
        command->setSHEBACode(kIban);
        command->setAmount(*BKAmount::fromDigits("1000"));
        command->setPaymentID(std::move(payment));
        command->setMobileNo("0912");
        return command->requestFields();
    };
    auto settled = cardTransfer();
    settled->setSettlementID("rent");
    // With both the password and the token empty, the first field is sent as "", not "-".
    auto noToken = accountTransfer("");
    noToken->setTokenPassword("");
    // A real password "7391" is sent where the token would otherwise go.
    auto withPassword = ibanTransfer();
    withPassword->setAccountPassword("7391");
    withPassword->setPaymentID("42");
    // Each pair holds the fields a command produced and the fields expected from it; for example
    // `accountTransfer("")` starts with "654321" because the empty password gives way to the
    // token.
    const std::vector<std::pair<Fields, Fields>> cases = {
        {accountInquiry(BKQRCodeTransferToAnotherAccountStepOneService::create(), ""),
         {"j1", kDestination, "1000", "0912", "-"}},
        {accountInquiry(BKQRCodeTransferFromAccountToCardStepOneService::create(), "rent"),
         {"j1", kDestination, "1000", "0912", "rent"}},
        {accountTransfer("7391")->requestFields(),
         {"7391", "j1", kDestination, "1250000", "-", "09121110002"}},
        {accountTransfer("")->requestFields(), {"654321", "j1", kDestination, "1250000", "-", "09121110002"}},
        {toCard(""), {"7391", "j1", kSource, kCard, "1000", "-", "0912"}},
        {toCard("rent"), {"7391", "j1", kSource, kCard, "1000", "rent", "0912"}},
        {cardInquiry()->requestFields(), {"6037991234567890", kCard, "1000"}},
        {cardTransfer()->requestFields(),
         {"995501", kCard, "1500000", "123456", "321", "0512", "09121110002", "-"}},
        {settled->requestFields(),
         {"995501", kCard, "1500000", "123456", "321", "0512", "09121110002", "rent"}},
        {ibanInquiry(""), {"j1", kIban, "1000", "-", "0912"}},
        {ibanInquiry("42"), {"j1", kIban, "1000", "42", "0912"}},
        {ibanTransfer()->requestFields(), {"j1", kIban, "2000000", "-", "654321", "09121110002"}},
        {noToken->requestFields(), {"", "j1", kDestination, "1250000", "-", "09121110002"}},
        {withPassword->requestFields(), {"j1", kIban, "2000000", "42", "7391", "09121110002"}},
    };
    // The index in the failure message tells which of the fourteen cases differs.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

// Field 0 of an inquiry: the type letter, then the code digit, 13 digits and the amount; an odd count
// of digits ("p") and an even one ("u") read alike. Both account inquiries decode the same way.
TEST_F(QRCodeTransferCommandsTest, AccountInquiriesSliceTheLetteredNumber) {
    // Builds the expected decode: type letter "j", code digit "1", the 13-digit number, the
    // comma-grouped amount, the owner and "0", with the text filled in from `tn1.ok`.
    const auto inquiry = [](std::string amount, std::string text) {
        return BKQRCodeAccountInquiry{"j",    "1", kDestination,   std::move(amount),
                                      "Reza", "0", std::move(text)};
    };
    // After the command word, a "0" leads a success reply naming its text template, and a "1"
    // leads a message key that decodes to `BKReplyError::message`. With "1" + 13 digits +
    // "1234567" the count of 21 is odd and with 8 amount digits 22 is even, yet both decode; an
    // empty amount gives a double space in the text, while a missing code digit, a missing last
    // field or an empty field 0 is a bad format.
    const std::vector<std::pair<std::string, BKDecoded<BKQRCodeAccountInquiry>>> cases = {
        {"tq10tn1.ok|j" + marked("1" + kDestination + "1234567") + "|Reza|0|",
         inquiry("1,234,567", "Send 1,234,567 to Reza?")},
        {"tq10tn1.ok|j" + marked("1" + kDestination + "12345678") + "|Reza|0|",
         inquiry("12,345,678", "Send 12,345,678 to Reza?")},
        {"tq10tn1.ok|j" + marked("1" + kDestination) + "|Reza|0|", inquiry("", "Send  to Reza?")},
        {"tq10tn1.ok|j" + marked(kDestination) + "|Reza|0|", BKReplyError::badFormat()},
        {"tq10tn1.ok|j" + marked("1" + kDestination + "1") + "|Reza|", BKReplyError::badFormat()},
        {"tq10tn1.ok|j|Reza|0|", BKReplyError::badFormat()},
        {"tq11acc.unknown", BKReplyError::message("Unknown account")},
    };
    // The same reply goes to both inquiry commands and must decode identically in each.
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKQRCodeTransferToAnotherAccountStepOneService::create()->decode(ok(reply)), decoded)
            << reply;
        EXPECT_EQ(BKQRCodeTransferFromAccountToCardStepOneService::create()->decode(ok(reply)), decoded)
            << reply;
    }
}

// The executions to an account and to a card: the SMS text always without the balance; a second field
// gives the balance text with the sign last; a receipt shorter than its slices, or an empty balance
// field, is "BAD".
TEST_F(QRCodeTransferCommandsTest, AccountExecutionsWordTheBalanceOnlyWhenSent) {
    // The tail slices into the date 20261213, shown as "2026/12/13", and the trace number 7001;
    // the digits after it are the amount, 2500000, shown as "2,500,000".
    const std::string tail = "202612137001";
    const std::string toAccount = marked(kSource + kDestination + tail + "2500000");
    const std::string toCard = marked(kSource + kCard + tail + "2500000");
    const std::string toAccountText =
        "A <" + kSource + "><" + kDestination + "><2026/12/13><2,500,000><7001>";
    const std::string toCardText = "C <" + kSource + "><" + kCard + "><2026/12/13><2,500,000><7001>";
    const auto receipt = [](std::string destination, std::string sms, std::string text) {
        return BKQRCodeTransferReceipt{kSource, std::move(destination), "2,500,000",    "2026/12/13",
                                       "7001",  std::move(sms),         std::move(text)};
    };
    // With no amount digits the amount is "", and the SMS text and the screen text are the same.
    const std::string noAmountText = "A <" + kSource + "><" + kDestination + "><2026/12/13><><7001>";
    const BKQRCodeTransferReceipt noAmount{kSource, kDestination, "",          "2026/12/13",
                                           "7001",  noAmountText, noAmountText};
    const auto account = [](const std::string& reply) {
        return BKQRCodeTransferToAnotherAccountStepTwoService::create()->decode(ok(reply));
    };
    const auto card = [](const std::string& reply) {
        return BKQRCodeTransferFromAccountToCardStepTwoService::create()->decode(ok(reply));
    };
    using Decode = std::function<BKDecoded<BKQRCodeTransferReceipt>(const std::string&)>;
    // A trailing "-" or "+" before the packed balance is the sign that the text puts last; "900"
    // stays ungrouped. Three trace digits ("700") or an empty balance field ("||") make the reply
    // a bad format.
    const std::vector<std::tuple<Decode, std::string, BKDecoded<BKQRCodeTransferReceipt>>> cases = {
        {account, "tq20|" + toAccount + "|", receipt(kDestination, toAccountText, toAccountText)},
        {account, "tq20|" + toAccount + "|-" + marked("9000000") + "|",
         receipt(kDestination, toAccountText,
                 "B <" + kSource + "><" + kDestination + "><2026/12/13><2,500,000><7001><9,000,000><->")},
        {account, "tq20|" + marked(kSource + kDestination + tail) + "|", noAmount},
        {account, "tq20|" + marked(kSource + kDestination + "20261213700") + "|", BKReplyError::badFormat()},
        {account, "tq20|" + toAccount + "||", BKReplyError::badFormat()},
        {card, "cq20|" + toCard + "|", receipt(kCard, toCardText, toCardText)},
        {card, "cq20|" + toCard + "|+" + marked("900") + "|",
         receipt(kCard, toCardText,
                 "D <" + kSource + "><" + kCard + "><2026/12/13><2,500,000><7001><900><+>")},
        {card, "cq20|" + marked(kSource + kCard + "20261213700") + "|", BKReplyError::badFormat()},
        {card, "cq21acc.unknown", BKReplyError::message("Unknown account")},
    };
    for (const auto& [decode, reply, decoded] : cases)
        EXPECT_EQ(decode(reply), decoded) << reply;
}

// The card inquiry is read only from exactly four fields: any other data reply passes unheard. Its
// text groups the amount, its message carries the bare digits.
TEST_F(QRCodeTransferCommandsTest, CardInquiryAnswersOnlyFourFields) {
    // The four fields are the amount, the owner, the token and the card; the message gives them as
    // token, card, bare amount and owner.
    const std::string four =
        "cq30|" + marked("1500000") + "|Reza|" + marked("9955000001") + "|" + marked(kCard) + "|";
    EXPECT_EQ(heard(*cardInquiry(), four), "QRCodeTransferCardToCardStepOneServiceSuccessWithSrcCardAndDestCa"
                                           "rdAndAmountAndDestinationAccountOwner: "
                                           "9955000001 | " +
                                               kCard + " | 1500000 | Reza");
    // With a fifth field the reply calls back nothing, and the command keeps an empty parsed
    // message.
    auto command = cardInquiry();
    EXPECT_EQ(heard(*command, four + "0|"), "start");
    EXPECT_EQ(command->parsedMessage(), "");
    EXPECT_EQ(heard(*cardInquiry(), "cq30|" + marked("1500000") + "|Reza|"), "start");
    EXPECT_EQ(heard(*cardInquiry(), "cq31acc.unknown"),
              "QRCodeTransferCardToCardStepOneServiceSuccessWithString: Unknown account");
    // Unlike the message, the decoded text groups the amount with commas.
    EXPECT_EQ(BKQRCodeTransferCardtoCardStepOneService::create()->decode(ok(four))->text,
              "E <1,500,000><Reza>");
}

// The card execution names the destination's bank by the card's first six digits and hands back what
// it sent; the IBAN inquiry reads its IBAN without a marker; the IBAN execution has no time.
TEST_F(QRCodeTransferCommandsTest, CardAndIbanRepliesReachTheScreen) {
    // The IBAN is packed without the marker that `marked` fields carry.
    const std::string ibanPacked = *test_bank::packDigitPairs(kIban);
    // Fields after the template key are the account code, the source, the IBAN, the amount, the
    // owner and the payment ID; the success case adds a last field "1", and without it the screen
    // hears "BAD".
    const std::string ibanReply =
        "tq60tn6.a|j1|" + marked(kSource) + "|" + ibanPacked + "|" + marked("2000000") + "|Owner|42|";
    // The card execution message starts with the sent token 995501 and owner "Reza"; its F text
    // shows the source card, an empty slot, the card, "Bank K" taken from the card's first six
    // digits, the owner, the time, the amount and the trace. The IBAN execution's time slot is
    // empty; its trace is the six digits "007001" after the 24 IBAN digits, and five trace digits
    // leave the outcome unknown.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {heard(*cardTransfer(), "cq40|6037991234567890|" + kCard + "|1405/09/22 10:30|" + marked("1500000") +
                                    "|" + marked("123456") + "|-|"),
         "QRCodeTransferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountIn"
         "Time"
         "WithTraceNoAndSMSContent: 995501 | " +
             kCard +
             " | Reza | 1,500,000 | 1405/09/22 10:30 | 123456 | F <"
             "6037991234567890><><" +
             kCard + "><Bank K><Reza><1405/09/22 10:30><1,500,000><123456>"},
        {heard(*cardTransfer(), "cq40|a|b|c|" + marked("1") + "|"), "serviceOrderOutcomeUnknown"},
        {heard(*ibanInquiry(), ibanReply + "1|"), "QRCodePayaTransferStepOneBankServiceSuccessAndAccountNoAnd"
                                                  "ShebaAndPaymentIdAndAmountAndDestinationAccount"
                                                  "OwnerAndTokenOrPin: " +
                                                      kSource + " | IR" + kIban +
                                                      " | 42 | 2,000,000 | Owner | 1"},
        {heard(*ibanInquiry(), ibanReply), "QRCodePayaTransferStepOneBankServiceSuccessWithString: BAD"},
        {heard(*ibanTransfer(), "tq50|" + marked(kIban + "007001" + "2000000") + "|"),
         "QRCodeTransferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWi"
         "th"
         "TraceNoAndSMSContent: j1 | IR" +
             kIban + " | Owner | 2,000,000 |  | 007001 | G <IR" + kIban + "><2,000,000><007001>"},
        {heard(*ibanTransfer(), "tq50|" + marked(kIban + "00700") + "|"), "serviceOrderOutcomeUnknown"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    // `tn6.a` fills its slots as the grouped amount, the source, the owner and "IR" plus the IBAN.
    EXPECT_EQ(ibanInquiry()->decode(ok(ibanReply + "1|"))->text,
              "Send 2,000,000 from " + kSource + " to Owner (IR" + kIban + ")?");
}

// The inbox's replay by class name or by word, without a delegate, words the reply as a fresh one did.
TEST_F(QRCodeTransferCommandsTest, ReplayWithoutADelegateWordsTheSameText) {
    // The registry is the shared instance, looked up both by command word and by class name.
    auto& registry = BKServiceRegistry::shared();
    const std::string reply = "tq20|" + marked(kSource + kDestination + "202612137001" + "2500000") + "|";
    // Each of the eight command words has a registered service.
    for (const char* word : {"tq1", "cq1", "tq2", "cq2", "cq3", "cq4", "tq6", "tq5"})
        EXPECT_TRUE(registry.serviceForCommandWord(word)) << word;
    auto fresh = accountTransfer("7391");
    // The fresh send runs with the screen as its delegate and produces the parsed message that the
    // replay must match.
    heard(*fresh, reply);
    const auto stored = registry.serviceForClassName("BKQRCodeTransferToAnotherAccountStepTwoService");
    ASSERT_TRUE(stored);
    // The stored reply is fed back as bytes with status 200, and no delegate is set on `stored`.
    stored->replayStoredReply(bytes(reply), 200);
    EXPECT_EQ(stored->parsedMessage(), fresh->parsedMessage());
    EXPECT_EQ(stored->parsedMessage(),
              "A <" + kSource + "><" + kDestination + "><2026/12/13><2,500,000><7001>");
}

// Hex text is read two characters at a time from the start, in either letter case; a trailing odd
// digit is dropped ("0aFf1" gives 0a ff, and "7" gives no bytes), empty text gives an empty
// vector, and a non-hex character such as "g" gives no result at all.
TEST(QRCodeHexToBytes, ReadsPairsFromTheStart) {
    using Bytes = std::optional<std::vector<std::uint8_t>>;
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"", Bytes(std::vector<std::uint8_t>{})},
        {"0aFf1", Bytes(std::vector<std::uint8_t>{0x0a, 0xff})},
        {"7", Bytes(std::vector<std::uint8_t>{})},
        {"0g", std::nullopt},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(BKQRCodePayaTransferStepOneBankService::hexToBytes(text), bytes) << text;
}

} // namespace
} // namespace qr_code_transfer_commands_test
