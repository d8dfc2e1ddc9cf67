/*
 * Checks the ordinary transfer between accounts, "tn1" for the inquiry and "tn2" for the order,
 * through scripted exchanges with the test bank, and checks the loader's rules for the
 * confirmation records those words consult. Each pair passed to run is a request and its expected
 * answer, played in order on one data set, so a booked order changes the balances and the repeat
 * marker that later steps see. A refusal answers the word, "1" and a message key; a success
 * answers the word, "0" and fields separated by "|".
 */
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/TestBank.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transfer_handlers_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

// Account numbers from the shared data set, a rial and a dollar account each for Sara and Reza;
// kDate is the day stamped into every receipt.
const std::string kSaraRial = "0100123456000";
const std::string kSaraDollar = "0100123458012";
const std::string kRezaRial = "0100987654002";
const std::string kRezaDollar = "0100987656014";
const std::string kDate = "14030521";

class TransferHandlersTest : public bank_exchange::BankExchangeTest {};

// The inquiry names the destination's owner and, for an account with a confirmation record, its mode,
// the repeat marker and (mode 1) the token types; it moves no money and leaves the balance to "tn2".
TEST_F(TransferHandlersTest, InquiriesNameTheOwnerAndTheConfirmation) {
    // Spaces on both sides let the source and the amount be joined straight onto it.
    const std::string toReza = " " + kRezaRial + " ";
    run({
        {kSara + "tn1 j1" + toReza + "5000000 3",
         "tn10tn1.ok|j" + m("1" + kRezaRial + "5000000") + "|Reza Karimi|2|0|"},
        {kSara + "tn1 k2" + toReza + "10 3",
         "tn10tn1.ok|k" + m("2" + kRezaRial + "10") + "|Reza Karimi|0|0|"},
        {kSara + "tn1 j3 " + kRezaDollar + " 0250 3",
         "tn10tn1.ok|j" + m("3" + kRezaDollar + "250") + "|Reza Karimi|1|0|05,01|"},
        {kReza + "tn1 j1 " + kSaraRial + " 100 3",
         "tn10tn1.ok|j" + m("1" + kSaraRial + "100") + "|Sara Ahmadi|"},
        {kReza + "tn1 2 " + kSaraRial + " 100 3", "tn11tn.source.notallowed"},
        {kSara + "tn1 j9" + toReza + "1 3", "tn11acc.unknown"},
        {kSara + "tn1 j1 0100123456001 1 3", "tn11tn.dest.badnumber"},
        {kSara + "tn1 j1 0100123459005 1 3", "tn11tn.dest.unknown"},
        {kSara + "tn1 j1 " + kSaraRial + " 1 3", "tn11tn.dest.same"},
        {kSara + "tn1 p4" + toReza + "1 3", "tn11tn.currency.mismatch"},
        {kSara + "tn1 j1" + toReza + "000 3", "tn11tn.amount.bad"},
        {kSara + "tn1 j1" + toReza + "5,000 3", "tn11tn.amount.bad"},
        {kSara + "tn1 j1" + toReza + "5 4", "rcvmsgincorrect"},
        {kSara + "tn1 j1" + toReza + "5", "rcvmsgincorrect"},
    });
}

