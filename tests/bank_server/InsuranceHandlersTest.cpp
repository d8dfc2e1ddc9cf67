/*
 * Checks the insurance list and premium commands, the cheque-book statement command and the
 * data-file rules for insurance and chequebook lines. Each run hands the fixture a list of request
 * and expected-reply pairs, and the steps share the fixture's data, so a premium paid early lowers
 * the balance that later checks see. Data-file cases go straight to test_bank::parseBankData, on
 * top of a small valid base, and compare only part of the error text.
 */
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace insurance_handlers_test {
namespace {

using namespace bank_exchange;

// Type 101 is listed twice under different names; a premium for 101 is receipted under the later
// name, "Car insurance, third party and driver", as the first "ipo" step expects.
const std::string kList = "gil0ins.list|101, Car insurance, third party|205, Fire, flood and earthquake|"
                          "101, Car insurance, third party and driver|310, Life|";

class InsuranceHandlersTest : public BankExchangeTest {};

// Every type goes out as "ID, NAME" in the data set's order, the renamed type twice; a premium is paid
// from the account's available balance under the type's last name, with traces counted on.
TEST_F(InsuranceHandlersTest, TheListAndThePremiums) {
    // The digits given to m are the account code, the day 14030521, a trace and the amount, and
    // the traces 5001 and 5002 follow one another. A twenty-digit payment identifier passes, while
    // twenty-one digits or a letter give ins.badid, an amount of 0 gives ins.amount, and k2 cannot
    // cover even 1.
    run({
        {kSara + "gil", kList},
        {kSara + "gil x", "rcvmsgincorrect"},
        {kSara + "ipo 7391 j1 250000 101 98765", "ipo0ins.paid|" +
                                                     m("0100123456000"
                                                       "14030521"
                                                       "5001"
                                                       "250000") +
                                                     "|Car insurance, third party and driver|98765|"},
        {kSara + "ipo 7391 j1 1000 310 12345678901234567890", "ipo0ins.paid|" +
                                                                  m("0100123456000"
                                                                    "14030521"
                                                                    "5002"
                                                                    "1000") +
                                                                  "|Life|12345678901234567890|"},
        {kSara + "ipo 7390 j1 1000 310 1", "ipo1acc.wrongpassword"},
        {kSara + "ipo 7391 j9 1000 310 1", "ipo1acc.unknown"},
        {kSara + "ipo 7391 j1 1000 102 1", "ipo1ins.unknown"},
        {kSara + "ipo 7391 j1 1000 310 123456789012345678901", "ipo1ins.badid"},
        {kSara + "ipo 7391 j1 1000 310 12a", "ipo1ins.badid"},
        {kSara + "ipo 7391 j1 0 310 1", "ipo1ins.amount"},
        {kSara + "ipo 2846 k2 1 310 1", "ipo1ins.balance.insufficient"},
        {kSara + "ipo 7391 j1 1000 310", "rcvmsgincorrect"},
    });
    // Only the two paid premiums leave the account: 125000000 - 250000 - 1000 = 124749000; the
    // refused requests on j1 leave it untouched.
    EXPECT_EQ(data.findAccount("0100123456000")->balance, 125000000 - 250000 - 1000);
}

// With no insurance types at all, "gil" answers gil1ins.none rather than an empty list.
TEST_F(InsuranceHandlersTest, WithoutInsurancesTheListIsRefused) {
    data.insurances.clear();
    run({{kSara + "gil", "gil1ins.none"}});
}

// The statement of the book that holds the cheque, as plain fields; the cheque number must be the ten
// digits of one of the account's books.
TEST_F(InsuranceHandlersTest, TheChequeBookStatement) {
    // Book 8801 runs from 0012345601 to 0012345625, so its first and last leaf both find it and
    // 0012345626 falls into book 8802. Cheque 0098765401 lies in Reza's book 9901, so Sara gets
    // cbi.unknown while Reza, asking with its last leaf, gets the statement.
    run({
        {kSara + "cbi 0012345601 7391 j1",
         "cbi0chb.statement|8801|0012345601|0012345625|25|10|2|1402/11/05|"},
        {kSara + "cbi 0012345625 7391 j1",
         "cbi0chb.statement|8801|0012345601|0012345625|25|10|2|1402/11/05|"},
        {kSara + "cbi 0012345626 7391 j1", "cbi0chb.statement|8802|0012345626|0012345675|50|0|0|1403/03/15|"},
        {kSara + "cbi 0012345676 7391 j1", "cbi1cbi.unknown"},
        {kSara + "cbi 0098765401 7391 j1", "cbi1cbi.unknown"},
        {kReza + "cbi 0098765410 4417 j1",
         "cbi0chb.statement|9901|0098765401|0098765410|10|10|0|1401/02/01|"},
        {kSara + "cbi 12345601 7391 j1", "cbi1chq.badnumber"},
        {kSara + "cbi 0012345601 2846 k2", "cbi1chq.notcurrent"},
        {kSara + "cbi 0012345601 7390 j1", "cbi1acc.wrongpassword"},
        {kSara + "cbi 0012345601 7391", "rcvmsgincorrect"},
    });
}

TEST_F(InsuranceHandlersTest, TheDataSetChecksInsurancesAndChequeBooks) {
    const std::string base = "version 5.96 # v\ncustomer 989121110001 Q7m2Kd83 Sara5820x Sara # c\n"
                             "account 0100123456000 989121110001 7391 5 # a\n"
                             "account 0200001001009 989121110001 2846 0 # s\n";
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"insurance 101 # no name\n", "an insurance line"},
        {"insurance 12345678901 Car # eleven digits\n", "an insurance line"},
        {"insurance 1a Car # a letter\n", "an insurance line"},
        {"insurance 101 Car ~ home # a separator\n", "no \"|\" or \"~\""},
        {"chequebook 0100123456000 1 0000000001 25 10 2 # no day\n", "a chequebook line"},
        {"chequebook 0100123456000 1 000000001 25 10 2 14021105 # nine-digit cheque\n", "a chequebook line"},
        {"chequebook 0100123456000 1 0000000001 0 0 0 14021105 # no leaves\n", "a chequebook line"},
        {"chequebook 0100123456000 1 0000000001 101 0 0 14021105 # too many leaves\n", "a chequebook line"},
        {"chequebook 0100123456000 1 0000000001 25 20 6 14021105 # more used than leaves\n",
         "a chequebook line"},
        {"chequebook 0100123456000 1 9999999990 25 0 0 14021105 # beyond the last number\n",
         "a chequebook line"},
        {"chequebook 0200001001009 1 0000000001 25 0 0 14021105 # a savings account\n",
         "not a current account"},
        {"chequebook 0100999999001 1 0000000001 25 0 0 14021105 # no such account\n",
         "not a current account"},
        {"chequebook 0100123456000 1 0000000001 25 0 0 14021105 # first\n"
         "chequebook 0100123456000 2 0000000025 25 0 0 14021105 # its last leaf again\n",
         "share cheques"},
    };
    // A case passes when its phrase occurs anywhere in the error text, so the wording around it
    // may change.
    for (const auto& [lines, problem] : broken) {
        EXPECT_NE(test_bank::parseBankData(base + lines).error.find(problem), std::string::npos) << lines;
    }
    // The two counts after the leaf count may sum to it exactly (25 + 0, 0 + 100), whereas 20 + 6
    // over 25 leaves is refused. The second book starts at 0000000026, one past the first's last
    // leaf, so the two share no cheque.
    const auto good =
        test_bank::parseBankData(base + "insurance 101 Car, third party # c\ninsurance 101 Car # again\n"
                                        "chequebook 0100123456000 1 0000000001 25 25 0 14021105 # first\n"
                                        "chequebook 0100123456000 2 0000000026 100 0 100 14021105 # next\n");
    ASSERT_TRUE(good.ok()) << good.error;
    // Both lines for type 101 are kept, in file order, and the first name keeps its comma.
    EXPECT_EQ(good.data.insurances.size(), 2u);
    EXPECT_EQ(good.data.insurances[0].name, "Car, third party");
}

} // namespace
} // namespace insurance_handlers_test
