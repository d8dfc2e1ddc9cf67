#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace test_bank;
using namespace bank_exchange;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kDate = "14030521";

class OwnAndCardTransferHandlersTest : public bank_exchange::BankExchangeTest {};

// One step: the transfer checks, the source's own password (a token does not confirm it), the balance;
// the receipt is that of "tn2" and the trace counts on with the other transfers.
TEST_F(OwnAndCardTransferHandlersTest, OwnAccountTransfersTakeThePasswordAndBookAtOnce) {
    const std::string toSavings = " j1 " + kSaraSavings + " ";
    run({
        {kSara + "tn0 7390" + toSavings + "5000000 -", "tn01acc.wrongpassword"},
        {kSara + "tn0 482916" + toSavings + "5000000 -", "tn01acc.wrongpassword"},
        {kSara + "tn0 7391 j1 " + kSaraRial + " 5 -", "tn01tn.dest.same"},
        {kSara + "tn0 7391 j9 " + kSaraSavings + " 5 -", "tn01acc.unknown"},
        {kSara + "tn0 7391" + toSavings + "5,000 -", "tn01tn.amount.bad"},
        {kSara + "tn0 2846 k2 " + kSaraRial + " 1 -", "tn01tn.balance.insufficient"},
        {kSara + "tn0 7391" + toSavings + "5000000 INV-1",
         "tn00|" + m(kSaraRial + kSaraSavings + kDate + "7001" + "5000000") + "|+" + m("120000000") + "|"},
        {kSara + "tn0 2846 k2 " + kSaraRial + " 5000000 -",
         "tn00|" + m(kSaraSavings + kSaraRial + kDate + "7002" + "5000000") + "|+" + m("0") + "|"},
        {kSara + "tn0 7391" + toSavings + "5", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 125000000);
}

} // namespace
