// The other-bank loan commands ("ln1", "lon"): requests and replies, decoded from texts alone.
#include "cheques_loans_insurance/BKFacilitiesPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace other_bank_loan_decoding_test {
namespace {

const std::string kSaraRial = "0100123456000";
// The IBAN digits without their country letters; the decoded values carry them as "IR" followed by
// these digits.
const std::string kLoanIban = "310900000000004455667788";

class OtherBankLoanDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // Each placeholder sits in angle brackets, so the expected text shows every substituted
        // value and its slot; passing the same table twice makes the wording independent of which
        // one the decoder reads.
        const Table table = {{"ln1.a", "L <%@><%@><%@><%@>"},
                             {"lon.a.bal", "P <%@><%@><%@>"},
                             {"ln1.loan.unknown", "Unknown loan"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    // Every value is followed by "|", the last included: {"j1", "Nava"} gives "j1|Nava|".
    static std::string fields(const std::vector<std::string>& values) {
        std::string text;
        for (const auto& value : values)
            text += value + "|";
        return text;
    }
};

// The expected text fills "ln1.a" in its own order (grouped amount, account number, owner, IBAN),
// which differs from the order of the fields in the reply.
BKOtherBankLoanInquiry inquiry(std::string owner, std::string mode,
                               std::optional<std::vector<std::string>> tokens) {
    std::string text = "L <1,234,567><" + kSaraRial + "><" + owner + "><IR" + kLoanIban + ">";
    return {"j1",
            kSaraRial,
            "IR" + kLoanIban,
            "PAY-7",
            *BKAmount::fromDigits("1234567"),
            std::move(owner),
            std::move(mode),
            std::move(tokens),
            std::move(text)};
}

// Six fields are a whole inquiry with no mode; field 2 is read whole, without a marker; field 6 is the
// mode and, in mode "1" only, field 7 the token types in the server's order.
TEST_F(OtherBankLoanDecodingTest, InquiriesDecodeSixToEightFields) {
    // After the command name "ln1", the status "0" and the template key come the account code, the
    // marked account number, the packed IBAN and the marked amount.
    const std::string head =
        "ln10ln1.a|" + fields({"j1", marked(kSaraRial), packedList({kLoanIban}), marked("1234567")});
    const std::string six = head + fields({"Nava", "PAY-7"});
    // A mode other than "1" drops a token list even when one follows, an empty entry inside a list
    // keeps its place, and an error reply decodes to the table's text for its key.
    const std::vector<std::pair<std::string, BKDecoded<BKOtherBankLoanInquiry>>> cases = {
        {six, inquiry("Nava", "", std::nullopt)},
        {six + "0|", inquiry("Nava", "0", std::nullopt)},
        {six + "0|05,10|", inquiry("Nava", "0", std::nullopt)},
        {six + "2|", inquiry("Nava", "2", std::nullopt)},
        {six + "1|05,10|", inquiry("Nava", "1", std::vector<std::string>{"05", "10"})},
        {six + "1|10,,05|", inquiry("Nava", "1", std::vector<std::string>{"10", "", "05"})},
        {head + fields({"", "PAY-7"}), inquiry("", "", std::nullopt)},
        // Seven pairs behind "p" give thirteen digits.
        {"ln10ln1.a|" + fields({"j1", markedWith('p', "0" + kSaraRial), packedList({kLoanIban}),
                                marked("1234567"), "Nava", "PAY-7"}),
         inquiry("Nava", "", std::nullopt)},
        {"ln11ln1.loan.unknown", BKReplyError::message("Unknown loan")},
    };
    // Each reply is decoded by a fresh command, so nothing from an earlier case is left on it.
    for (const auto& [reply, decoded] : cases) {
        const auto command = BKFacilitiesPaymentStepOneService::create();
        EXPECT_EQ(command->decode(ok(reply)), decoded) << reply;
    }
    const std::string packedIban = packedList({kLoanIban});
    // In order, these are refused as bad format: only five fields, an account field that is not a
    // marked number, an empty amount, and mode "1" with no token field after it.
    for (const std::string& reply : {
             "ln10ln1.a|" + fields({"j1", marked(kSaraRial), packedIban, marked("5"), "Nava"}),
             "ln10ln1.a|" + fields({"j1", "u", packedIban, marked("5"), "Nava", "-"}),
             "ln10ln1.a|" + fields({"j1", marked(kSaraRial), packedIban, "", "Nava", "-"}),
             six + "1|",
         }) {
        EXPECT_EQ(BKFacilitiesPaymentStepOneService::create()->decode(ok(reply)),
                  BKDecoded<BKOtherBankLoanInquiry>(BKReplyError::badFormat()))
            << reply;
    }
}

// The amount goes without its separators; no payment identifier goes as "-".
TEST_F(OtherBankLoanDecodingTest, InquiriesSendFourFields) {
    // An empty payment identifier is sent as "-", and the amount 1234567 is sent as plain digits
    // rather than "1,234,567".
    for (const auto& [payment, sent] :
         std::vector<std::pair<std::string, std::string>>{{"", "-"}, {"P-1", "P-1"}}) {
        auto command = BKFacilitiesPaymentStepOneService::create();
        command->setAccountCode("j1");
        command->setSHEBA(kLoanIban);
        command->setAmount(*BKAmount::fromDigits("1234567"));
        command->setPaymentID(payment);
        EXPECT_EQ(command->requestFields(), (std::vector<std::string>{"j1", kLoanIban, "1234567", sent}));
    }
}

// The password fifth (the account's wins over the token's) and the token type only when one was chosen:
// a token typed where the inquiry named no mode goes without a type.
TEST_F(OtherBankLoanDecodingTest, PaymentsSendThePasswordFifthAndATokenTypeOnlyWhenChosen) {
    struct Case {
        std::string accountPassword;
        std::string tokenPassword;
        std::string payment;
        std::optional<std::string> tokenType;
        std::vector<std::string> fields;
    };
    // The second case sets both passwords and sends only "7391"; only the third case chose a token
    // type, and only it gets a sixth field.
    const std::vector<Case> cases = {
        {"7391", "", "", std::nullopt, {"j1", kLoanIban, "1234567", "-", "7391"}},
        {"7391", "482916", "P-1", std::nullopt, {"j1", kLoanIban, "1234567", "P-1", "7391"}},
        {"", "482916", "", std::string("05"), {"j1", kLoanIban, "1234567", "-", "482916", "05"}},
        {"", "482916", "P-1", std::nullopt, {"j1", kLoanIban, "1234567", "P-1", "482916"}},
    };
    for (const auto& c : cases) {
        auto command = BKFacilitiesPaymentStepTwoService::create();
        command->setAccountCode("j1");
        command->setSHEBA(kLoanIban);
        command->setAmount(*BKAmount::fromDigits("1234567"));
        command->setPaymentID(c.payment);
        command->setAccountPassword(c.accountPassword);
        command->setTokenPassword(c.tokenPassword);
        command->setTokenType(c.tokenType);
        EXPECT_EQ(command->requestFields(), c.fields);
    }
}

// Field 0 is cut after its marker ("p" drops the padding digit): the IBAN digits, the six-digit trace,
// the grouped amount.
TEST_F(OtherBankLoanDecodingTest, ReceiptsAreCutByPosition) {
    // "lon.a.bal" takes the IBAN, the grouped amount and the trace in that order, while the
    // receipt field carries IBAN, trace and amount.
    const std::string text = "P <" + kLoanIban + "><1,234,567><400001>";
    // A padding digit behind "p" is dropped whether it is 0 or 9; a missing amount leaves an empty
    // slot, and 24 IBAN digits followed by a five-digit trace are too short, giving a bad format.
    const std::vector<std::pair<std::string, BKDecoded<BKOtherBankLoanReceipt>>> cases = {
        {"lon0|" + marked(kLoanIban + "400001" + "1234567") + "|",
         BKOtherBankLoanReceipt{kLoanIban, "400001", "1,234,567", text}},
        {"lon0|" + markedWith('p', "0" + kLoanIban + "400001" + "1234567") + "|",
         BKOtherBankLoanReceipt{kLoanIban, "400001", "1,234,567", text}},
        {"lon0|" + markedWith('p', "9" + kLoanIban + "400001" + "1234567") + "|",
         BKOtherBankLoanReceipt{kLoanIban, "400001", "1,234,567", text}},
        {"lon0|" + marked(kLoanIban + "400001") + "|",
         BKOtherBankLoanReceipt{kLoanIban, "400001", "", "P <" + kLoanIban + "><><400001>"}},
        {"lon0|" + marked(kLoanIban + "40000") + "|", BKReplyError::badFormat()},
        {"lon0||", BKReplyError::badFormat()},
        {"lon0|", BKReplyError::badFormat()},
        {"lon1ln1.loan.unknown", BKReplyError::message("Unknown loan")},
    };
    // Each reply is decoded by a fresh command, so no earlier case can leave anything behind.
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKFacilitiesPaymentStepTwoService::create()->decode(ok(reply)), decoded) << reply;
    }
}

} // namespace
} // namespace other_bank_loan_decoding_test
