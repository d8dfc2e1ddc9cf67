#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace erase_and_deactivate_handlers_test {
namespace {

using namespace bank_exchange;

class EraseAndDeactivateHandlersTest : public BankExchangeTest {};

// Erasing needs one of the customer's own accounts and its password; then every account of that
// customer is gone, so the list is empty and the codes name nothing, while another customer keeps theirs.
TEST_F(EraseAndDeactivateHandlersTest, AnErasureDropsEveryAccountOfTheCustomerAlone) {
    run({
        {kSara + "rmd 7390 j1", "rmd1acc.wrongpassword"},
        {kSara + "rmd 7391 j9", "rmd1acc.unknown"},
        {kSara + "rmd 7391", "rcvmsgincorrect"},
        {kSara + "rmd 2846 k2", "rmd0|" + m("14030521103015") + "|"},
        {kSara + "lif", "lif0acc.lif||0|"},
        {kSara + "rmd 7391 j1", "rmd1acc.unknown"},
        {kSara + "bal 7391 j1", "bal1acc.unknown"},
    });
    EXPECT_EQ(data.accountsOf("989121110001").size(), 0u);
    EXPECT_EQ(data.accountsOf("989351110002").size(), 3u);
}

// Either pair authorises, the other sent empty: the customer's card with its second PIN, or an account
// code with its password. Both pairs, neither, or a missing field is malformed. Nothing changes.
TEST_F(EraseAndDeactivateHandlersTest, DeactivationTakesACardOrAnAccountAndTheOtherPairEmpty) {
    const auto accountsBefore = data.accounts.size();
    run({
        {kSara + "dfs 84625 6045551012345670  ", "dfs0dfs.done"},
        {kSara + "dfs 84624 6045551012345670  ", "dfs1reset.wrongcard"},
        {kSara + "dfs 55021 6045553011122233  ", "dfs1reset.wrongcard"},
        {kSara + "dfs 84625 6045550000000000  ", "dfs1reset.wrongcard"},
        {kSara + "dfs   7391 j1", "dfs0dfs.done"},
        {kSara + "dfs   7390 j1", "dfs1acc.wrongpassword"},
        {kSara + "dfs   4417 j9", "dfs1acc.unknown"},
        {kSara + "dfs 84625 6045551012345670 7391 j1", "rcvmsgincorrect"},
        {kSara + "dfs    ", "rcvmsgincorrect"},
        {kSara + "dfs   7391", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.accounts.size(), accountsBefore);
}

} // namespace
} // namespace erase_and_deactivate_handlers_test
