/*
 * Tests the account service commands at two levels. At the first, a reply is only decoded, into a
 * value or a BKReplyError. At the second, a command is built, answered by a scripted reply, and
 * its delegate outcome, stored account rows and archived messages are checked. Each factory
 * returns a closure that builds a fresh command with its request fields set, so a case can build
 * its command again for every answer. Both fixtures load kTexts as the string tables, and the
 * round-trip fixture also replaces the stored accounts with two known rows before each test.
 */
#include "accounts/BKAccountsServices.h"
#include "accounts/BKDeleteOneWayService.h"
#include "accounts/BKOneWayService.h"
#include "accounts/BKServiceTransferService.h"
#include "banking/BKBankingCommands.h"
#include "core/BKServiceRegistry.h"
#include "core/commands/BKAccountList.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "tests/accounts/AccountCommandTestSupport.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace account_service_commands_test {
namespace {

using testing_support::ScriptedReply;

const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";
// Rows as accountRows() lists them: number, code and kind, with "*" marking the default row. kRial
// is stored as the default in SetUp.
const std::vector<std::string> kStored = {kRial + " j1 01*", kDollar + " j2 01"};

// The value passed as `command` goes to setAccountNumber. The request lists the password and then
// that value, e.g. "bal 7391 j1".
template <class T> CommandFactory withPasswordAndCode(std::string command = "j1") {
    return [command] {
        auto made = T::create();
        made->setAccountPassword("7391");
        made->setAccountNumber(command);
        return made;
    };
}

// Unlike the balance family, the account number comes before the password in this request: "rep
// <kRial> 7391".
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

// Each record here is a 13-digit number followed by one digit. The records are joined with no
// separator before their digits are packed in pairs.
std::string packedList(const std::vector<std::string>& records) {
    std::string digits;
    for (const auto& record : records)
        digits += record;
    return *test_bank::packDigitPairs(digits);
}

// "%@" marks a format argument and "[0]" the placeholder for a reply parameter. Keys that are
// missing here, such as "acc.locked", show as the key itself.
const std::map<std::string, std::string> kTexts = {{"ERR_BAD_FORMAT", "BAD"},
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

class AccountServiceDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // The same texts are written as both tables, so the decoded strings do not depend on the
        // language.
        writeTables(kTexts, kTexts);
    }
};

// "[0]" becomes the localised text of the one message parameter; only action code "0" is an issued
// password. The server sends texts only: a data reply does not fit.
TEST_F(AccountServiceDecodingTest, AccountPasswordRepliesReplaceThePlaceholder) {
    // "4417" is not a key and goes into "[0]" as it stands, while "gap.sms" is localised first.
    // Two parameters, or none, leave "[0]" in place. The 503 reply is worded from "http.503", and
    // a data reply decodes to bad format.
    const std::vector<std::pair<BKReply, BKDecoded<BKAccountPasswordReply>>> cases = {
        {ok("gap0gap.done~4417~|"), BKAccountPasswordReply{"Password 4417.", true}},
        {ok("gap0gap.done~gap.sms~|"), BKAccountPasswordReply{"Password sent by SMS.", true}},
        {ok("gap0gap.done~a~b~|"), BKAccountPasswordReply{"Password [0].", true}},
        {ok("gap0gap.done"), BKAccountPasswordReply{"Password [0].", true}},
        {ok("gap1card.blocked~6045551012345670~|"),
         BKAccountPasswordReply{"Card 6045551012345670 blocked", false}},
        {ok("gap1reset.wrongcard"), BKAccountPasswordReply{"Wrong card", false}},
        {reply(503, ""), BKAccountPasswordReply{"Unavailable", false}},
        {ok("gap0|4417|"), BKReplyError::badFormat()},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKGetAccountPasswordService::create()->decode(reply), decoded) << *reply.text;
    }
}

// The first data field is the owner's name, empty or not; a reply without data fields is a text.
TEST_F(AccountServiceDecodingTest, IbanOwnerNameIsTheFirstDataField) {
    // "acn0||" has one empty data field, so the name is empty. "acn0|" opens a field that it never
    // closes, so it does not fit.
    const std::vector<std::pair<BKReply, BKDecoded<BKIBANOwnerName>>> cases = {
        {ok("acn0|Sara Ahmadi|"), BKIBANOwnerName{"Sara Ahmadi", ""}},
        {ok("acn0||"), BKIBANOwnerName{"", ""}},
        {ok("acn1acn.badnumber"), BKReplyError::message("Bad number")},
        {ok("acn0|"), BKReplyError::badFormat()},
        {reply(503, ""), BKReplyError::message("Unavailable")},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKGetIBANNameService::create()->decode(reply), decoded) << *reply.text;
    }
}