// The order checks the transfer again, then its confirmation (the account password, or the token password
// with a type the account offers), then the available balance; it books the transfer on both accounts with
// a trace from 7001 and answers the new balance with its sign, "+" for zero too. A booked transfer makes
// the same inquiry a repeat.
TEST_F(TransferHandlersTest, OrdersAreConfirmedBookedAndMarkRepeats) {
    const std::string toReza = " " + kRezaRial + " ";
    // An order's word followed by "1"; each expected refusal below appends its key to this prefix.
    const std::string refused = "tn21";
    // The order of steps matters. The first order takes trace 7001 and turns the later inquiry
    // into a repeat, and it leaves 125000000 − 5000000 = 120000000, which makes 120000001 too much
    // and 120000000 exactly enough. Sara's zero then shows as "+" with 0 in the order's answer but
    // as a plain 0 in "bal".
    run({
        {kReza + "tn2 4417 j1 " + kSaraRial + " 100 -", refused + "tn.balance.insufficient"},
        {kSara + "tn2 7390 j1" + toReza + "5000000 -", refused + "acc.wrongpassword"},
        {kSara + "tn2 482916 j1" + toReza + "5000000 - 05", refused + "tn.token.type"},
        {kSara + "tn2 482917 j1" + toReza + "5000000 -", refused + "tn.token.wrong"},
        {kSara + "tn2 7391 j1" + toReza + "5000000 INV-1",
         "tn20|" + m(kSaraRial + kRezaRial + kDate + "7001" + "5000000") + "|+" + m("120000000") + "|"},
        {kSara + "tn1 j1" + toReza + "5000000 3",
         "tn10tn1.ok|j" + m("1" + kRezaRial + "5000000") + "|Reza Karimi|2|1" + m("7001") + "|"},
        {kSara + "tn2 482916 j1" + toReza + "120000001 -", refused + "tn.balance.insufficient"},
        {kSara + "tn2 482916 j1" + toReza + "120000000 -",
         "tn20|" + m(kSaraRial + kRezaRial + kDate + "7002" + "120000000") + "|+" + m("0") + "|"},
        {kSara + "bal 7391 j1", "bal0|" + m(kSaraRial + kDate + "103015") + "|" + m("0") + "|"},
        {kReza + "bal 4417 j1", "bal0|" + m(kRezaRial + kDate + "103015") + "|+" + m("122500000") + "|"},
        {kSara + "tn2 2846 k2" + toReza + "10 - 05", refused + "tn.token.type"},
        {kSara + "tn2 2846 k2" + toReza + "10 -", refused + "tn.balance.insufficient"},
        // Dollars: whole dollars sent, cents kept; the held part cannot be sent.
        {kSara + "tn2 730428 j3 " + kRezaDollar + " 250 -", refused + "tn.token.type"},
        {kSara + "tn2 730428 j3 " + kRezaDollar + " 250 - 10", refused + "tn.token.type"},
        {kSara + "tn2 5173 j3 " + kRezaDollar + " 250 - 05", refused + "tn.token.wrong"},
        {kSara + "tn2 730428 j3 " + kRezaDollar + " 1001 - 05", refused + "tn.balance.insufficient"},
        {kSara + "tn2 730428 j3 " + kRezaDollar + " 250 - 01",
         "tn20|" + m(kSaraDollar + kRezaDollar + kDate + "7003" + "250") + "|+" + m("98456") + "|"},
        {kReza + "tn2 3380 2 " + kSaraRial + " 100 -", refused + "tn.source.notallowed"},
        {kSara + "tn2 7391 j1" + toReza + "5 - 05 06", "rcvmsgincorrect"},
    });
    // Dollar balances count hundredths: the 250 whole dollars moved 25000, so Sara's 123456 fell
    // to the 98456 the order answered, and Reza's dollar account stands at 75000 after receiving
    // them.
    EXPECT_EQ(data.findAccount(kRezaDollar)->balance, 75000);
    // Only the three successful orders, traces 7001 to 7003, are booked; no refused order adds an
    // entry.
    EXPECT_EQ(data.bookedTransfers.size(), 3u);
}

TEST_F(TransferHandlersTest, TheDataSetChecksItsConfirmationRecords) {
    const std::string base = "version 5.96 # v\n"
                             "customer 989121110001 Q7m2Kd83 582914 Sara Ahmadi # c\n"
                             "account 0100123456000 989121110001 7391 10 # a\n";
    for (const std::string line : {"confirmation 0100123456000 3 # no such mode\n",
                                   "confirmation 0100123456000 1 # a token mode without tokens\n",
                                   "confirmation 0100123456000 1 - 123456 # no types\n",
                                   "confirmation 0100123456000 0 05 123456 # tokens for the password mode\n",
                                   "confirmation 0100123456000 2 05,1 123456 # a one-digit type\n",
                                   "confirmation 0100123456000 2 05 12345 # a five-digit password\n"}) {
        EXPECT_NE(parseBankData(base + line).error.find("line 4: a confirmation line"), std::string::npos)
            << line;
    }
    // A record naming an account the data set does not hold is refused, even though its fields are
    // well formed.
    EXPECT_NE(parseBankData(base + "confirmation 0100123459005 0 # nobody's\n").error.find("unknown account"),
              std::string::npos);
    // A second record for the same account is refused, whatever mode it gives.
    EXPECT_NE(parseBankData(base + "confirmation 0100123456000 0 # a\nconfirmation 0100123456000 2 # b\n")
                  .error.find("listed already"),
              std::string::npos);
    // The record comes before its account and still loads, so a record may precede the account it
    // names.
    const BankDataLoad good =
        parseBankData("confirmation 0100123456000 1 05,01 730428 # before its account\n" + base);
    ASSERT_TRUE(good.ok()) << good.error;
    const TransferConfirmation* confirmation = good.data.transferConfirmationOf("0100123456000");
    ASSERT_NE(confirmation, nullptr);
    // Token types are kept in the order written, "05" before "01".
    EXPECT_EQ(confirmation->tokenTypes, (std::vector<std::string>{"05", "01"}));
    EXPECT_EQ(confirmation->tokenPassword, "730428");
}

} // namespace
} // namespace transfer_handlers_test
