#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bill_payment_handlers_test {
namespace {

using namespace bank_exchange;

const std::string kSaraCard = "6045551012345670";
const std::string kSaraRial = "0100123456000";
const std::string kStamp = "14030521"
                           "103015";
// The data set's electricity and water bills.
const std::string kPower = " 7748521019 12000027";
const std::string kWater = " 3366110015 4500012";

std::string inquiry(const std::string& word, const std::string& number, const std::string& type,
                    const std::string& amount, const std::string& billID, const std::string& paymentID) {
    return word + "0bill.i~b" + type + "~" + amount + "~|" + m(number) + "|" + m(billID) + "|" +
           m(paymentID) + "|";
}

class BillPaymentHandlersTest : public BankExchangeTest {};

// Inquiries name the bill's type key and amount and give back the paying number, the account by its
// 13 digits; neither pays anything, so asking twice gives the same answer.
TEST_F(BillPaymentHandlersTest, InquiriesNameTheBillAndThePayer) {
    const std::string power = inquiry("pg1", kSaraCard, "02", "1200000", "7748521019", "12000027");
    run({
        {kSara + "pg1 " + kSaraCard + kPower, power},
        {kSara + "pg1 " + kSaraCard + kPower, power},
        {kSara + "pg4 j1" + kWater, inquiry("pg4", kSaraRial, "01", "450000", "3366110015", "4500012")},
        {kSara + "pg1 " + kSaraCard + " 7748521019 12000028", "pg11bill.unknown"},
        {kReza + "pg1 " + kSaraCard + kPower, "pg11reset.wrongcard"},
        {kSara + "pg4 j9" + kPower, "pg41acc.unknown"},
        {kSara + "pg1 " + kSaraCard + " 7748521019", "rcvmsgincorrect"},
    });
}

// A bill is paid once, with the card's second PIN or the account's password, from a rial account that
// covers it; the balance falls by the amount and the bill is kept with the bank's day.
TEST_F(BillPaymentHandlersTest, BillsArePaidOnceAndMoveTheBalance) {
    const std::string byCard = "pg20bill.payed|02|" + m("1200000") + "|" + m(kStamp) + "|" + m("9001") + "|" +
                               m("7748521019") + "|" + m("6045555670") + "|";
    const std::string fromAccount =
        "pg50bill.payed|01|" + m("450000") + "|" + m(kStamp) + "|" + m("9002") + "|" + m("3366110015") + "|";
    run({
        {kSara + "pg2 " + kSaraCard + kPower + " 84626", "pg21reset.wrongcard"},
        {kSara + "pg2 " + kSaraCard + kPower + " 84625", byCard},
        {kSara + "pg2 " + kSaraCard + kPower + " 84625", "pg21bill.paid"},
        {kSara + "pg1 " + kSaraCard + kPower, "pg11bill.paid"},
        {kSara + "pg5 " + kSaraRial + kWater + " 7390", "pg51acc.wrongpassword"},
        {kSara + "pg5 " + kSaraRial + kWater + " 7391", fromAccount},
        {kSara + "pg4 j1" + kWater, "pg41bill.paid"},
        {kSara + "bal 7391 j1", "bal0|" + m(kSaraRial + kStamp) + "|+" + m("123350000") + "|"},
        // An empty savings account, a dollar account, another customer's account, a bill beyond the balance.
        {kSara + "pg5 0200001001009 5512345036 8800019 2846", "pg51bill.balance.insufficient"},
        {kSara + "pg5 0100123458012 5512345036 8800019 5173", "pg51bill.account.notrial"},
        {kReza + "pg5 " + kSaraRial + " 5512345036 8800019 7391", "pg51acc.unknown"},
        {kSara + "pg5 " + kSaraRial + " 9900112044 300000000041 7391", "pg51bill.balance.insufficient"},
    });
    ASSERT_EQ(data.paidBills.size(), 2u);
    EXPECT_EQ(data.paidBills[0].day, "14030521");
    EXPECT_EQ(data.paidBills[0].accountNumber, kSaraRial);
    EXPECT_EQ(data.paidBills[1].billID, "3366110015");
    EXPECT_EQ(data.paidBills[1].payerMobile, "989121110001");
}

// The report lists the customer's own bills paid on the days asked, both ends included, in the order
// paid; a range without any is a notice.
TEST_F(BillPaymentHandlersTest, PaidBillsAreListedByTheDayTheyWerePaid) {
    run({{kSara + "pg2 " + kSaraCard + kPower + " 84625",
          "pg20bill.payed|02|" + m("1200000") + "|" + m(kStamp) + "|" + m("9001") + "|" + m("7748521019") +
              "|" + m("6045555670") + "|"}});
    data.businessDate = "14030523";
    run({{kSara + "pg5 " + kSaraRial + kWater + " 7391", "pg50bill.payed|01|" + m("450000") + "|" +
                                                             m("14030523103015") + "|" + m("9002") + "|" +
                                                             m("3366110015") + "|"}});
    const std::string power = "0214030521" + m("7748521019") + "#" + m("1200000");
    const std::string water = "0114030523" + m("3366110015") + "#" + m("450000");
    run({
        {kSara + "pgs 14030521 14030523", "pgs0pgs.a|" + power + "|" + water + "|"},
        {kSara + "pgs 14030523 14030523", "pgs0pgs.a|" + water + "|"},
        {kSara + "pgs 14030501 14030521", "pgs0pgs.a|" + power + "|"},
        {kSara + "pgs 14030522 14030522", "pgs0pgs.none"},
        {kReza + "pgs 14030521 14030523", "pgs0pgs.none"},
        {kSara + "pgs 1403052 14030523", "rcvmsgincorrect"},
        {kSara + "pgs 14030521", "rcvmsgincorrect"},
    });
}

TEST_F(BillPaymentHandlersTest, TheDataSetChecksBills) {
    const std::string base = "version 5.96 # v\n";
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"bill 12345 123456 01 100 # a bill identifier of five digits\n", "line 2: a bill line"},
        {"bill 1234567890123456789 123456 01 100 # nineteen digits\n", "line 2: a bill line"},
        {"bill 123456 12345a 01 100 # a letter\n", "line 2: a bill line"},
        {"bill 123456 123456 1 100 # a one-digit type\n", "line 2: a bill line"},
        {"bill 123456 123456 01 0 # nothing to pay\n", "line 2: a bill line"},
        {"bill 123456 123456 01 # no amount\n", "line 2: a bill line"},
        {"bill 123456 123456 01 5 # a\nbill 123456 123456 02 6 # b\n", "listed twice"},
    };
    for (const auto& [lines, problem] : broken) {
        EXPECT_NE(test_bank::parseBankData(base + lines).error.find(problem), std::string::npos) << lines;
    }
    const auto good = test_bank::parseBankData(base + "bill 123456 123456789012345678 09 5 # both bounds\n" +
                                               "bill 123456 123457 09 5 # the same bill identifier\n");
    ASSERT_TRUE(good.ok()) << good.error;
    ASSERT_NE(good.data.findBill("123456", "123456789012345678"), nullptr);
    EXPECT_EQ(good.data.findBill("123456", "123457")->amount, 5);
}

} // namespace
} // namespace bill_payment_handlers_test
