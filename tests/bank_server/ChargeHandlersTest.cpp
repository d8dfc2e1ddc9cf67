#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace charge_handlers_test {
namespace {

using namespace bank_exchange;

const std::string kSaraCard = "6045551012345670";
const std::string kSaraSavingsCard = "6045552098765435";
const std::string kSaraRial = "0100123456000";
const std::string kStamp = "14030521"
                           "103015";

// A record of the bank's day and time: operator, category, then the serial ("p": eleven digits) and the
// code ("u": sixteen).
std::string record(const std::string& operatorAndCategory, const std::string& serial,
                   const std::string& code) {
    return operatorAndCategory + *test_bank::packDigitPairs("0521") + *test_bank::packDigitPairs("103015") +
           m(serial) + m(code);
}

const std::string kFirst = record("23", "02000000001", "4716000000104729");
const std::string kSecond = record("06", "02000000002", "4716000000209458");

class ChargeHandlersTest : public BankExchangeTest {};

// Codes are sold at the operator's own prices from a rial account that covers them, and kept with the
// bank's day: the last ones newest first, a day's in the order bought, each customer only their own.
TEST_F(ChargeHandlersTest, ChargeCodesAreSoldKeptAndListed) {
    run({
        {kSara + "scc " + kSaraCard + " 2 100000 84626", "scc1reset.wrongcard"},
        {kSara + "scc " + kSaraCard + " 1 20000 84625", "scc1charge.price.unknown"},
        {kSara + "scc " + kSaraCard + " 3 20000 84625", "scc1charge.price.unknown"},
        {kSara + "scc " + kSaraCard + " 2 100000 84625",
         "scc0charge|" + kFirst + "|" + m("6045555670") + "|"},
        {kSara + "scc " + kSaraSavingsCard + " 0 20000 19374", "scc1charge.balance.insufficient"},
        {kSara + "sca j1 0 1000000 7390", "sca1acc.wrongpassword"},
        {kSara + "sca j3 0 1000000 5173", "sca1charge.account.notrial"},
        {kSara + "sca j1 0 1000000 7391", "sca0charge|" + kSecond + "|"},
        {kSara + "bal 7391 j1", "bal0|" + m(kSaraRial + kStamp) + "|+" + m("123900000") + "|"},
        {kSara + "sci", "sci0charge|" + kSecond + "|" + kFirst + "|"},
        {kSara + "scd 14030521", "scd0charge|" + kFirst + "|" + kSecond + "|"},
        {kSara + "scd 14030520", "scd0charge.none"},
        {kReza + "sci", "sci0charge.none"},
        {kSara + "scd 1403052", "rcvmsgincorrect"},
        {kSara + "sci 1", "rcvmsgincorrect"},
    });
    ASSERT_EQ(data.boughtCharges.size(), 2u);
    EXPECT_EQ(data.boughtCharges[1].buyerMobile, "989121110001");
    EXPECT_EQ(data.boughtCharges[1].day, "14030521");
}

// A top-up takes the amount from the card's rial account, with or without the operator, and answers the
// number and the amount as plain text.
TEST_F(ChargeHandlersTest, TopupsDebitTheCardsAccount) {
    run({
        {kSara + "tcc " + kSaraCard + " 50000 84625 09121234567 3", "tcc0tcc.done|09121234567|50000|"},
        {kSara + "tcc " + kSaraCard + " 50000 84625 09121234567", "tcc0tcc.done|09121234567|50000|"},
        {kSara + "tcc " + kSaraCard + " 50000 84626 09121234567", "tcc1reset.wrongcard"},
        {kSara + "tcc " + kSaraCard + " 50000 84625 0912123456", "tcc1tcc.mobile.bad"},
        {kSara + "tcc " + kSaraCard + " 050000 84625 09121234567", "tcc1tn.amount.bad"},
        {kSara + "tcc " + kSaraSavingsCard + " 50000 19374 09121234567", "tcc1charge.balance.insufficient"},
        {kSara + "tcc " + kSaraCard + " 50000 84625 09121234567 7", "rcvmsgincorrect"},
        {kSara + "bal 7391 j1", "bal0|" + m(kSaraRial + kStamp) + "|+" + m("124900000") + "|"},
    });
}

} // namespace
} // namespace charge_handlers_test
