#include "accounts/BKAccountsServices.h"
#include "accounts/BKDeleteOneWayService.h"
#include "accounts/BKOneWayService.h"
#include "accounts/BKServiceTransferService.h"
#include "core/BKServiceRegistry.h"
#include "core/commands/BKAccountList.h"
#include "tests/accounts/AccountCommandTestSupport.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedReply;

const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";
const std::vector<std::string> kStored = {kRial + " j1 01*", kDollar + " j2 01"};

template <class T> CommandFactory withPasswordAndCode(std::string command = "j1") {
    return [command] {
        auto made = T::create();
        made->setAccountPassword("7391");
        made->setAccountNumber(command);
        return made;
    };
}

CommandFactory transferList() {
    return [] {
        auto command = BKTransferAccountService::create();
        command->setAccountNumber(kRial);
        command->setAccountPassword("7391");
        return command;
    };
}

CommandFactory accountPassword() {
    return [] {
        auto command = BKGetAccountPasswordService::create();
        command->setCardNumber("6045551012345670");
        command->setCardPassword("84625");
        command->setAccountNumber(kRial);
        return command;
    };
}

CommandFactory ibanName() {
    return [] {
        auto command = BKGetIBANNameService::create();
        command->setAccountNumber(kRial);
        return command;
    };
}

std::string packedList(const std::vector<std::string>& records) {
    std::string digits;
    for (const auto& record : records)
        digits += record;
    return *test_bank::packDigitPairs(digits);
}

class AccountServiceCommandsTest : public AccountCommandTest {
protected:
    void SetUp() override {
        AccountCommandTest::SetUp();
        const Table texts = {{"ERR_BAD_FORMAT", "BAD"},
                             {"rep.done", "List %@ arrived"},
                             {"gap.done", "Password [0]."},
                             {"gap.sms", "sent by SMS"},
                             {"reset.wrongcard", "Wrong card"},
                             {"card.blocked", "Card [0] blocked"},
                             {"acn.badnumber", "Bad number"},
                             {"http.503", "Unavailable"},
                             {"bal.rial", "%@%@%@%@"},
                             {"srv.done", "%@ %@ %@"},
                             {"dis.done", "%@ %@"}};
        writeTables(texts, texts);
        ASSERT_TRUE(
            BKReplaceAccountRows(context(), {{kRial, "j1", "01", true}, {kDollar, "j2", "01", false}}));
    }
};

TEST_F(AccountServiceCommandsTest, RequestsCarryTheirFieldsInTheServersOrder) {
    const std::vector<std::pair<CommandFactory, std::string>> cases = {
        {withPasswordAndCode<BKAccountBalanceService>(), "bal 7391 j1"},
        {withPasswordAndCode<BKTotalAccountsBalanceService>(), "ctb 7391 j1"},
        {withPasswordAndCode<BKGetCustomerIDService>(), "aci 7391 j1"},
        {withPasswordAndCode<BKAccountBillsService>(), "trn 7391 j1"},
        {transferList(), "rep " + kRial + " 7391"},
        {accountPassword(), "gap 6045551012345670 84625 " + kRial},
        {ibanName(), "acn " + kRial},
    };
    for (const auto& [make, fields] : cases) {
        const auto command = make();
        command->requestMessage();
        EXPECT_EQ(command->requestBody(), std::string(kPrefix) + fields + "|" + kVersion);
    }
}

// The inbox finds every account command by its class name and the last-reply command by its word.
TEST_F(AccountServiceCommandsTest, EveryCommandIsRegisteredByNameAndWord) {
    BKRegisterAccountsServices();
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"bal", "BKAccountBalanceService"},
        {"ctb", "BKTotalAccountsBalanceService"},
        {"aci", "BKGetCustomerIDService"},
        {"trn", "BKAccountBillsService"},
        {"rep", "BKTransferAccountService"},
        {"gap", "BKGetAccountPasswordService"},
        {"acn", "BKGetIBANNameService"},
        {"srv", "BKOneWayService"},
        {"dis", "BKDeleteOneWayService"},
        {"srp", "BKServiceTransferService"},
        {"new", "BKAddAccountService"},
        {"lif", "BKUpdateAccountInfoService"},
        {"pin", "BKChangeAccountPasswordService"},
    };
    for (const auto& [word, className] : commands) {
        const auto byWord = BKServiceRegistry::shared().serviceForCommandWord(word);
        ASSERT_NE(byWord, nullptr) << word;
        EXPECT_EQ(byWord->className(), className);
        EXPECT_EQ(byWord->commandName(), word);
        ASSERT_NE(BKServiceRegistry::shared().serviceForClassName(className), nullptr) << className;
    }
}

