// A request that names one of her accounts by its code (its type letter and its place in the bank's list,
// modulo ten) goes only while the code is that account's alone. Every registered command whose request
// carries such a code states which of its fields holds it, and no other command does, so the command base
// refuses every one of them, whatever screen, step or replay filled it, when two of her accounts hold the
// code: nothing is posted, no order is noted, and she is told why in the words of the shipped table.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/BKUtility.h"
#include "core/model/OrderNote.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/ScriptedTransport.h"
#include "testing/ShippedStrings.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace account_code_commands_test {
namespace {

// The words whose requests name one of her accounts by its code, as the bank reads them.
const std::set<std::string, std::less<>> kWordsNamingAnAccountByCode = {
    "aci", "bal", "bc1", "caa", "cbi", "chd", "chk", "cq1", "cq2", "ct1", "ct2", "ctb", "dfs", "il1",
    "il2", "ipo", "ln1", "loi", "lon", "mtn", "pg4", "pin", "pl1", "pl2", "ps1", "ps2", "rmd", "sca",
    "tm1", "tm2", "tmp", "tn0", "tn1", "tn2", "tn5", "tn6", "tq1", "tq2", "tq5", "tq6", "trn"};

// The fields of a request line, after its command word.
std::vector<std::string> fieldsOf(const std::string& body) {
    std::string line = body.substr(body.find("&msg=") + 5);
    line = line.substr(0, line.rfind('|'));
    std::vector<std::string> fields;
    for (std::size_t start = line.find(' '), end = 0; start != std::string::npos; start = end) {
        end = line.find(' ', start + 1);
        fields.push_back(line.substr(start + 1, end == std::string::npos ? end : end - start - 1));
    }
    return fields;
}

class AccountCodeCommandsTest : public ::testing::Test {
protected:
    AccountCodeCommandsTest() {
        BKAssembleApplication();
        auto& utility = BKUtility::sharedUtility();
        utility.setManagedObjectContext(app->managedObjectContext());
        utility.setMobileNumber("989171110004");
        utility.setCode("L3h8Pw61");
        // Her 1st and 11th accounts share "j1"; her 3rd holds "j3" alone.
        EXPECT_TRUE(testing_support::storeAccount("0100771102008", "j1", "01"));
        EXPECT_TRUE(testing_support::storeAccount("0100771104004", "j3", "01"));
        EXPECT_TRUE(testing_support::storeAccount("0100771112002", "j1", "01"));
    }

    static std::size_t noteCount() {
        return BKOrderNotesTestPeer::noteCount(*BKUtility::sharedUtility().managedObjectContext());
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    testing_support::InstalledScriptedTransport network;
};

TEST_F(AccountCodeCommandsTest, EveryCommandNamingAnAccountByItsCodeIsRefusedWhenTwoOfHerAccountsHoldIt) {
    const auto& registry = BKServiceRegistry::shared();
    std::set<std::string, std::less<>> namingWords;
    for (const auto& className : registry.classNames()) {
        const auto command = registry.serviceForClassName(className);
        ASSERT_TRUE(command) << className;
        const std::string word = command->commandName();
        SCOPED_TRACE(className + " \"" + word + "\"");
        const bool names = command->accountCodeSent().has_value();
        EXPECT_EQ(names, kWordsNamingAnAccountByCode.contains(word))
            << (names ? "states an account code field, but its word names no account by its code"
                      : "its word names an account by its code: state the field (kAccountCodeField)");
        if (!names) {
            EXPECT_FALSE(command->setAccountCodeSent("j3"));
            continue;
        }
        namingWords.insert(word);

        // The field it states is the one its request carries.
        ASSERT_TRUE(command->setAccountCodeSent("j3"));
        EXPECT_EQ(command->accountCodeSent(), std::optional<std::string>("j3"));
        command->requestMessage();
        const auto fields = fieldsOf(command->requestBody());
        EXPECT_EQ(std::count(fields.begin(), fields.end(), "j3"), 1) << command->requestBody();
        EXPECT_FALSE(command->namesSharedAccountCode());

        // A code two of her accounts hold: refused before anything leaves.
        const auto shared = registry.serviceForClassName(className);
        ASSERT_TRUE(shared->setAccountCodeSent("j1"));
        EXPECT_TRUE(shared->namesSharedAccountCode());
        EXPECT_EQ(shared->sendData(), BKSendResult::SharedAccountCode);
        EXPECT_EQ(shared->orderState(), BKOrderState::Unsent);
        EXPECT_EQ(
            env.alerts().takeTitledMessages(),
            std::vector<std::string>{testing_support::shippedWords("APPLICATION_UI_ATTENTION1") + " / " +
                                     testing_support::shippedWords("ACCOUNT_CODE_SHARED_NOTHING_SENT")});
        EXPECT_EQ(shared->sendDataInBackground(), BKSendResult::AlreadySent);
        const auto inBackground = registry.serviceForClassName(className);
        inBackground->setAccountCodeSent("j1");
        EXPECT_EQ(inBackground->sendDataInBackground(), BKSendResult::SharedAccountCode);
        EXPECT_TRUE(env.alerts().takeTitledMessages().empty()) << "a background request is dropped untold";
    }
    EXPECT_EQ(network->requestBodies(), std::vector<std::string>{}) << "nothing left the device";
    EXPECT_EQ(noteCount(), 0u) << "no order was noted";
    for (const auto& word : kWordsNamingAnAccountByCode)
        EXPECT_TRUE(namingWords.contains(word)) << "no registered command sends \"" << word << "\"";
}

} // namespace
} // namespace account_code_commands_test
