// The permission ("tmp") and the registration of accounts ("rep") for transfers to a mobile number: their
// requests, what each reply becomes, the account rows the registration rebuilds, and the replay through
// the registry without a delegate.
#include "accounts/BKTransferAccountService.h"
#include "core/BKServiceRegistry.h"
#include "core/commands/BKAccountList.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileService.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionService.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mobile_transfer_accounts_commands_test {
namespace {

using testing_support::ScriptedReply;

const std::string kRial = "0100123456000";
const std::string kSavings = "0200001001009";
const std::string kEuro = "0300123459941";
const std::vector<std::string> kStored = {kRial + " j1 01*", kSavings + " k2 02"};

using Screen = testing_support::RecordingDelegateOf<BKTransferToMobilePermissionServiceDelegate,
                                                    BKTransferAccountsToMobileServiceDelegate>;

std::string packedList(const std::vector<std::string>& records) {
    std::string digits;
    for (const auto& record : records)
        digits += record;
    return *test_bank::packDigitPairs(digits);
}

std::shared_ptr<BKTransferAccountsToMobileService> registration() {
    auto command = BKTransferAccountsToMobileService::create();
    command->setAccountNumber(kRial);
    command->setAccountPassoword("7391");
    return command;
}

std::shared_ptr<BKTransferToMobilePermissionService> permission() {
    auto command = BKTransferToMobilePermissionService::create();
    command->setAccountPassword("7391");
    command->setAccountNumber("j1");
    return command;
}

class MobileTransferAccountsCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"acc.lif", "List updated"},
                        {"rep.duplicate.mobile.nos", "Already there (%@)"},
                        {"rep.done", "Done %@"},
                        {"acc.wrongpassword", "Wrong password"},
                        {"tmp.done", "Allowed"},
                        {"ERR_BAD_FORMAT", "BAD"},
                        {"ERR_NOT_SAVED", "NOT SAVED"}});
        ASSERT_TRUE(
            BKReplaceAccountRows(context(), {{kRial, "j1", "01", true}, {kSavings, "k2", "02", false}}));
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // what the screen heard after the start.
    std::string answer(BKService& command, const std::string& fields, const std::string& reply) {
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + fields + "|" + kVersion, ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    // The `Account` rows as "number code name" with "*" behind the default, in stored order.
    std::vector<std::string> accountRows() {
        std::vector<std::string> rows;
        for (const auto& object :
             context().executeFetchRequest({Account::kEntityName, std::nullopt, {}, 0}, nullptr)) {
            const auto row = std::dynamic_pointer_cast<Account>(object);
            rows.push_back(row->accountnumber() + " " + row->accountcode() + " " + row->name() +
                           (row->defaultaccount() ? "*" : ""));
        }
        return rows;
    }

    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

// The registration's reply: a server text as it came; a data reply's list (two fields, whole records,
// an empty one too) with "acc.lif", or the duplicate text under its key; any other layout is "BAD".
TEST_F(MobileTransferAccountsCommandsTest, RegistrationRepliesDecodeAsAccountLists) {
    const auto ok = [](const std::string& body) { return BKReadReply(BKReplyReading::Standard, 200, body); };
    const std::string three = packedList({kEuro + "4", kRial + "5", kSavings + "6"});
    const std::vector<std::pair<std::string, BKDecoded<BKAccountListReply>>> cases = {
        {"rep0rep.done|" + three + "|1|",
         BKAccountListReply{
             "List updated",
             {{kEuro, "p4", "03", false}, {kRial, "j5", "01", true}, {kSavings, "k6", "02", false}}}},
        {"rep0rep.duplicate.mobile.nos|" + packedList({kRial + "1"}) + "|0|",
         BKAccountListReply{"Already there (rep.duplicate.mobile.nos)", {{kRial, "j1", "01", true}}}},
        {"rep0||0|", BKAccountListReply{"List updated", {}}},
        {"rep1acc.wrongpassword", BKReplyError::message("Wrong password")},
        {"rep0|" + packedList({kRial + "1"}) + "|", BKReplyError::badFormat()},
        {"rep0|" + *test_bank::packDigitPairs(kRial + "1" + "0100") + "|0|", BKReplyError::badFormat()},
    };
    for (const auto& [reply, decoded] : cases)
        EXPECT_EQ(registration()->decode(ok(reply)), decoded) << reply;
}

// A fresh list replaces the rows in reply order (code: the type letter and the record's 14th digit);
// the inbox's replay by class name words it the same and leaves the rows; a list that cannot be saved
// keeps the previous rows and says so instead of "acc.lif".
TEST_F(MobileTransferAccountsCommandsTest, RegistrationRebuildsTheRowsOnlyWhenFreshAndSaved) {
    const std::string reply = "rep0|" + packedList({kEuro + "4", kRial + "5", kSavings + "6"}) + "|1|";
    auto command = registration();
    EXPECT_EQ(answer(*command, "rep " + kRial + " 7391", reply),
              "transferAccountsToMobileServiceSuccessWithString: List updated");
    const std::vector<std::string> rebuilt = {kEuro + " p4 03", kRial + " j5 01*", kSavings + " k6 02"};
    EXPECT_EQ(accountRows(), rebuilt);

    ASSERT_TRUE(BKReplaceAccountRows(context(), {{kRial, "j1", "01", true}, {kSavings, "k2", "02", false}}));
    const auto rows = messageRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->classname(), "BKTransferAccountsToMobileService");
    const auto stored = BKServiceRegistry::shared().serviceForClassName("BKTransferAccountsToMobileService");
    ASSERT_TRUE(stored);
    stored->replayStoredReply(rows.back()->message(), rows.back()->statuscode());
    EXPECT_EQ(stored->parsedMessage(), "List updated");
    EXPECT_EQ(accountRows(), kStored) << "a replay changes no row";

    refuseWrites(Account::kEntityName);
    EXPECT_EQ(answer(*registration(), "rep " + kRial + " 7391", reply),
              "transferAccountsToMobileServiceSuccessWithString: NOT SAVED");
    EXPECT_EQ(accountRows(), kStored);
    EXPECT_EQ(rowsInFile(Account::kEntityName), 2);
    allowWrites(Account::kEntityName);
}

