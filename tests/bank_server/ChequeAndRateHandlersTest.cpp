#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cheque_and_rate_handlers_test {
namespace {

using namespace bank_exchange;

class ChequeAndRateHandlersTest : public BankExchangeTest {};

// What "caa" and "chd" register on a current account "chk" reports; a wrong password, another customer's
// account, an account that is not a current one and malformed values are refused, and register nothing.
TEST_F(ChequeAndRateHandlersTest, ChequesRegisteredOnACurrentAccountAreReported) {
    run({
        {kSara + "chk 0000000123 7391 j1", "chk1chk.unknown"},
        {kSara + "caa 0000000123 7390 j1 1234567", "caa1acc.wrongpassword"},
        {kSara + "caa 0000000123 2846 k2 1234567", "caa1chq.notcurrent"},
        {kSara + "caa 123 7391 j1 1234567", "caa1chq.badnumber"},
        {kSara + "caa 0000000123 7391 j1 0", "caa1chq.badamount"},
        {kSara + "chk 0000000123 7391 j1", "chk1chk.unknown"},
        {kSara + "caa 0000000123 7391 j1 1234567", "caa0caa.done"},
        {kSara + "chk 0000000123 7390 j1", "chk1acc.wrongpassword"},
        {kSara + "chk 0000000123 7391 j1", "chk0chk.amount~0000000123~1,234,567~|"},
        {kSara + "chk 0000000123 5173 j3", "chk1chk.unknown"},
        {kSara + "chd j1 0000000123 1500000 1403071", "chd1chd.baddate"},
        {kSara + "chd j9 0000000123 1500000 14030709", "chd1acc.unknown"},
        {kSara + "chd j1 0000000123 1500000 14030709", "chd0chd.done"},
        {kSara + "chk 0000000123 7391 j1", "chk0chk.dated~0000000123~1,500,000~1403/07/09~|"},
        {kReza + "chk 0000000123 4417 j1", "chk1chk.unknown"},
        {kSara + "chk 0000000123 7391", "rcvmsgincorrect"},
    });
}

// The transmission names a current account by its 13 digits and checks its password.
TEST_F(ChequeAndRateHandlersTest, ATransmissionTakesTheSendersCurrentAccountAndItsPassword) {
    run({
        {kSara + "cht 0100123456000 7391", "cht0cht.done"},
        {kSara + "cht 0100123456000 7390", "cht1acc.wrongpassword"},
        {kSara + "cht 0200001001009 2846", "cht1chq.notcurrent"},
        {kSara + "cht 0100987654002 4417", "cht1acc.unknown"},
        {kSara + "cht 0100123456000", "rcvmsgincorrect"},
    });
}

// A rate record's three rates go padded to six digits, each with its day and time, in one unmarked packed
// field after the record's code; the code is asked in any case.
TEST_F(ChequeAndRateHandlersTest, RatesGoPackedAfterTheCode) {
    const std::string yen =
        "cur0|JPY|" + *test_bank::packDigitPairs("003950030521103015012345030520103000000000030519093000") +
        "|";
    run({
        {kSara + "cur JPY", yen},
        {kSara + "cur jpy", yen},
        {kSara + "cur XYZ", "cur1cur.unknown"},
        {kSara + "cur", "rcvmsgincorrect"},
    });
}

// A rate line must carry three capital letters and, per rate, up to six digits, a day and a time; a code
// is listed once.
TEST_F(ChequeAndRateHandlersTest, RateLinesThatBreakTheirRuleStopTheBank) {
    const std::string base = "version 5.96   # v\n";
    const std::vector<std::string> bad = {
        "rate usd 1 030521 103015 1 030521 103015 1 030521 103015   # lower case\n",
        "rate USD 1234567 030521 103015 1 030521 103015 1 030521 103015   # seven digits\n",
        "rate USD 1 30521 103015 1 030521 103015 1 030521 103015   # short day\n",
        "rate USD 1 030521 103015 1 030521 103015   # two rates\n",
        "rate USD 1 030521 103015 1 030521 103015 1 030521 103015   # once\n"
        "rate USD 2 030521 103015 1 030521 103015 1 030521 103015   # twice\n",
    };
    EXPECT_TRUE(
        test_bank::parseBankData(base + "rate USD 1 030521 103015 1 030521 103015 1 030521 103015 # ok\n")
            .ok());
    for (const auto& lines : bad) {
        EXPECT_FALSE(test_bank::parseBankData(base + lines).ok()) << lines;
    }
}

} // namespace
} // namespace cheque_and_rate_handlers_test
