// Erasing and deactivating answered by the local bank's own handlers over its shipped data set, worded by
// the shipped string tables, as Sara in English.
#include "core/commands/BKAccountList.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "settings_info/BKDeactiveFinancialServicesService.h"
#include "settings_info/BKEraseAllServerDataService.h"
#include "testing/StoredAccounts.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_erase_and_deactivate_test {
namespace {

using Screen = testing_support::RecordingDelegateOf<BKEraseAllServerDataServiceDelegate,
                                                    BKDeactiveFinancialServicesServiceDelegate,
                                                    BKUpdateAccountInfoServiceDelegate>;

class LocalBankEraseAndDeactivateTest : public LocalBankTest<Screen> {};

// The bank confirms with its reference, the device forgets its accounts, and the bank's list is empty
// from then on.
TEST_F(LocalBankEraseAndDeactivateTest, AnErasureEmptiesTheAccountsOnBothSides) {
    ASSERT_TRUE(BKStoreAccountRows({{"0100123456000", "j1", "j1", true}, {"0200001001009", "k2", "k2"}}));
    const auto erase = [](const std::string& password) {
        return [password] {
            auto command = BKEraseAllServerDataService::create();
            command->setAccountNumber("j1");
            command->setAccountPassword(password);
            return command;
        };
    };
    EXPECT_EQ(exchange(erase("7390")).second,
              "eraseAllServerDataServiceSuccessWithString: The account password is wrong.");
    EXPECT_EQ(testing_support::storedAccountCount(), 2u);

    EXPECT_EQ(
        exchange(erase("7391")).second,
        "eraseAllServerDataServiceSuccessWithString: The bank has erased the data it kept for your mobile "
        "banking. Reference number: 14030521103015");
    EXPECT_EQ(testing_support::storedAccountCount(), 0u);
    EXPECT_EQ(exchange([] { return BKUpdateAccountInfoService::create(); }).second,
              "updateAccountInfoServiceSeccessWithString: " + BKLocalizedString("acc.lif"));
    EXPECT_EQ(testing_support::storedAccountCount(), 0u);
    EXPECT_TRUE(data.accountsOf("989121110001").empty());
}

// By card and second PIN, or by account and password, the other pair sent empty.
TEST_F(LocalBankEraseAndDeactivateTest, DeactivationByCardOrByAccount) {
    const auto deactivate = [](std::string card, std::string pin, std::string code, std::string password) {
        return [=] {
            auto command = BKDeactiveFinancialServicesService::create();
            command->setCardNumber(card);
            command->setCardPassword(pin);
            command->setAccountNumber(code);
            command->setAccountPassword(password);
            return command;
        };
    };
    const std::string done = "deactiveFinancialServicesServiceSuccessWithString: The financial services of "
                             "your mobile banking are deactivated.";
    EXPECT_EQ(exchange(deactivate("6045551012345670", "84625", "", "")).second, done);
    EXPECT_EQ(exchange(deactivate("", "", "k2", "2846")).second, done);
    EXPECT_EQ(
        exchange(deactivate("6045551012345670", "84626", "", "")).second,
        "deactiveFinancialServicesServiceSuccessWithString: The card number or its second PIN is wrong.");
}

} // namespace
} // namespace local_bank_erase_and_deactivate_test