// "rep" replaces the rows in one save, default included; a replayed reply and a failed save change nothing.
TEST_F(AccountServiceCommandsTest, TransferListRebuildsTheRowsOnceAndNeverOnReplay) {
    const std::string reply = "rep0rep.done|" + packedList({kEuro + "4", kRial + "5"}) + "|1|";
    recordSaves();
    answer(transferList(), ScriptedReply::ok(reply));
    EXPECT_EQ(lastOutcome(), "rep: List rep.done arrived");
    EXPECT_EQ(accountRows(), (std::vector<std::string>{kEuro + " p4 03", kRial + " j5 01*"}));
    EXPECT_EQ(saves, (std::vector<std::size_t>{1, 4}))
        << "the archived reply, then the whole list in one save";

    ASSERT_TRUE(BKReplaceAccountRows(context(), {{kRial, "j1", "01", true}, {kDollar, "j2", "01", false}}));
    BKRegisterAccountsServices();
    const auto stored = BKServiceRegistry::shared().serviceForCommandWord("rep");
    recordSaves();
    stored->replayStoredReply(bytes(reply), 200);
    EXPECT_EQ(stored->parsedMessage(), "List rep.done arrived");
    EXPECT_EQ(accountRows(), kStored);
    EXPECT_TRUE(saves.empty());

    refuseWrites(Account::kEntityName);
    answer(transferList(), ScriptedReply::ok(reply));
    EXPECT_EQ(accountRows(), kStored);
    EXPECT_EQ(rowsInFile(Account::kEntityName), 2);
    allowWrites(Account::kEntityName);
}

// "[0]" becomes the localised text of the one message parameter; only action code "0" offers the change
// of the account password.
TEST_F(AccountServiceCommandsTest, AccountPasswordRepliesReplacePlaceholderAndChooseTheirMessage) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"gap0gap.done~4417~|", "gap offers change: Password 4417."},
        {"gap0gap.done~gap.sms~|", "gap offers change: Password sent by SMS."},
        {"gap0gap.done~a~b~|", "gap offers change: Password [0]."},
        {"gap0gap.done", "gap offers change: Password [0]."},
        {"gap1card.blocked~6045551012345670~|", "gap: Card 6045551012345670 blocked"},
        {"gap1reset.wrongcard", "gap: Wrong card"},
    };
    for (const auto& [reply, outcome] : cases) {
        answer(accountPassword(), ScriptedReply::ok(reply));
        EXPECT_EQ(lastOutcome(), outcome) << reply;
    }
    EXPECT_TRUE(messageRows().empty()) << "its replies are never archived";

    // A delegate that leaves out the offer hears the plain message.
    struct PlainScreen final : BKGetAccountPasswordServiceDelegate {
        void getAccountPasswordServiceSeccessWithString(BKGetAccountPasswordService&,
                                                        const std::string& t) override {
            heard = t;
        }
        std::string heard;
    };
    const auto plain = std::make_shared<PlainScreen>();
    const auto command = BKGetAccountPasswordService::create();
    command->setDelegate(plain);
    command->replayStoredReply(bytes("gap0gap.done~4417~|"), 200);
    EXPECT_EQ(plain->heard, "Password 4417.");
}

// A name fills the panel; an empty name only ends the wait; a text (or a reply without data) is a failure.
TEST_F(AccountServiceCommandsTest, IbanOwnerNameRepliesReachOneOfThreeMessages) {
    const std::vector<std::pair<ScriptedReply, std::string>> cases = {
        {ScriptedReply::ok("acn0|Sara Ahmadi|"), "acn name: Sara Ahmadi"},
        {ScriptedReply::ok("acn0||"), "acn no name"},
        {ScriptedReply::ok("acn1acn.badnumber"), "acn fail: Bad number"},
        {ScriptedReply::ok("acn0|"), "acn fail: BAD"},
        {ScriptedReply::status(503, ""), "acn fail: Unavailable"},
    };
    for (const auto& [reply, outcome] : cases) {
        answer(ibanName(), reply);
        EXPECT_EQ(lastOutcome(), outcome);
    }
}

