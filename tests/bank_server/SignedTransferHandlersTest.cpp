#include "testing/ShippedStrings.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace signed_transfer_handlers_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kSaraDollar = "0100123458012";
const std::string kRezaRial = "0100987654002";
const std::string kRezaDollar = "0100987656014";
const std::string kDate = "14030521";
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

class SignedTransferHandlersTest : public bank_exchange::BankExchangeTest {};

// "ps" and "pl" answer alike under their own words: the checks of a transfer to another account, then
// the signature (an account confirmed by token signs, one confirmed by password only is refused with a
// text that points to the website: the inquiry's without "[0]", which the client shows as it comes, the
// order's with it, which the client fills). The order carries no password; a source with a held part gets
// no balance field.
TEST_F(SignedTransferHandlersTest, SignedTransfersAreAskedAndBookedWithoutAPassword) {
    run({
        {kSara + "ps1 j1 " + kRezaRial + " 5000 3",
         "ps10ps1.ok|j" + m("1" + kRezaRial + "5000") + "|Reza Karimi|2|"},
        {kSara + "pl1 j3 " + kRezaDollar + " 5 3",
         "pl10pl1.ok|j" + m("3" + kRezaDollar + "5") + "|Reza Karimi|1|"},
        {kSara + "ps1 k2 " + kRezaRial + " 5000 3", "ps11ps1.signature.none"},
        {kSara + "pl1 k2 " + kRezaRial + " 5000 3", "pl11ps1.signature.none"},
        {kSara + "pl1 j1 " + kRezaRial + " 0 3", "pl11tn.amount.bad"},
        {kSara + "ps1 j1 " + kRezaRial + " 5000 2", "rcvmsgincorrect"},
        {kSara + "ps2 j1 " + kRezaRial + " 5000",
         "ps20|" + m(kSaraRial + kRezaRial + kDate + "7001" + "5000") + "|+" + m("124995000") + "|"},
        {kSara + "pl2 j3 " + kRezaDollar + " 5",
         "pl20|" + m(kSaraDollar + kRezaDollar + kDate + "7002" + "5") + "|"},
        {kSara + "ps2 j3 " + kRezaDollar + " 1000", "ps21tn.balance.insufficient"},
        {kSara + "pl2 k2 " + kRezaRial + " 5000", "pl21ps.signature.none"},
        {kSara + "ps2 7391 j1 " + kRezaRial + " 5000", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 124995000);
    EXPECT_EQ(data.findAccount(kSaraDollar)->balance, 122956);
    EXPECT_EQ(data.findAccount(kSaraSavings)->balance, 0);

    // The client words a refusal by its key; the inquiry's text must need nothing filled in.
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        const auto inquiry = table.entries.find("ps1.signature.none");
        ASSERT_NE(inquiry, table.entries.end()) << language;
        EXPECT_EQ(inquiry->second.find("[0]"), std::string::npos) << language << ": " << inquiry->second;
        EXPECT_EQ(testing_support::templateArgumentCount(inquiry->second), 0u) << language;
        const auto order = table.entries.find("ps.signature.none");
        ASSERT_NE(order, table.entries.end()) << language;
        EXPECT_NE(order->second.find("[0]"), std::string::npos) << language;
    }
}

} // namespace
} // namespace signed_transfer_handlers_test
