#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace special_payment_handlers_test {
namespace {

using namespace bank_exchange;

const std::string kSaraCard = "6045551012345670";
const std::string kOtherDebitCard = "9900220000000030";
// The data set's parking charge (Persian texts), library membership (a note ending in a character beyond
// the Basic Multilingual Plane) and a tax no account covers.
const std::string kParking = " 100200300 1234567890";
const std::string kLibrary = " 200300400 987654321";
const std::string kTax = " 300400500 555000111";

class SpecialPaymentHandlersTest : public BankExchangeTest {};

// The inquiry gives back the card and the identifiers, the amount as plain digits and the three texts
// reversed, each character (a whole UTF-8 sequence) kept intact; it pays nothing.
TEST_F(SpecialPaymentHandlersTest, InquiriesSendTheTextsReversed) {
    const std::string library =
        "sp10|" + m(kSaraCard) + "|" + m("200300400") + "|" + m("987654321") +
        "|1250000|yrarbiL ytiC|pihsrebmem launnA|\U0001F4DA htnom eht fo dne eht yb yaP|";
    run({
        {kSara + "sp1 " + kSaraCard + kLibrary, library},
        {kSara + "sp1 " + kSaraCard + kLibrary, library},
        {kSara + "sp1 " + kSaraCard + kParking,
         "sp10|" + m(kSaraCard) + "|" + m("100200300") + "|" + m("1234567890") +
             "|250000|\u0646\u0627\u0631\u0647\u062a \u06cc\u0631\u0627\u062f\u0631\u0647\u0634|"
             "\u06cc\u0627\u200c\u0647\u06cc\u0634\u0627\u062d \u06a9\u0631\u0627\u067e "
             "\u0636\u0631\u0627\u0648\u0639|"
             "\u0647\u0627\u0645 \u0646\u0627\u06cc\u0627\u067e \u0627\u062a "
             "\u062a\u062e\u0627\u062f\u0631\u067e "
             "\u062a\u0644\u0647\u0645|"},
        {kSara + "sp1 " + kSaraCard + " 100200300 1234567891", "sp11special.unknown"},
        {kReza + "sp1 " + kSaraCard + kParking, "sp11reset.wrongcard"},
        {kSara + "sp1 9900113000000029" + kParking, "sp11special.card.credit"},
        {kSara + "sp1 " + kSaraCard + " 100200300", "rcvmsgincorrect"},
    });
}

// A payment is made once: by the bank's own card with its second PIN from the account, which falls by the
// amount, or by another bank's debit card, whose issuer the receipt names; the PIN comes as it is.
TEST_F(SpecialPaymentHandlersTest, PaymentsAreMadeOnceByCardsOfSeveralIssuers) {
    run({
        {kSara + "sp2 " + kSaraCard + kLibrary + " 84626", "sp21reset.wrongcard"},
        {kSara + "sp2 " + kSaraCard + kLibrary + " 84625",
         "sp20|" + m("1250000") + "|" + m("14030521") + "|" + m("6001") + "|" + m("200300400") + "|" +
             m("987654321") + "|" + m("6045555670") + "|PN9025|"},
        {kSara + "sp2 " + kSaraCard + kLibrary + " 84625", "sp21special.paid"},
        {kSara + "sp1 " + kSaraCard + kLibrary, "sp11special.paid"},
        {kSara + "bal 7391 j1",
         "bal0|" + m("0100123456000" + std::string("14030521103015")) + "|+" + m("123750000") + "|"},
        {kSara + "sp2 " + kOtherDebitCard + kParking + " 1234", "sp21reset.wrongcard"},
        {kSara + "sp2 " + kOtherDebitCard + kParking + " 55555",
         "sp20|" + m("250000") + "|" + m("14030521") + "|" + m("6002") + "|" + m("100200300") + "|" +
             m("1234567890") + "|" + m("9900220030") + "|PN4417|"},
        {kSara + "sp2 " + kSaraCard + kTax + " 84625", "sp21special.balance.insufficient"},
    });
    ASSERT_EQ(data.paidSpecialPayments.size(), 2u);
    EXPECT_EQ(data.paidSpecialPayments[1].cardNumber, kOtherDebitCard);
    EXPECT_EQ(data.paidSpecialPayments[1].day, "14030521");
}

TEST_F(SpecialPaymentHandlersTest, TheDataSetChecksSpecialPayments) {
    const std::string base = "version 5.96 # v\n";
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"special 12345678 123456789 100 P1 O / S / N # an identifier of eight digits\n", "a special line"},
        {"special 123456789 1234567890123456789 100 P1 O / S / N # nineteen digits\n", "a special line"},
        {"special 123456789 123456789 0 P1 O / S / N # nothing to pay\n", "a special line"},
        {"special 123456789 123456789 100 P-1 O / S / N # a PIN with a dash\n", "a special line"},
        {"special 123456789 123456789 100 P1 O / S # two texts\n", "a special line"},
        {"special 123456789 123456789 100 P1 O / S|x / N # a field separator\n", "a special line"},
        {"special 123456789 123456789 5 P1 a / b / c # a\nspecial 123456789 123456789 6 P2 d / e / f # b\n",
         "listed twice"},
    };
    for (const auto& [lines, problem] : broken) {
        EXPECT_NE(test_bank::parseBankData(base + lines).error.find(problem), std::string::npos) << lines;
    }
    const auto good =
        test_bank::parseBankData(base + "special 123456789 123456789012345678 5 P1 A b / S / c d # x\n");
    ASSERT_TRUE(good.ok()) << good.error;
    const auto* payment = good.data.findSpecialPayment("123456789", "123456789012345678");
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->orgName + "|" + payment->serviceName + "|" + payment->description, "A b|S|c d");
}

} // namespace
} // namespace special_payment_handlers_test
