#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/TestBank.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace account_command_handlers_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

const std::string kStamp = "14030521103015";

class AccountCommandHandlersTest : public bank_exchange::BankExchangeTest {};

// Balances carry the account with the bank's clock, then the signed amounts; a held part adds the
// available amount. Accounts are named by the codes of the account list and proved by their password.
TEST_F(AccountCommandHandlersTest, BalancesAndTotals) {
    run({
        {kSara + "bal 7391 j1", "bal0|" + m("0100123456000" + kStamp) + "|+" + m("125000000") + "|"},
        {kSara + "bal 2846 k2", "bal0|" + m("0200001001009" + kStamp) + "|" + m("0") + "|"},
        {kSara + "bal 5173 j3",
         "bal0|" + m("0100123458012" + kStamp) + "|+" + m("123456") + "|+" + m("100000") + "|"},
        {kReza + "bal 4417 j1", "bal0|" + m("0100987654002" + kStamp) + "|-" + m("2500000") + "|"},
        {kReza + "bal 3380 2",
         "bal0|" + m("6100555001006" + kStamp) + "|+" + m("40000000") + "|+" + m("25000000") + "|"},
        {kSara + "bal 7390 j1", "bal1acc.wrongpassword"},
        {kSara + "bal 4417 j6", "bal1acc.unknown"},
        {kSara + "bal 7391", "rcvmsgincorrect"},
        // The total adds the customer's accounts in the currency of the account that asks, unpacked.
        {kSara + "ctb 7391 j1", "ctb0|" + m(kStamp) + "|+125000000|" + m("0100123456000") + "|"},
        {kSara + "ctb 5173 j3", "ctb0|" + m(kStamp) + "|+123456|" + m("0100123458012") + "|"},
        {kReza + "ctb 4417 j1", "ctb0|" + m(kStamp) + "|+37500000|" + m("0100987654002") + "|"},
        {kSara + "ctb 5173 j1", "ctb1acc.wrongpassword"},
        {kSara + "aci 7391 j1", "aci0|100200300|"},
        {kReza + "aci 3380 2", "aci0|100200411|"},
        {kReza + "aci 3380 j1", "aci1acc.wrongpassword"},
    });
}

// The statement: the balance's size, one field per movement (code, packed day and size, sign), the
// account's last seven digits, and the balance's sign unless it is 0.
TEST_F(AccountCommandHandlersTest, MiniStatements) {
    run({
        {kSara + "trn 7391 j1", "trn0|" + m("125000000") + "|101" + m("031250000000") + "+|201" +
                                    m("03141250000") + "-|202" + m("03152000000") + "-|999" +
                                    m("0316300000") + "+|" + m("3456000") + "|+|"},
        {kSara + "trn 5173 j3", "trn0|" + m("123456") + "|102" + m("0310100000") + "+|998" + m("03112544") +
                                    "-|" + m("3458012") + "|+|"},
        {kSara + "trn 2846 k2", "trn0|" + m("0") + "|" + m("1001009") + "|"},
        {kReza + "trn 4417 j1", "trn0|" + m("2500000") + "|201" + m("03053000000") + "-|101" +
                                    m("0306500000") + "+|" + m("7654002") + "|-|"},
        {kReza + "trn 0000 j1", "trn1acc.wrongpassword"},
    });
}

// The account list for the password of an account; the password of an account for a card and its second
// PIN; the owner's name of any well-formed number.
TEST_F(AccountCommandHandlersTest, AccountListsPasswordsAndOwnerNames) {
    const std::string saraList = *packDigitPairs("01001234560001"
                                                 "02000010010092"
                                                 "01001234580123"
                                                 "03001234599414"
                                                 "01000223461745");
    run({
        // The savings account is registered for transfers to Sara's number once; her rial account was
        // registered by the data set.
        {kSara + "rep 0200001001009 2846", "rep0rep.done|" + saraList + "|0|"},
        {kSara + "rep 0200001001009 2846", "rep0rep.duplicate.mobile.nos|" + saraList + "|0|"},
        {kSara + "rep 0100123456000 7391", "rep0rep.duplicate.mobile.nos|" + saraList + "|0|"},
        {kSara + "rep 0100123456000 2846", "rep1acc.wrongpassword"},
        {kSara + "rep 0100987654002 4417", "rep1acc.unknown"},
        {kSara + "gap 6045551012345670 84625 0100123456000", "gap0gap.done~7391~|"},
        {kSara + "gap 6045552098765435 19374 0300123459941", "gap0gap.done~6602~|"},
        {kSara + "gap 6045551012345670 84626 0100123456000", "gap1reset.wrongcard"},
        {kSara + "gap 6045553011122233 55021 0100123456000", "gap1reset.wrongcard"},
        {kSara + "gap 6045551012345670 84625 0100987654002", "gap1acc.unknown"},
        {kSara + "gap 6045551012345670 84625", "rcvmsgincorrect"},
        {kSara + "acn 0100987654002", "acn0|Reza Karimi|"},
        {kReza + "acn 0100123456000", "acn0|Sara Ahmadi|"},
        {kSara + "acn 0100123459005", "acn0||"},
        {kSara + "acn 0100123456001", "acn1acn.badnumber"},
    });
    const auto& receiving = data.mobileReceivingAccounts;
    EXPECT_EQ(std::count_if(receiving.begin(), receiving.end(),
                            [](const auto& r) {
                                return r.mobile == "989121110001" && r.accountNumber == "0200001001009";
                            }),
              1)
        << "the registration is kept once, for Sara's own number";
}

