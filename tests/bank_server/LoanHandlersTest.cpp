/*
 * Checks the two loan readers "loi" and "il1", loan payments through "il2", and the data-file
 * rules for loan lines. Expected records are built from fixed-width digit fields; kPresentedHead
 * and kPresentedTail wrap the one field a payment changes, so the same loan is compared before and
 * after paying. Steps in one run share the fixture's data, so a settled fee or a lowered debt is
 * what the next step sees.
 */
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace loan_handlers_test {
namespace {

using namespace bank_exchange;

// Fifteen zeros, the width of each amount field in a loan record.
const std::string kZeros15(15, '0');
// The fee-only record: "10", the 13-digit loan number, zeros in the 15-digit, 8-digit day and
// 4-digit fields that an instalment loan fills, then the fee 250000 in 15 digits; the reply stops
// after the holder's name.
const std::string kFeeRecord = "10"
                               "6600001002005" +
                               kZeros15 +
                               "00000000"
                               "0000"
                               "000000000250000";
// Head of loan 6200001004008's record up to its 15-digit debt field, which reads 1500000 before
// the payment test and 1 after it, since 1500000 - 1499999 = 1.
const std::string kPresentedHead = "10"
                                   "6200001004008"
                                   "000000000120000"
                                   "14020115"
                                   "0001";
// After the holder's name come a day, two 4-digit fields and two 15-digit amounts; none of them
// changes when the debt is paid down.
const std::string kPresentedTail = "|Sara Ahmadi|14070115|0036"
                                   "0012"
                                   "000000001520000"
                                   "000000014400000|";

class LoanHandlersTest : public BankExchangeTest {};

// Both readers answer the same plain-digit record; a fee-only loan stops after the holder. Only the
// customer's own loans are read, and only with the paying account's password.
TEST_F(LoanHandlersTest, LoansAreReadAsRecordsOfPlainDigits) {
    // The fee loan reads the same through "loi" and "il1". Loan 6200001004013 is Reza's, so Sara's
    // request gets loan.unknown while Reza, with his own password, reads it. Dropping the password
    // field makes the request malformed.
    run({
        {kSara + "loi 6600001002005 j1 7391", "loi0loan|" + kFeeRecord + "|Sara Ahmadi|"},
        {kSara + "il1 6600001002005 j1 7391", "il10loan|" + kFeeRecord + "|Sara Ahmadi|"},
        {kSara + "il1 6600001003003 j1 7391", "il10loan|10"
                                              "6600001003003"
                                              "000000000125000"
                                              "14010115"
                                              "0002"
                                              "000000001500000"
                                              "|Sara Ahmadi|14050115|0024"
                                              "0010"
                                              "000000001750000"
                                              "000000012500000|"},
        {kSara + "loi 6200001004008 j1 7391",
         "loi0loan|" + kPresentedHead + "000000001500000" + kPresentedTail},
        {kSara + "loi 6500001005009 j1 7391", "loi0loan|10"
                                              "6500001005009"
                                              "000000000500000"
                                              "14030301"
                                              "0000"
                                              "000000006000000"
                                              "|Sara Ahmadi|14080301|0012"
                                              "0000" +
                                                  kZeros15 + kZeros15 + "|"},
        {kSara + "loi 6200001004008 j1 7390", "loi1acc.wrongpassword"},
        {kSara + "il1 6200001004013 j1 7391", "il11loan.unknown"},
        {kReza + "il1 6200001004013 j1 4417", "il10loan|10"
                                              "6200001004013"
                                              "000000000090000"
                                              "14020601"
                                              "0000"
                                              "000000000900000|Reza Karimi|14050601|0012"
                                              "0002"
                                              "000000000900000"
                                              "000000000180000|"},
        {kSara + "loi 6200001004008 j1", "rcvmsgincorrect"},
    });
}

// A fee is paid whole and once; an instalment loan takes any part of its debt, which falls, up to all of
// it. The receipt packs the number, the trace and the amount, and flags a fee with "1".
TEST_F(LoanHandlersTest, PaymentsLowerTheDebtAndTheAccount) {
    // The fee is paid whole: 100000 is refused, 250000 is paid with trace 400001, and the same
    // 250000 again is refused because it is settled. Paying 1499999 of 1500000 leaves 1, so 2 then
    // exceeds the debt; 0 and "1x" are refused as amounts. The receipt ends with the paying
    // account and 1 for a fee, 0 for an instalment.
    run({
        {kSara + "il2 j1 6600001002005 7391 100000 999999999", "il21loan.amount"},
        {kSara + "il2 j1 6600001002005 7391 250000 999999999", "il20loan.paid|" +
                                                                   m("6600001002005"
                                                                     "400001"
                                                                     "250000") +
                                                                   "|0100123456000|1|"},
        {kSara + "il2 j1 6600001002005 7391 250000 999999999", "il21loan.amount"},
        {kSara + "il2 j1 6200001004008 7391 1499999 1500000", "il20loan.paid|" +
                                                                  m("6200001004008"
                                                                    "400002"
                                                                    "1499999") +
                                                                  "|0100123456000|0|"},
        {kSara + "loi 6200001004008 j1 7391",
         "loi0loan|" + kPresentedHead + "000000000000001" + kPresentedTail},
        {kSara + "il2 j1 6200001004008 7391 2 1", "il21loan.amount"},
        {kSara + "il2 k2 6200001004008 2846 1 1", "il21loan.balance.insufficient"},
        {kSara + "il2 j1 6200001004008 7391 0 1", "il21loan.amount"},
        {kSara + "il2 j1 6200001004008 7391 1x 1", "il21loan.amount"},
        {kSara + "il2 j1 6200001004013 7391 1 1", "il21loan.unknown"},
        {kSara + "il2 j1 6200001004008 7390 1 1", "il21acc.wrongpassword"},
    });
    // 125000000 - 250000 - 1499999 = 123250001; no refused step moves money.
    EXPECT_EQ(data.findAccount("0100123456000")->balance, 125000000 - 250000 - 1499999);
}

TEST_F(LoanHandlersTest, TheDataSetChecksLoans) {
    const std::string base = "version 5.96 # v\ncustomer 989121110001 Q7m2Kd83 Sara5820x Sara # c\n";
    // The rest of a valid loan line for holder 989121110001, appended after each loan number under
    // test.
    const std::string presented = " 989121110001 1 14020115 0 5 14070115 1 0 0 0 # l\n";
    // The last digit of 6200001004008 changed to 9 fails the check digit; a fee of 0, a
    // sixteen-digit fee, a seven-digit day and a five-digit count break the line's form; the same
    // number twice is listed twice; 989351110002 is no customer of the base.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"loan 6200001004009" + presented, "valid loan check digit"},
        // Remainder 1 passes for some account numbers, never for a loan.
        {"loan 0200001001009" + presented, "valid loan check digit"},
        {"loan 6600001002005 989121110001 fee 0 # nothing due\n", "a loan line"},
        {"loan 6600001002005 989121110001 fee 1234567890123456 # sixteen digits\n", "a loan line"},
        {"loan 6200001004008 989121110001 1 1402011 0 5 14070115 1 0 0 0 # a short day\n", "a loan line"},
        {"loan 6200001004008 989121110001 1 14020115 12345 5 14070115 1 0 0 0 # five-digit count\n",
         "a loan line"},
        {"loan 6200001004008" + presented + "loan 6200001004008" + presented, "listed twice"},
        {"loan 6200001004008 989351110002 fee 5 # unknown holder\n", "unknown customer"},
    };
    for (const auto& [lines, problem] : broken) {
        EXPECT_NE(test_bank::parseBankData(base + lines).error.find(problem), std::string::npos) << lines;
    }
    // The same line the broken cases alter passes on its own, so each failure comes from its one
    // change.
    const auto good = test_bank::parseBankData(base + "loan 6200001004008" + presented);
    ASSERT_TRUE(good.ok()) << good.error;
}

} // namespace
} // namespace loan_handlers_test
