/*
 * Checks the inquiry "ln1" and the payment "lon" for loans held at another bank and named by a
 * 24-digit IBAN, plus the data-file rules for otherloan lines. Expected replies embed the IBAN
 * through packed and the amounts and traces through m. Payments share their trace numbering with
 * the bank's own loan payments, as the last paid step of the payment run shows.
 */
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace other_bank_loan_handlers_test {
namespace {

using namespace bank_exchange;

// The data set's other-bank loans: paid with the account password, with a token of type 05 or 10, and
// with either (the inquiry tells no mode).
const std::string kByPassword = "080900000000007711223340";
// A mode "1" loan with token types 05 and 10; the token 615203 with type 10 pays it.
const std::string kByToken = "030990000000005566778899";
// A loan with no mode; the token 615203 without a type, or the account password 7391, pays it.
const std::string kEither = "140900000000003344556675";
// Sara's account answering to j1, the one every paid step draws from.
const std::string kSaraRial = "0100123456000";

// Dereferences the optional result of packDigitPairs without a check.
std::string packed(const std::string& digits) {
    return *test_bank::packDigitPairs(digits);
}

class OtherBankLoanHandlersTest : public BankExchangeTest {};

// The inquiry echoes the account code and the payment identifier, and tells the loan's mode only when it
// has one, with the token types in mode "1". It checks the account, the IBAN, the loan, the currency and
// the amount, in that order.
TEST_F(OtherBankLoanHandlersTest, TheInquiryNamesTheOwnerAndTheMode) {
    // Shared reply prefix: the account name j1 and Sara's account code through m.
    const std::string head = "ln10ln1.a|j1|" + m(kSaraRial) + "|";
    // The IBAN with its check digits changed or cut to 22 digits is refused as badnumber, while a
    // valid IBAN that is not a loan is loan.unknown. j3 fails on currency, and 0 or sixteen digits
    // fail as amounts. The last field, "-" or "P-9", is echoed back.
    run({
        {kSara + "ln1 j1 " + kByPassword + " 1500000 -",
         head + packed(kByPassword) + "|" + m("1500000") + "|Nava Tehrani|-|0|"},
        {kSara + "ln1 j1 " + kByToken + " 250000 P-9",
         head + packed(kByToken) + "|" + m("250000") + "|Parsa Nouri|P-9|1|05,10|"},
        {kSara + "ln1 j1 " + kEither + " 100 -",
         head + packed(kEither) + "|" + m("100") + "|Leila Samadi|-|"},
        {kSara + "ln1 j9 " + kByPassword + " 100 -", "ln11acc.unknown"},
        {kSara + "ln1 j1 090900000000007711223340 100 -", "ln11ln1.iban.badnumber"},
        {kSara + "ln1 j1 0809000000000077112233 100 -", "ln11ln1.iban.badnumber"},
        // An account of another bank, not a loan.
        {kSara + "ln1 j1 070900000000001234567890 100 -", "ln11ln1.loan.unknown"},
        {kSara + "ln1 j3 " + kByPassword + " 100 -", "ln11ln1.currency"},
        {kSara + "ln1 j1 " + kByPassword + " 0 -", "ln11loan.amount"},
        {kSara + "ln1 j1 " + kByPassword + " 1234567890123456 -", "ln11loan.amount"},
        {kSara + "ln1 j1 " + kByPassword + " 100", "rcvmsgincorrect"},
    });
}

// Each loan takes the confirmation its mode names; a paid loan lowers the account and counts its trace
// with the bank's own loan payments.
TEST_F(OtherBankLoanHandlersTest, PaymentsAreConfirmedByTheLoansMode) {
    // A receipt joins IBAN, trace and amount into a single m field.
    const auto paid = [](const std::string& iban, const std::string& trace, const std::string& amount) {
        return "lon0|" + m(iban + trace + amount) + "|";
    };
    // A password loan refuses a token type even with the right password. A token loan needs type
    // 05 or 10 after the token; none or 01 is refused, and a wrong token or the password in its
    // place is token.wrong. A loan with no mode takes the token without a type or the password.
    // Paid traces run from 400001 to 400004, and the bank's own fee payment then gets 400005.
    run({
        {kSara + "lon j1 " + kByPassword + " 1500000 - 7390", "lon1acc.wrongpassword"},
        {kSara + "lon j1 " + kByPassword + " 1500000 - 7391 05", "lon1lon.token.type"},
        {kSara + "lon j1 " + kByPassword + " 1500000 - 7391", paid(kByPassword, "400001", "1500000")},
        {kSara + "lon j1 " + kByToken + " 250000 P-9 615203", "lon1lon.token.type"},
        {kSara + "lon j1 " + kByToken + " 250000 P-9 615203 01", "lon1lon.token.type"},
        {kSara + "lon j1 " + kByToken + " 250000 P-9 615204 10", "lon1tn.token.wrong"},
        {kSara + "lon j1 " + kByToken + " 250000 P-9 7391 10", "lon1tn.token.wrong"},
        {kSara + "lon j1 " + kByToken + " 250000 P-9 615203 10", paid(kByToken, "400002", "250000")},
        {kSara + "lon j1 " + kEither + " 100 - 615203 05", "lon1lon.token.type"},
        {kSara + "lon j1 " + kEither + " 100 - 615200", "lon1tn.token.wrong"},
        {kSara + "lon j1 " + kEither + " 100 - 7390", "lon1acc.wrongpassword"},
        {kSara + "lon j1 " + kEither + " 100 - 615203", paid(kEither, "400003", "100")},
        {kSara + "lon j1 " + kEither + " 200 - 7391", paid(kEither, "400004", "200")},
        {kSara + "il2 j1 6600001002005 7391 250000 999999999",
         "il20loan.paid|" + m("6600001002005400005250000") + "|" + kSaraRial + "|1|"},
        {kSara + "lon k2 " + kByPassword + " 1 - 2846", "lon1loan.balance.insufficient"},
        {kSara + "lon j3 " + kByPassword + " 1 - 5173", "lon1ln1.currency"},
        {kSara + "lon j1 " + kByPassword + " 1", "rcvmsgincorrect"},
    });
    // 125000000 - 1500000 - 250000 - 100 - 200 - 250000 = 122999700; the last 250000 is the bank's
    // own fee paid from j1.
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 125000000 - 1500000 - 250000 - 100 - 200 - 250000);
}

TEST_F(OtherBankLoanHandlersTest, TheDataSetChecksOtherBankLoans) {
    const std::string base = "version 5.96 # v\ncustomer 989121110001 Q7m2Kd83 Sara5820x Sara # c\n";
    const std::vector<std::string> broken = {
        "otherloan 090900000000007711223340 0 Nava # wrong check digits\n",
        "otherloan 0809000000000077112233 0 Nava # 22 digits\n",
        "otherloan 080900000000007711223340 0 # no owner\n",
        "otherloan 080900000000007711223340 2 Nava # no such mode\n",
        "otherloan 080900000000007711223340 1 - 615203 Nava # mode 1 without types\n",
        "otherloan 080900000000007711223340 1 05,1 615203 Nava # a one-digit type\n",
        "otherloan 080900000000007711223340 1 05 61520 Nava # a five-digit token\n",
        "otherloan 080900000000007711223340 1 05 615203 # no owner\n",
        "otherloan 080900000000007711223340 - Nava Tehrani # no token\n",
    };
    // Each malformed line reports "an otherloan line", while a repeated IBAN reports "listed
    // twice" instead.
    for (const auto& line : broken) {
        EXPECT_NE(test_bank::parseBankData(base + line).error.find("an otherloan line"), std::string::npos)
            << line;
    }
    const std::string once = "otherloan 080900000000007711223340 0 Nava # n\n";
    EXPECT_NE(test_bank::parseBankData(base + once + once).error.find("listed twice"), std::string::npos);
    const auto good =
        test_bank::parseBankData(base + once +
                                 "otherloan 030990000000005566778899 1 05,10 615203 Parsa Nouri # p\n"
                                 "otherloan 140900000000003344556675 - 615203 Leila # l\n");
    ASSERT_TRUE(good.ok()) << good.error;
    // All three forms load: mode 0, mode 1 with types and a token, and "-" with a token.
    EXPECT_EQ(good.data.otherBankLoans.size(), 3u);
    EXPECT_EQ(good.data.otherBankLoans[1].ownerName, "Parsa Nouri");
    // The comma list splits into its two-digit types in order.
    EXPECT_EQ(good.data.otherBankLoans[1].tokenTypes, (std::vector<std::string>{"05", "10"}));
    // "-" loads as an empty mode.
    EXPECT_EQ(good.data.otherBankLoans[2].mode, "");
}

} // namespace
} // namespace other_bank_loan_handlers_test