// The transfer list's text is its key worded over itself (missing format arguments are empty); a list
// without its default index, or one that does not unpack into whole records, does not fit.
TEST_F(AccountServiceDecodingTest, TransferListDecodesTheAccountList) {
    // In the first case the default index 1 marks the second record, kRial. Its text is "rep.done"
    // used as the argument of its own format, which gives "List rep.done arrived". An unknown key,
    // "acc.locked", is shown as itself.
    const std::vector<std::pair<BKReply, BKDecoded<BKAccountListReply>>> cases = {
        {ok("rep0rep.done|" + packedList({kEuro + "4", kRial + "5"}) + "|1|"),
         BKAccountListReply{"List rep.done arrived",
                            {{kEuro, "p4", "03", false}, {kRial, "j5", "01", true}}}},
        {ok("rep0|" + packedList({}) + "|0|"), BKAccountListReply{"", {}}},
        {ok("rep1acc.locked"), BKReplyError::message("acc.locked")},
        {ok("rep0rep.done|" + packedList({kEuro + "4"}) + "|"), BKReplyError::badFormat()},
        {ok("rep0rep.done|" + packedList({kEuro + "4"}) + "\x05|0|"), BKReplyError::badFormat()},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferAccountService::create()->decode(reply), decoded) << *reply.text;
    }
}

class AccountServiceCommandsTest : public AccountCommandTest {
protected:
    void SetUp() override {
        AccountCommandTest::SetUp();
        writeTables(kTexts, kTexts);
        // Every round-trip test starts from the two kStored rows, kRial being the default.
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
        // requestMessage() is called first, and the body is then kPrefix, the fields, "|" and
        // kVersion.
        EXPECT_EQ(command->requestBody(), std::string(kPrefix) + fields + "|" + kVersion);
    }
}

// The inbox finds every account command by its class name and the last-reply command by its word.
TEST_F(AccountServiceCommandsTest, EveryCommandIsRegisteredByNameAndWord) {
    // Both registrations are needed, because the table mixes account services with the banking
    // commands, such as "pin".
    BKRegisterAccountsServices();
    BKRegisterBankingCommands();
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
        // Each word must find a service whose class name and command word both match, and each
        // class name must also resolve.
        EXPECT_EQ(byWord->className(), className);
        EXPECT_EQ(byWord->commandName(), word);
        ASSERT_NE(BKServiceRegistry::shared().serviceForClassName(className), nullptr) << className;
    }
}

// A fresh reply is one row of the inbox with its command's type, unless the command's replies carry a
// secret or are the client's own bookkeeping.
TEST_F(AccountServiceCommandsTest, FreshRepliesAreArchivedAsTheirCommandsSay) {
    const CommandFactory lif = [] { return BKUpdateAccountInfoService::create(); };
    // Every command gets the same text reply, so whether a row is archived, and with which type,
    // depends only on the command: balance is archived with type 1, bills and totals with type 0,
    // and the password and info replies are not archived.
    const std::vector<std::tuple<CommandFactory, std::string, bool, std::int64_t>> cases = {
        {withPasswordAndCode<BKAccountBalanceService>(), "BKAccountBalanceService", true, 1},
        {withPasswordAndCode<BKAccountBillsService>(), "BKAccountBillsService", true, 0},
        {withPasswordAndCode<BKTotalAccountsBalanceService>(), "BKTotalAccountsBalanceService", true, 0},
        {accountPassword(), "BKGetAccountPasswordService", false, 0},
        {lif, "BKUpdateAccountInfoService", false, 0},
    };
    for (const auto& [make, className, archived, type] : cases) {
        const auto before = messageRows().size();
        answer(make, ScriptedReply::ok("xyz1x.y"));
        const auto rows = messageRows();
        ASSERT_EQ(rows.size(), before + (archived ? 1 : 0)) << className;
        if (archived) {
            EXPECT_EQ(rows.back()->classname(), className);
            EXPECT_EQ(rows.back()->type(), type) << className;
        }
    }
}

