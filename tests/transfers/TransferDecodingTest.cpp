// The two steps of a transfer to another account, decoded from reply texts alone.
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKTransferToAnotherAccountStepOneService.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transfer_decoding_test {
namespace {

const std::string kRial = "0100987654002";
const std::string kDollar = "0100987656014";
const std::string kSaraRial = "0100123456000";
const std::string kDate = "14030521";
const std::string kDollarFa = "دلار آمریکا";

// Templates that show each argument in its place.
const std::map<std::string, std::string> kTemplates = {
    {"tn1.ok", "T <%@><%@>"},
    {"tn1.repeat", "R <%@><%@>"},
    {"tn2.a.bal", "S <%@><%@><%@><%@><%@>"},
    {"tn20b", "B <%@><%@><%@><%@><%@><%@><%@>"},
    {"tn.dest.unknown", "Unknown destination"},
    {"ERR_BAD_FORMAT", "BAD"},
};

std::map<std::string, std::string> withLanguageWords(std::map<std::string, std::string> table, bool english) {
    table["and"] = english ? " and " : " و ";
    table["rial"] = english ? "Rial" : "ریال";
    return table;
}

class TransferDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(withLanguageWords(kTemplates, false), withLanguageWords(kTemplates, true));
        setLanguage(kEnglish);
    }
};

using Inquiry = BKTransferToAnotherAccountInquiry;
using Receipt = BKTransferToAnotherAccountReceipt;

// An inquiry's expected values; the token list and the text are given by each case.
Inquiry inquiry(std::string accountNo, std::string_view amount, std::string owner, std::string mode,
                bool duplicate, std::string trace, std::optional<std::vector<std::string>> tokens,
                std::string text) {
    return {"j",
            "1",
            std::move(accountNo),
            BKAmount::fromDigits(amount).value(),
            std::move(owner),
            std::move(mode),
            duplicate,
            std::move(trace),
            std::move(tokens),
            std::move(text)};
}

// The source's type letter, then its code digit, the destination and the amount as one marked number.
std::string field0(const std::string& destination, const std::string& amount) {
    return "j" + *test_bank::packMarkedDigitPairs("1" + destination + amount);
}