// A data reply shorter than its layout shows "ERR_BAD_FORMAT" and changes nothing: no rows, no lists.
TEST_F(AccountServiceCommandsTest, RepliesShorterThanTheirLayoutAreBadFormat) {
    const std::string account = marked(kRial + "14030521103015");
    const std::string amount = "+" + marked("1200");
    const std::string stamp = marked("14030521103015");
    const std::string trnAccount = marked("3456000");
    const std::vector<std::tuple<CommandFactory, std::string, std::string>> cases = {
        {withPasswordAndCode<BKAccountBalanceService>(), "bal0|" + account + "|", "bal"},
        {withPasswordAndCode<BKAccountBalanceService>(),
         "bal0|" + marked("0100123456000") + "|" + amount + "|", "bal"},
        {withPasswordAndCode<BKAccountBalanceService>(), "bal0|" + account + "|+|", "bal"},
        {withPasswordAndCode<BKAccountBalanceService>(), "bal0|" + account + "|u|", "bal"},
        {withPasswordAndCode<BKAccountBalanceService>(), "bal0|" + account + "|" + amount + "|-|", "bal"},
        {withPasswordAndCode<BKTotalAccountsBalanceService>(), "ctb0|" + stamp + "|+5|", "ctb"},
        {withPasswordAndCode<BKTotalAccountsBalanceService>(),
         "ctb0|" + marked("1403") + "|+5|" + trnAccount + "|", "ctb"},
        {withPasswordAndCode<BKTotalAccountsBalanceService>(), "ctb0|" + stamp + "|-|" + marked(kRial) + "|",
         "ctb"},
        {withPasswordAndCode<BKTotalAccountsBalanceService>(), "ctb0|" + stamp + "|+5|" + trnAccount + "|",
         "ctb"},
        {withPasswordAndCode<BKGetCustomerIDService>(), "aci0|", "aci"},
        {withPasswordAndCode<BKAccountBillsService>(), "trn0|" + marked("5") + "|+|", "trn"},
        {withPasswordAndCode<BKAccountBillsService>(), "trn0|" + marked("5") + "|" + marked("34560") + "|",
         "trn"},
        {withPasswordAndCode<BKAccountBillsService>(), "trn0||" + trnAccount + "|", "trn"},
        {withPasswordAndCode<BKAccountBillsService>(), "trn0|" + marked("5") + "|10|" + trnAccount + "|",
         "trn"},
        {withPasswordAndCode<BKAccountBillsService>(),
         "trn0|" + marked("5") + "|101" + marked("031") + "-|" + trnAccount + "|", "trn"},
        {transferList(), "rep0rep.done|" + packedList({kEuro + "4"}) + "|", "rep"},
        {transferList(), "rep0rep.done|" + packedList({kEuro + "4"}) + "\x05|0|", "rep"},
        {accountPassword(), "gap0|4417|", "gap"},
    };
    for (const auto& [make, reply, word] : cases) {
        SCOPED_TRACE(reply);
        const auto command = answer(make, ScriptedReply::ok(reply));
        EXPECT_EQ(lastOutcome(), word + ": BAD");
        EXPECT_EQ(accountRows(), kStored);
        EXPECT_FALSE(context().hasChanges());
        if (const auto bills = std::dynamic_pointer_cast<BKAccountBillsService>(command)) {
            EXPECT_TRUE(bills->amountsArray().empty() && bills->hearderOfReceipt().empty());
        }
    }
}

// Missing format arguments are empty texts, never a crash: templates that name more than the reply
// carries.
TEST_F(AccountServiceCommandsTest, MissingTemplateArgumentsAreEmpty) {
    const auto oneWay = BKOneWayService::create();
    oneWay->replayStoredReply(bytes("srv0srv.done~|1|"), 200);
    EXPECT_EQ(oneWay->parsedMessage(), "  ");
    const auto deleted = BKDeleteOneWayService::create();
    deleted->replayStoredReply(bytes("dis0dis.done|1|"), 200);
    EXPECT_EQ(deleted->parsedMessage(), " ");
    const auto list = BKTransferAccountService::create();
    list->replayStoredReply(bytes("rep0|" + packedList({}) + "|0|"), 200);
    EXPECT_EQ(list->parsedMessage(), "");
}

} // namespace