// The word "rep" stays with the account subsystem's class; both are found by their class names, and the
// permission by its word too.
TEST_F(MobileTransferAccountsCommandsTest, TheRegistryKeepsRepForTheAccountClass) {
    auto& registry = BKServiceRegistry::shared();
    ASSERT_TRUE(registry.serviceForCommandWord("rep"));
    EXPECT_EQ(registry.serviceForCommandWord("rep")->className(), "BKTransferAccountService");
    ASSERT_TRUE(registry.serviceForCommandWord("tmp"));
    EXPECT_EQ(registry.serviceForCommandWord("tmp")->className(), "BKTransferToMobilePermissionService");
    for (const char* name : {"BKTransferAccountsToMobileService", "BKTransferToMobilePermissionService"})
        EXPECT_TRUE(registry.serviceForClassName(name)) << name;
}

// The permission sends the password, then the account code; every reply reaches the screen, a data
// reply as an empty text, and the inbox's replay leaves the same text.
TEST_F(MobileTransferAccountsCommandsTest, PermissionShowsEveryReply) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tmp0tmp.done", "Allowed"},
        {"tmp1acc.wrongpassword", "Wrong password"},
        {"tmp0|whatever|", ""},
    };
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(reply);
        auto command = permission();
        EXPECT_EQ(answer(*command, "tmp 7391 j1", reply),
                  "transferToMobilePermissionServiceSuccessWithString: " + text);
        const auto rows = messageRows();
        ASSERT_FALSE(rows.empty());
        const auto stored = BKServiceRegistry::shared().serviceForCommandWord("tmp");
        ASSERT_TRUE(stored);
        stored->replayStoredReply(rows.back()->message(), rows.back()->statuscode());
        EXPECT_EQ(stored->parsedMessage(), text);
    }
}

} // namespace
} // namespace mobile_transfer_accounts_commands_test