// Two fields are a complete inquiry; the confirmation fields, when present, are read as a whole: the
// mode, the duplicate marker (a flag, a marker, the packed trace) and, in mode "1" only, the token types.
TEST_F(TransferDecodingTest, InquiriesDecodeTheirFieldsAndWordTheAmountInTheBookedCurrency) {
    const std::string rial = "tn10tn1.ok|" + field0(kRial, "5000000") + "|Reza Karimi|";
    const std::string text = "T <5,000,000 Rial><Reza Karimi>";
    struct Case {
        int language;
        std::string reply;
        BKDecoded<Inquiry> decoded;
    };
    const std::vector<Case> cases = {
        {kEnglish, rial, inquiry(kRial, "5000000", "Reza Karimi", "", false, "", std::nullopt, text)},
        {kPersian, rial,
         inquiry(kRial, "5000000", "Reza Karimi", "", false, "", std::nullopt,
                 "T <5,000,000 ریال><Reza Karimi>")},
        {kEnglish, rial + "2|0|",
         inquiry(kRial, "5000000", "Reza Karimi", "2", false, "", std::nullopt, text)},
        // A repeat: a flag, then the trace behind its own marker; "p" drops the first decoded digit.
        {kEnglish, rial + "0|1" + marked("7001") + "|",
         inquiry(kRial, "5000000", "Reza Karimi", "0", true, "7001", std::nullopt, text)},
        {kEnglish, rial + "0|x" + markedWith('p', "0123") + "|",
         inquiry(kRial, "5000000", "Reza Karimi", "0", true, "123", std::nullopt, text)},
        {kEnglish, rial + "0|x" + markedWith('u', "0123") + "|",
         inquiry(kRial, "5000000", "Reza Karimi", "0", true, "0123", std::nullopt, text)},
        // Only mode "1" reads the token types.
        {kEnglish, rial + "1|0|05,01|",
         inquiry(kRial, "5000000", "Reza Karimi", "1", false, "", std::vector<std::string>{"05", "01"},
                 text)},
        {kEnglish, rial + "1|0||",
         inquiry(kRial, "5000000", "Reza Karimi", "1", false, "", std::vector<std::string>{""}, text)},
        {kEnglish, rial + "0|0|05,01|",
         inquiry(kRial, "5000000", "Reza Karimi", "0", false, "", std::nullopt, text)},
        // The booked destination's currency words the amount, whole and grouped; the key chooses the text.
        {kEnglish, "tn10tn1.repeat|" + field0(kDollar, "1234567") + "|Reza Karimi|",
         inquiry(kDollar, "1234567", "Reza Karimi", "", false, "", std::nullopt,
                 "R <1,234,567 United States dollar><Reza Karimi>")},
        {kPersian, "tn10tn1.ok|" + field0(kDollar, "1234567") + "|رضا|",
         inquiry(kDollar, "1234567", "رضا", "", false, "", std::nullopt,
                 "T <1,234,567 " + kDollarFa + "><رضا>")},
        // An odd count of digits travels behind "p", which drops the padding digit again.
        {kEnglish, "tn10tn1.ok|j" + markedWith('p', "01" + kRial + "5") + "|Reza Karimi|",
         inquiry(kRial, "5", "Reza Karimi", "", false, "", std::nullopt, "T <5 Rial><Reza Karimi>")},
        {kEnglish, "tn11tn.dest.unknown", BKReplyError::message("Unknown destination")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(BKTransferToAnotherAccountStepOneService::create()->decode(ok(c.reply)), c.decoded);
    }
}

TEST_F(TransferDecodingTest, InquiriesShorterThanTheirLayoutAreBadFormat) {
    const std::string account = field0(kRial, "5");
    for (const std::string& reply : {
             "tn10tn1.ok|" + account + "|",
             std::string("tn10tn1.ok||Reza|"),
             std::string("tn10tn1.ok|j|Reza|"),
             // 13 decoded digits: the code digit and twelve of the destination.
             "tn10tn1.ok|j" + marked("1" + kRial.substr(0, 12)) + "|Reza|",
             "tn10tn1.ok|" + account + "|Reza|2|",
             "tn10tn1.ok|" + account + "|Reza|1|0|",
         }) {
        EXPECT_EQ(BKTransferToAnotherAccountStepOneService::create()->decode(ok(reply)),
                  BKDecoded<Inquiry>(BKReplyError::badFormat()))
            << reply;
    }
}

// The request after the command word: the password (the account's wins over the token's), the account
// code, the destination, the amount without separators, the settlement or "-", and the token type last,
// only when one was chosen.
TEST_F(TransferDecodingTest, TransferOrdersSendTheConfirmationTheyAreGiven) {
    struct Case {
        std::string accountPassword;
        std::string tokenPassword;
        std::string amount;
        std::string settlement;
        std::optional<std::string> tokenType;
        std::string fields;
    };
    const std::vector<Case> cases = {
        {"7391", "", "5,000,000", "", std::nullopt, "7391 j1 " + kRial + " 5000000 -"},
        {"7391", "482916", "5000000", "INV-42", std::nullopt, "7391 j1 " + kRial + " 5000000 INV-42"},
        {"", "482916", "1,234,567", "-", std::string("05"), "482916 j1 " + kRial + " 1234567 - 05"},
        {"", "482916", "12", "رسید", std::string("01"), "482916 j1 " + kRial + " 12 رسید 01"},
        {"", "", ",,", "", std::nullopt, " j1 " + kRial + "  -"},
    };
    for (const auto& c : cases) {
        auto command = BKTransferToAnotherAccountStepTwoService::create();
        command->setAccountPassword(c.accountPassword);
        command->setTokenPassword(c.tokenPassword);
        command->setAccountCode("j1");
        command->setDestinationAccountNumber(kRial);
        command->setAmount(BKAmount::fromText(c.amount).value());
        command->setDepositID(c.settlement);
        command->setTokenType(c.tokenType);
        std::string line = "tn2";
        for (const auto& field : command->requestFields())
            line += " " + field;
        EXPECT_EQ(line, "tn2 " + c.fields);
    }
}

// Field 0 is cut by position: source, destination, date "Y/M/D", trace, amount; a second field is the
// source's new balance with its sign, worded in the source's currency.
TEST_F(TransferDecodingTest, ReceiptsAreCutByPositionAndWordedInTheSourcesCurrency) {
    const std::string rial = "tn20|" + marked(kSaraRial + kRial + kDate + "7001" + "5000000") + "|";
    const std::string sms = "S <" + kSaraRial + "><" + kRial + "><1403/05/21><5,000,000 Rial><7001>";
    const std::string dollar = "tn20|" + marked(kDollar + kDollar + kDate + "0042" + "123456") + "|";
    struct Case {
        int language;
        std::string reply;
        BKDecoded<Receipt> decoded;
    };
    const std::vector<Case> cases = {
        {kEnglish, rial, Receipt{kSaraRial, kRial, "5,000,000 Rial", "1403/05/21", "7001", sms, sms}},
        {kEnglish, rial + "+" + marked("120000000") + "|",
         Receipt{kSaraRial, kRial, "5,000,000 Rial", "1403/05/21", "7001", sms,
                 "B <" + kSaraRial + "><" + kRial +
                     "><1403/05/21><5,000,000 Rial><7001><+120,000,000 Rial><>"}},
        {kEnglish, dollar + "-" + marked("2544") + "|",
         Receipt{kDollar, kDollar, "123,456 United States dollar", "1403/05/21", "0042",
                 "S <" + kDollar + "><" + kDollar + "><1403/05/21><123,456 United States dollar><0042>",
                 "B <" + kDollar + "><" + kDollar +
                     "><1403/05/21><123,456 United States dollar><0042><-25 United States dollar and 44 "
                     "Cent><>"}},
        {kPersian, dollar + "+" + marked("100") + "|",
         Receipt{kDollar, kDollar, "123,456 " + kDollarFa, "1403/05/21", "0042",
                 "S <" + kDollar + "><" + kDollar + "><1403/05/21><123,456 " + kDollarFa + "><0042>",
                 "B <" + kDollar + "><" + kDollar + "><1403/05/21><123,456 " + kDollarFa + "><0042><1+ " +
                     kDollarFa + "><>"}},
        {kEnglish, "tn21tn.dest.unknown", BKReplyError::message("Unknown destination")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(BKTransferToAnotherAccountStepTwoService::create()->decode(ok(c.reply)), c.decoded);
    }
}

// A field 0 of 38 digits has no amount; a balance needs a sign, a marker and a pair.
TEST_F(TransferDecodingTest, ReceiptsShorterThanTheirLayoutAreBadFormat) {
    const std::string booked = marked(kSaraRial + kRial + kDate + "7001" + "5");
    for (const std::string& reply : {
             std::string("tn20||"),
             "tn20|" + marked(kSaraRial + kRial + kDate + "7001") + "|",
             "tn20|" + booked + "||",
             "tn20|" + booked + "|+|",
             "tn20|" + booked + "|+u|",
         }) {
        EXPECT_EQ(BKTransferToAnotherAccountStepTwoService::create()->decode(ok(reply)),
                  BKDecoded<Receipt>(BKReplyError::badFormat()))
            << reply;
    }
}

} // namespace
} // namespace transfer_decoding_test