// "rep" replaces the rows in one save, default included; a replayed reply and a failed save change nothing.
TEST_F(AccountServiceCommandsTest, TransferListRebuildsTheRowsOnceAndNeverOnReplay) {
    const std::string reply = "rep0rep.done|" + packedList({kEuro + "4", kRial + "5"}) + "|1|";
    recordSaves();
    answer(transferList(), ScriptedReply::ok(reply));
    EXPECT_EQ(lastOutcome(), "transferAccountServiceSeccessWithString: List rep.done arrived");
    EXPECT_EQ(accountRows(), (std::vector<std::string>{kEuro + " p4 03", kRial + " j5 01*"}));
    // A single save is recorded for the whole rebuild, and its count is 4.
    EXPECT_EQ(saves, (std::vector<std::size_t>{4})) << "the whole list in one save";
    EXPECT_EQ(rowsInFile(Message::kEntityName), 1) << "the reply is archived apart, by the store's writer";

    // The stored rows are put back first, so that the replay below could be seen changing them.
    ASSERT_TRUE(BKReplaceAccountRows(context(), {{kRial, "j1", "01", true}, {kDollar, "j2", "01", false}}));
    BKRegisterAccountsServices();
    const auto stored = BKServiceRegistry::shared().serviceForCommandWord("rep");
    recordSaves();
    // A replayed reply sets the parsed message but leaves the rows untouched and records no save.
    stored->replayStoredReply(bytes(reply), 200);
    EXPECT_EQ(stored->parsedMessage(), "List rep.done arrived");
    EXPECT_EQ(accountRows(), kStored);
    EXPECT_TRUE(saves.empty());

    // With writes to accounts refused, the failed save leaves both the context and the file with
    // the two stored rows.
    refuseWrites(Account::kEntityName);
    answer(transferList(), ScriptedReply::ok(reply));
    EXPECT_EQ(accountRows(), kStored);
    EXPECT_EQ(rowsInFile(Account::kEntityName), 2);
    allowWrites(Account::kEntityName);
}

// Only an issued password offers the change of the account password; a delegate that leaves out the
// offer hears the plain message.
TEST_F(AccountServiceCommandsTest, AccountPasswordRepliesChooseTheirMessage) {
    // An issued password reaches the offer callback first, then the plain callback.
    answer(accountPassword(), ScriptedReply::ok("gap0gap.done~4417~|"));
    EXPECT_EQ(lastOutcome(), "getAccountPasswordServiceAndShowAlertSeccessWithString: Password 4417. / "
                             "getAccountPasswordServiceSeccessWithString: Password 4417.")
        << "the offer, then its default body's plain message";
    answer(accountPassword(), ScriptedReply::ok("gap1reset.wrongcard"));
    EXPECT_EQ(lastOutcome(), "getAccountPasswordServiceSeccessWithString: Wrong card");
    answer(accountPassword(), ScriptedReply::ok("gap0|4417|"));
    EXPECT_EQ(lastOutcome(), "getAccountPasswordServiceSeccessWithString: BAD");
    // None of the three replies above was archived.
    EXPECT_TRUE(messageRows().empty()) << "its replies are never archived";

    // This delegate overrides only the plain callback, yet the replayed issued password still
    // reaches it, with the placeholder filled in.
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
        {ScriptedReply::ok("acn0|Sara Ahmadi|"), "getIBANNameServiceSuccessWithString: Sara Ahmadi"},
        {ScriptedReply::ok("acn0||"), "getIBANNameServiceNoOwnerName"},
        {ScriptedReply::ok("acn1acn.badnumber"), "getIBANNameServiceFailWithString: Bad number"},
        {ScriptedReply::ok("acn0|"), "getIBANNameServiceFailWithString: BAD"},
        {ScriptedReply::status(503, ""), "getIBANNameServiceFailWithString: Unavailable"},
    };
    for (const auto& [reply, outcome] : cases) {
        const auto command = answer(ibanName(), reply);
        EXPECT_EQ(lastOutcome(), outcome);
        // Failures leave their text in parsedMessage(); a found name and an empty name leave it
        // empty.
        EXPECT_EQ(command->parsedMessage().empty(), outcome.find("Fail") == std::string::npos);
    }
}

// A reply that does not fit its layout shows "ERR_BAD_FORMAT" and changes nothing: no rows, no lists.
TEST_F(AccountServiceCommandsTest, RepliesThatDoNotFitChangeNothing) {
    // Each reply here lacks a field or carries an extra byte, so each delegate hears "BAD", the
    // text of ERR_BAD_FORMAT.
    const std::vector<std::tuple<CommandFactory, std::string, std::string>> cases = {
        {withPasswordAndCode<BKAccountBalanceService>(), "bal0|" + marked(kRial) + "|+|",
         "accountBalanceServiceSeccessWithString"},
        {withPasswordAndCode<BKAccountBillsService>(), "trn0||" + marked("3456000") + "|",
         "accountBillsServiceSeccessWithString"},
        {transferList(), "rep0rep.done|" + packedList({kEuro + "4"}) + "|",
         "transferAccountServiceSeccessWithString"},
        {transferList(), "rep0rep.done|" + packedList({kEuro + "4"}) + "\x05|0|",
         "transferAccountServiceSeccessWithString"},
    };
    for (const auto& [make, reply, message] : cases) {
        SCOPED_TRACE(reply);
        answer(make, ScriptedReply::ok(reply));
        EXPECT_EQ(lastOutcome(), message + ": BAD");
        EXPECT_EQ(accountRows(), kStored);
        // Besides the rows keeping their values, the context must hold no unsaved change either.
        EXPECT_FALSE(context().hasChanges());
    }
}

} // namespace
} // namespace account_service_commands_test
