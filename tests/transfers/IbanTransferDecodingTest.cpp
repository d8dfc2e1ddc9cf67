// The IBAN transfer commands ("tn6", "tn5"): requests and replies, decoded from texts alone.
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKPayaTransferStepOneBankService.h"
#include "transfers/BKTransferPayaStepTwoService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace iban_transfer_decoding_test {
namespace {

const std::string kSaraRial = "0100123456000";
// Twenty-four digits; inquiries and receipts show it with "IR" in front.
const std::string kIban = "070900000000001234567890";

class IbanTransferDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // Each "<%@>" is filled in order, so "I" shows amount, account, owner and IBAN, and "P"
        // shows IBAN, amount and trace.
        const Table table = {{"tn6.a", "I <%@><%@><%@><%@>"},
                             {"tn5.a.bal", "P <%@><%@><%@>"},
                             {"tn6.dest.unknown", "Unknown IBAN"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    // Puts "|" after every value: fields({"a", "b"}) is "a|b|", so pieces can be joined straight
    // onto a reply.
    static std::string fields(const std::vector<std::string>& values) {
        std::string text;
        for (const auto& value : values)
            text += value + "|";
        return text;
    }
};

// Builds the expected inquiry with the IBAN, payment "PAY-7" and amount 1234567 fixed; the text
// repeats the owner as given, so an owner of "-" shows "-".
BKIbanInquiry inquiry(std::string accountNo, std::string owner, std::string mode, BKDuplicateMarker duplicate,
                      std::optional<std::vector<std::string>> tokens) {
    std::string text = "I <1,234,567><" + accountNo + "><" + owner + "><IR" + kIban + ">";
    return {std::move(accountNo),
            "IR" + kIban,
            "PAY-7",
            BKAmount::fromDigits("1234567").value(),
            std::move(owner),
            std::move(mode),
            std::move(duplicate),
            std::move(tokens),
            std::move(text)};
}

// Six fields are a whole inquiry; field 2 is read whole, without a marker; an empty owner reads "-";
// fields 6 to 8 are the mode, the duplicate marker and, in mode "1" only, the token types.
TEST_F(IbanTransferDecodingTest, InquiriesDecodeSixToNineFields) {
    // The reply header, then field 0 "x", the marked account, the packed IBAN and the marked
    // amount; the owner and the payment identifier follow.
    const std::string head =
        "tn60tn6.a|" + fields({"x", marked(kSaraRial), packedList({kIban}), marked("1234567")});
    // The owner and payment identifier make the six fields, the shortest reply that decodes.
    const std::string six = head + fields({"Nava", "PAY-7"});
    const std::vector<std::pair<std::string, BKDecoded<BKIbanInquiry>>> cases = {
        {six, inquiry(kSaraRial, "Nava", "", {}, std::nullopt)},
        {six + "0|", inquiry(kSaraRial, "Nava", "0", {}, std::nullopt)},
        {six + "2|x" + markedWith('p', "0123") + "|",
         inquiry(kSaraRial, "Nava", "2", {true, "123"}, std::nullopt)},
        {six + "1|0|05,01|", inquiry(kSaraRial, "Nava", "1", {}, std::vector<std::string>{"05", "01"})},
        {six + "0|0|05,01|", inquiry(kSaraRial, "Nava", "0", {}, std::nullopt)},
        {six + "1|1" + marked("7001") + "|", inquiry(kSaraRial, "Nava", "1", {true, "7001"}, std::nullopt)},
        {head + fields({"", "PAY-7"}), inquiry(kSaraRial, "-", "", {}, std::nullopt)},
        // Seven pairs behind "p" give thirteen digits.
        {"tn60tn6.a|" + fields({"x", markedWith('p', "0" + kSaraRial), packedList({kIban}), marked("1234567"),
                                "Nava", "PAY-7"}),
         inquiry(kSaraRial, "Nava", "", {}, std::nullopt)},
        {"tn61tn6.dest.unknown", BKReplyError::message("Unknown IBAN")},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKPayaTransferStepOneBankService::create()->decode(ok(reply)), decoded) << reply;
    }
    const std::string packedIban = packedList({kIban});
    // Each of these is bad format: only five fields, a bare "u" for the account, a bare "p" for
    // the amount, a duplicate flag "1" with no trace, and "1u" with an empty trace.
    for (const std::string& reply : {
             "tn60tn6.a|" + fields({"x", marked(kSaraRial), packedIban, marked("5"), "Nava"}),
             "tn60tn6.a|" + fields({"x", "u", packedIban, marked("5"), "Nava", "-"}),
             "tn60tn6.a|" + fields({"x", marked(kSaraRial), packedIban, "p", "Nava", "-"}),
             six + "0|1|",
             six + "0|1u|",
         }) {
        EXPECT_EQ(BKPayaTransferStepOneBankService::create()->decode(ok(reply)),
                  BKDecoded<BKIbanInquiry>(BKReplyError::badFormat()))
            << reply;
    }
}

// An empty payment identifier goes out as "-"; any other goes out as given, after the account
// code, IBAN and amount.
TEST_F(IbanTransferDecodingTest, InquiriesSendADashForNoPaymentIdentifier) {
    for (const auto& [payment, sent] :
         std::vector<std::pair<std::string, std::string>>{{"", "-"}, {"P-1", "P-1"}}) {
        auto command = BKPayaTransferStepOneBankService::create();
        command->setAccountCode("j1");
        command->setSHEBACode(kIban);
        command->setAmount(BKAmount::fromDigits("500").value());
        command->setPaymentID(payment);
        EXPECT_EQ(command->requestFields(), (std::vector<std::string>{"j1", kIban, "500", sent}));
    }
}

// The account code, the IBAN, the amount without separators, the payment identifier or "-", the password
// fifth (the account's wins over the token's) and the token type only when one was chosen.
TEST_F(IbanTransferDecodingTest, OrdersSendThePasswordFifth) {
    struct Case {
        std::string accountPassword;
        std::string tokenPassword;
        std::string payment;
        std::optional<std::string> tokenType;
        std::vector<std::string> fields;
    };
    // The first two rows have both passwords or only the account's and send "7391"; the third has
    // only the token's, so "482916" is sent, with the token type "05" as a sixth field.
    const std::vector<Case> cases = {
        {"7391", "", "", std::nullopt, {"j1", kIban, "1234567", "-", "7391"}},
        {"7391", "482916", "P-1", std::nullopt, {"j1", kIban, "1234567", "P-1", "7391"}},
        {"", "482916", "", std::string("05"), {"j1", kIban, "1234567", "-", "482916", "05"}},
    };
    for (const auto& c : cases) {
        auto command = BKTransferPayaStepTwoService::create();
        command->setAccountCode("j1");
        command->setSHEBACode(kIban);
        // The amount comes from grouped text, yet the request must carry "1234567" with no
        // separators.
        command->setAmount(BKAmount::fromText("1,234,567").value());
        command->setPaymentID(c.payment);
        command->setAccountPassword(c.accountPassword);
        command->setTokenPassword(c.tokenPassword);
        command->setTokenType(c.tokenType);
        EXPECT_EQ(command->requestFields(), c.fields);
    }
}

// Field 0 is cut after its marker ("p" drops the padding digit): the IBAN, the six-digit trace without
// its padding zeros, the grouped amount.
TEST_F(IbanTransferDecodingTest, ReceiptsAreCutByPosition) {
    const std::string text = "P <IR" + kIban + "><1,234,567><700001>";
    // After the marker come 24 IBAN digits, 6 trace digits and the amount; the "p" form carries
    // one leading padding digit that is dropped, and a field that ends after the trace gives an
    // empty amount.
    const std::vector<std::pair<std::string, BKDecoded<BKIbanReceipt>>> cases = {
        {"tn50|" + marked(kIban + "700001" + "1234567") + "|",
         BKIbanReceipt{"IR" + kIban, "700001", "1,234,567", text}},
        {"tn50|" + markedWith('p', "0" + kIban + "700001" + "1234567") + "|",
         BKIbanReceipt{"IR" + kIban, "700001", "1,234,567", text}},
        {"tn50|" + marked(kIban + "700001") + "|",
         BKIbanReceipt{"IR" + kIban, "700001", "", "P <IR" + kIban + "><><700001>"}},
        // The trace loses the zeros that pad it to six digits, as the other receipts show theirs.
        {"tn50|" + marked(kIban + "007003" + "1234567") + "|",
         BKIbanReceipt{"IR" + kIban, "7003", "1,234,567", "P <IR" + kIban + "><1,234,567><7003>"}},
        {"tn50|" + marked(kIban + "70000") + "|", BKReplyError::badFormat()},
        {"tn50||", BKReplyError::badFormat()},
        {"tn51tn6.dest.unknown", BKReplyError::message("Unknown IBAN")},
    };
    // A five-digit trace and an empty field 0 must both decode as bad format rather than as a
    // shorter receipt.
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferPayaStepTwoService::create()->decode(ok(reply)), decoded) << reply;
    }
}

} // namespace
} // namespace iban_transfer_decoding_test
