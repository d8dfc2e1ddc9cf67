// Erasing the server data and deactivating the financial services as their screens meet them: the
// fields in the server's order, each reply's text, and the device's accounts removed only by a fresh,
// well-formed erase confirmation whose removal is saved whole, never by a replay.
#include "core/BKServiceRegistry.h"
#include "core/commands/BKAccountList.h"
#include "core/model/Account.h"
#include "core/model/NumberStorage.h"
#include "settings_info/BKDeactiveFinancialServicesService.h"
#include "settings_info/BKEraseAllServerDataService.h"
#include "settings_info/BKGetLastResponseService.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace erase_and_deactivate_commands_test {
namespace {

using testing_support::ScriptedReply;
using Screen = testing_support::RecordingDelegateOf<BKEraseAllServerDataServiceDelegate,
                                                    BKDeactiveFinancialServicesServiceDelegate,
                                                    BKGetLastResponseServiceDelegate>;

const std::string kErased = "eraseAllServerDataServiceSuccessWithString: ";
const std::string kDeactivated = "deactiveFinancialServicesServiceSuccessWithString: ";
// The marker "p" and the characters of codes 1 and 23: the digits 0123 less their first, 123.
const std::string kConfirmation = "rmd0|p\x01\x17|";

std::shared_ptr<BKEraseAllServerDataService> erase() {
    auto command = BKEraseAllServerDataService::create();
    command->setAccountNumber("j1");
    command->setAccountPassword("7391");
    return command;
}

std::shared_ptr<BKDeactiveFinancialServicesService> deactivate(const std::string& card,
                                                               const std::string& pin,
                                                               const std::string& code,
                                                               const std::string& password) {
    auto command = BKDeactiveFinancialServicesService::create();
    command->setCardNumber(card);
    command->setCardPassword(pin);
    command->setAccountNumber(code);
    command->setAccountPassword(password);
    return command;
}

class EraseAndDeactivateCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"rmd.a", "Erased, reference %@"},
                        {"rmd.notsaved", "Erased, device kept"},
                        {"dfs0dfs.done", "Deactivated"},
                        {"dfs.done", "Deactivated (worded)"},
                        {"acc.wrongpassword", "Wrong password"},
                        {"ERR_NOT_SAVED", "Not saved"},
                        {"ERR_BAD_FORMAT", "Unreadable"}});
        ASSERT_TRUE(BKStoreAccountRows({{"0100012345678", "j1", "01", true}, {"0200012345678", "k1", "02"}}));
    }

    // Sends the command with the screen as its delegate, expecting exactly `fields` after its word, and
    // lets the scripted server answer `reply`; what the screen heard last.
    std::string answer(BKService& command, const std::string& fields, const ScriptedReply& reply) {
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + command.commandName() + " " + fields + "|" + kVersion, reply);
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    std::vector<std::string> storedAccountCodes() {
        std::vector<std::string> codes;
        for (const auto& object : context().executeFetchRequest({Account::kEntityName, {}, {}, 0}, nullptr))
            codes.push_back(std::dynamic_pointer_cast<Account>(object)->accountcode());
        return codes;
    }

    const std::vector<std::string> bothAccounts = {"j1", "k1"};
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

// The password goes before the account code. A refusal and every reply that does not carry the
// confirmation's digits (no field, an empty one, a marker alone) show their text and remove nothing.
TEST_F(EraseAndDeactivateCommandsTest, OnlyAWellFormedConfirmationRemovesTheAccounts) {
    const std::vector<std::pair<std::string, std::string>> keeping = {
        {"rmd1acc.wrongpassword", "Wrong password"},
        {"rmd0|", "Unreadable"},
        {"rmd0||", "Unreadable"},
        {"rmd0|p|", "Unreadable"},
        {"rmd0", "Unreadable"},
    };
    for (const auto& [reply, shown] : keeping) {
        EXPECT_EQ(answer(*erase(), "7391 j1", ScriptedReply::ok(reply)), kErased + shown) << reply;
        EXPECT_EQ(storedAccountCodes(), bothAccounts) << reply;
    }

    EXPECT_EQ(answer(*erase(), "7391 j1", ScriptedReply::ok(kConfirmation)),
              kErased + "Erased, reference 123");
    EXPECT_TRUE(storedAccountCodes().empty());
    EXPECT_EQ(rowsInFile(Account::kEntityName), 0);
}