// The permission to receive transfers to the mobile number is kept per account and given once.
TEST_F(AccountCommandHandlersTest, TransferToMobilePermissionsArePerAccount) {
    run({
        {kSara + "tmp 7391 j1", "tmp0tmp.done"},
        {kSara + "tmp 7391 j1", "tmp0tmp.already"},
        {kSara + "tmp 2846 k2", "tmp0tmp.done"},
        {kSara + "tmp 7390 j1", "tmp1acc.wrongpassword"},
        {kSara + "tmp 7391 j6", "tmp1acc.unknown"},
        {kSara + "tmp 7391", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.mobileTransferPermissions, (std::vector<std::string>{"0100123456000", "0200001001009"}));
}

// One-way services live in the bank's memory: "srv" starts one (replacing its kind), "dis" stops them,
// "srp" gathers the customer's services onto one account.
TEST_F(AccountCommandHandlersTest, OneWayServicesStartStopAndMove) {
    const std::string rial = "0100123456000";
    const std::string euro = "0300123459941";
    run({
        {kSara + "srv max " + rial + " 7391 5000000",
         "srv0srv.done~srv.kind.max~" + rial + "~5000000~|" + rial + "|"},
        {kSara + "srv spl " + euro + " 6602", "srv0srv.done~srv.kind.spl~" + euro + "~~|" + euro + "|"},
        {kSara + "srv " + euro + " 6602", "srv0srv.done~srv.kind.all~" + euro + "~~|" + euro + "|"},
        {kSara + "srv max " + rial + " 7391 5x", "srv1srv.badamount"},
        {kSara + "srv max " + rial + " 7391", "rcvmsgincorrect"},
        {kSara + "srv trn " + rial + " 0000", "srv1acc.wrongpassword"},
        {kSara + "srp " + rial + " 7391", "srp0srp.done|" + rial + "|"},
        {kSara + "dis spl " + euro, "dis1dis.none"},
        {kSara + "dis spl " + rial, "dis0dis.done~srv.kind.spl~" + rial + "~|" + rial + "|"},
        {kSara + "dis " + rial, "dis0dis.done~srv.kind.all~" + rial + "~|" + rial + "|"},
        {kSara + "dis " + rial, "dis1dis.none"},
        {kSara + "dis max 0100987654002", "dis1acc.unknown"},
    });
    EXPECT_TRUE(data.oneWayServices.empty());
}

TEST_F(AccountCommandHandlersTest, TheDataSetChecksItsStatementRecords) {
    const std::string base = "version 5.96 # v\n"
                             "customer 989121110001 Q7m2Kd83 582914 Sara Ahmadi # c\n"
                             "account 0100123456000 989121110001 7391 10 # a\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"movement 0100123456000 10 0312 5 # short code\n", "line 4: a movement needs"},
        {"movement 0100123456000 101 1312 5 # month 13\n", "line 4: a movement needs"},
        {"movement 0100123456000 101 0312 0 # nothing moves\n", "line 4: a movement needs"},
        {"movement 0100123459005 101 0312 5 # no such account\n", "unknown account 0100123459005"},
        {"hold 0100123456000 -5 # negative\n", "line 4: a hold line"},
        {"hold 0100123459005 5 # no such account\n", "unknown account 0100123459005"},
        {"customerid 989121119999 1 # nobody\n", "names unknown customer"},
        {"clock 1403052 103015 # short date\n", "line 4: a clock line"},
        {"clock 14030521 103015 # once\nclock 14030521 103015 # twice\n", "line 5: a second clock line"},
    };
    for (const auto& [lines, error] : cases) {
        const BankDataLoad load = parseBankData(base + lines);
        EXPECT_NE(load.error.find(error), std::string::npos) << lines << " gave: " << load.error;
    }
    const BankDataLoad good = parseBankData("hold 0100123456000 4 # before its account\n" + base +
                                            "customerid 989121110001 77 # c\nclock 14020101 000001 # t\n"
                                            "movement 0100123456000 101 0312 -5 # m\n");
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.data.accounts.at(0).held, 4);
    EXPECT_EQ(good.data.customers.at(0).customerNumber, "77");
    EXPECT_EQ(good.data.businessDate + good.data.businessTime, "14020101000001");
    EXPECT_EQ(good.data.movementsOf("0100123456000").at(0)->amount, -5);
}

} // namespace
} // namespace account_command_handlers_test
