#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_to_mobile_handlers_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kRezaRial = "0100987654002";
const std::string kRezaSixty = "6100555001006";
const std::string kDate = "14030521";

class TransferToMobileHandlersTest : public bank_exchange::BankExchangeTest {};

// The owner's accounts listed for the number, then the sender's token flag and types ("0" and "-"
// without a token record); a number without accounts, a number without "+" and bad amounts are refused.
TEST_F(TransferToMobileHandlersTest, InquiriesNameTheOwnerTheAccountsAndTheTokenFlag) {
    // Twelve digits of the number behind "u", seven of the amount behind "p".
    ASSERT_EQ(m("989351110002").front(), 'u');
    ASSERT_EQ(m("1234567").front(), 'p');
    run({
        {kSara + "tm1 j1 +989351110002 1234567", "tm10|j1|" + m("989351110002") + "|" + m("1234567") +
                                                     "|Reza Karimi|" + m(kRezaRial) + "|" + m(kRezaSixty) +
                                                     "|1|05,01|"},
        {kReza + "tm1 2 +989121110001 1000",
         "tm10|2|" + m("989121110001") + "|" + m("1000") + "|Sara Ahmadi|" + m(kSaraRial) + "|0|-|"},
        {kSara + "tm1 j1 +989191110003 1000", "tm11tm.mobile.unknown"},
        {kSara + "tm1 j1 989351110002 1000", "tm11tm.mobile.unknown"},
        {kSara + "tm1 j9 +989351110002 1000", "tm11acc.unknown"},
        {kSara + "tm1 j1 +989351110002 0", "tm11tn.amount.bad"},
        {kSara + "tm1 j1 +989351110002", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 125000000) << "an inquiry moves no money";
}

// Sara confirms with a token of one of her types, Reza with his account password; the destination must
// be one of the number's accounts, and the number comes as the inquiry answered it (no "+") or as typed.
// The result carries the number as "09..." between the trace and the amount, then the source's new
// balance, which "bal" reports after.
TEST_F(TransferToMobileHandlersTest, OrdersAreConfirmedBookedAndChangeTheBalance) {
    const std::string toReza = " j1 " + kRezaRial + " 5000000 +989351110002 -";
    run({
        {kSara + "tm2 730428" + toReza, "tm21tn.token.type"},
        {kSara + "tm2 730428" + toReza + " 10", "tm21tn.token.type"},
        {kSara + "tm2 730420" + toReza + " 05", "tm21tn.token.wrong"},
        {kSara + "tm2 730428 j1 " + kSaraSavings + " 5000000 +989351110002 - 05", "tm21tm.dest.unknown"},
        {kSara + "tm2 730428 j1 " + kRezaRial + " 5000000 +989191110003 - 05", "tm21tm.mobile.unknown"},
        {kSara + "tm2 730428" + toReza + " 05",
         "tm20|" + m(kSaraRial + kRezaRial + kDate + "7001" + "09351110002" + "5000000") + "|+" +
             m("120000000") + "|"},
        {kReza + "tm2 3380 2 " + kSaraRial + " 1000 +989121110001 - 05", "tm21tn.token.type"},
        {kReza + "tm2 3381 2 " + kSaraRial + " 1000 +989121110001 -", "tm21acc.wrongpassword"},
        {kReza + "tm2 3380 2 " + kSaraRial + " 1000 989121110001 -",
         "tm20|" + m(kRezaSixty + kSaraRial + kDate + "7002" + "09121110001" + "1000") + "|+" +
             m("39999000") + "|"},
        {kSara + "bal 7391 j1", "bal0|" + m(kSaraRial + kDate + "103015") + "|+" + m("120001000") + "|"},
        {kReza + "tm2 4417 j1 " + kSaraRial + " 3000000 +989121110001 -", "tm21tn.balance.insufficient"},
    });
    EXPECT_EQ(data.findAccount(kRezaRial)->balance, 2500000) << "credited from -2,500,000";
    EXPECT_EQ(data.findAccount(kRezaSixty)->balance, 39999000);
}

} // namespace
} // namespace transfer_to_mobile_handlers_test