// The removal is one save. When the store refuses it, every account stays, nothing is left pending for
// the next unrelated save to commit, and the customer reads that the device kept its accounts, never the
// confirmation.
TEST_F(EraseAndDeactivateCommandsTest, ARemovalTheStoreRefusesKeepsEveryAccountAndSaysSo) {
    const std::string store = delegate->persistentStoreCoordinator()->storePath();
    testing_support::refuseStoreWrites(store, Account::kEntityName, "DELETE");
    EXPECT_EQ(answer(*erase(), "7391 j1", ScriptedReply::ok(kConfirmation)), kErased + "Erased, device kept");
    EXPECT_EQ(storedAccountCodes(), bothAccounts);
    EXPECT_FALSE(context().hasChanges()) << "the removal was rolled back";

    testing_support::allowStoreWrites(store, Account::kEntityName, "DELETE");
    BKUtility::sharedUtility().saveUsedNumberWithType("6037991234567890", NumberStorage::Card);
    ASSERT_FALSE(context().hasChanges()) << "the saved entry is stored";
    EXPECT_EQ(rowsInFile(Account::kEntityName), 2) << "a later save commits no removal";
    EXPECT_EQ(storedAccountCodes(), bothAccounts);
}

// A stored confirmation read again, by the inbox or as the bank's last reply, words the same text and
// leaves the accounts.
TEST_F(EraseAndDeactivateCommandsTest, AReadAgainConfirmationShowsItsTextAndKeepsTheAccounts) {
    const auto replayed = BKServiceRegistry::shared().serviceForClassName("BKEraseAllServerDataService");
    ASSERT_TRUE(replayed);
    replayed->replayStoredReply(bytes(kConfirmation), 200);
    EXPECT_EQ(replayed->parsedMessage(), "Erased, reference 123");
    EXPECT_EQ(storedAccountCodes(), bothAccounts);

    auto last = BKGetLastResponseService::create();
    last->setDelegate(screen);
    sendAndAnswer(*last, ScriptedReply::ok(kConfirmation));
    EXPECT_EQ(screen->takeLast(), "getLastResponseServiceSeccessWithString: Erased, reference 123");
    EXPECT_EQ(storedAccountCodes(), bothAccounts);
    EXPECT_EQ(rowsInFile(Account::kEntityName), 2);
}

// Four fields always, in the order second PIN, card, account password, account code, the pair not used
// sent empty; the reply is shown whatever it is, a data reply by the text of its reply key (command,
// action code and key), which is never empty. Nothing on the device changes.
TEST_F(EraseAndDeactivateCommandsTest, DeactivationSendsFourFieldsAndShowsEveryReply) {
    const auto byAccount = [] { return deactivate("", "", "j1", "7391"); };
    const auto byCard = [] { return deactivate("6045551234567890", "98765", "", ""); };
    EXPECT_EQ(answer(*byAccount(), "  7391 j1", ScriptedReply::ok("dfs0dfs.done")),
              kDeactivated + "Deactivated (worded)");
    EXPECT_EQ(answer(*byCard(), "98765 6045551234567890  ", ScriptedReply::ok("dfs1acc.wrongpassword")),
              kDeactivated + "Wrong password");
    const std::vector<std::pair<std::string, std::string>> dataReplies = {
        {"dfs0dfs.done|x|", "Deactivated"},
        {"dfs0|x|", "dfs0"},
        {"dfs0dfs.unlisted|x|", "dfs0dfs.unlisted"},
    };
    for (const auto& [reply, shown] : dataReplies)
        EXPECT_EQ(answer(*byAccount(), "  7391 j1", ScriptedReply::ok(reply)), kDeactivated + shown) << reply;
    EXPECT_EQ(storedAccountCodes(), bothAccounts);

    const auto replayed =
        BKServiceRegistry::shared().serviceForClassName("BKDeactiveFinancialServicesService");
    ASSERT_TRUE(replayed);
    replayed->replayStoredReply(bytes("dfs0dfs.done|x|"), 200);
    EXPECT_EQ(replayed->parsedMessage(), "Deactivated");
}

} // namespace
} // namespace erase_and_deactivate_commands_test
