/*
 * Checks that the four account-list commands, new, rmv, def and lif, read one data reply layout
 * and turn it into the stored Account rows. A reply is the command word, a status digit, a message
 * key with its "~"-separated parameters, then a "|"-delimited field of packed 14-digit records and
 * a default index. AccountListWordingTest only calls each command's decode. AccountListTest sends
 * through the scripted network and reads the rows back after successes, server errors, broken
 * layouts, replays and refused store writes, and once against the local bank's data set.
 */
#include "accounts/BKAccountsServices.h"
#include "accounts/BKDeleteAccountService.h"
#include "accounts/BKSetDefaultAccountService.h"
#include "banking/BKAddAccountService.h"
#include "banking/BKBankingCommands.h"
#include "core/BKServiceRegistry.h"
#include "core/commands/BKAccountList.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "core/model/Account.h"
#include "core/model/Setting.h"
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/TestBank.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace account_list_test {
namespace {

using testing_support::ScriptedReply;

using RecordingScreen =
    testing_support::RecordingDelegateOf<BKAddAccountServiceDelegate, BKDeleteAccountServiceDelegate,
                                         BKSetDefaultAccountServiceDelegate,
                                         BKUpdateAccountInfoServiceDelegate>;

// Rows as "number code name" with "*" behind the default, in stored order.
using Rows = std::vector<std::string>;

// A record is one of these 13-digit numbers followed by one code digit. The first two digits are
// the kind the rows keep, "01" for kRial and kDollar and "03" for kEuro. The stored code is that
// kind's letter plus the digit, so kRial with digit 1 becomes "j1" and kEuro with digit 4 becomes
// "p4".
const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";

// The packed list field of records given as 14-digit texts.
std::string packed(const std::vector<std::string>& records) {
    // Concatenates whole records before packing, so two records give a 28-digit string; with 14
    // digits per record the count is always even, which the dereference of the packing result
    // relies on.
    std::string digits;
    for (const auto& record : records)
        digits += record;
    return *test_bank::packDigitPairs(digits);
}

// One table serves both languages, so the expected texts hold whichever language is active.
// "acc.rmv" is the only text with two %@ slots, which lets the rmv cases show whether a second
// parameter is used.
const std::map<std::string, std::string> kTexts = {
    {"acc.new", "Added %@."},         {"acc.rmv", "Removed %@ %@."},    {"acc.def", "Default %@."},
    {"acc.lif", "Accounts updated."}, {"ERR_BAD_FORMAT", "Unreadable"}, {"acc.denied", "Denied"},
    {"ERR_NOT_SAVED", "Not saved"}};

class AccountListWordingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(kTexts, kTexts);
    }
};

// Each command words its data reply its own way over the same list: "new" and "def" over the first
// message parameter, "rmv" also over a second one that is there and not empty, "lif" a fixed text. A
// reply without the parameter its text needs, or with a list that does not fit, is "ERR_BAD_FORMAT".
TEST_F(AccountListWordingTest, EachCommandWordsItsListReply) {
    // One euro record with code digit 4 and default index 0, so it decodes as the euro account
    // marked default, matching `euro` below.
    const std::string list = "|" + packed({kEuro + "4"}) + "|0|";
    const std::vector<BKAccountRecord> euro = {{kEuro, "p4", "03", true}};
    // The expected success value: the worded text together with that one-record list.
    const auto text = [&](const std::string& shown) { return BKDecoded<BKAccountListReply>({shown, euro}); };
    const BKDecoded<BKAccountListReply> bad = BKReplyError::badFormat();
    using Decoder = std::function<BKDecoded<BKAccountListReply>(const BKReply&)>;
    const Decoder add = [](const BKReply& r) { return BKAddAccountService::create()->decode(r); };
    const Decoder remove = [](const BKReply& r) { return BKDeleteAccountService::create()->decode(r); };
    const Decoder makeDefault = [](const BKReply& r) {
        return BKSetDefaultAccountService::create()->decode(r);
    };
    const Decoder lif = [](const BKReply& r) { return BKUpdateAccountInfoService::create()->decode(r); };
    // Read across the cases: rmv with an empty or absent second parameter fills that slot with
    // nothing, giving "Removed a ."; lif ignores whatever key and parameters precede the list,
    // even none; status digit 1 makes the key's text an error message with no list; def without a
    // parameter, a list without its index field, or a stray byte after the packed records all
    // decode as bad format.
    const std::vector<std::tuple<Decoder, std::string, BKDecoded<BKAccountListReply>>> cases = {
        {add, "new0acc.new~a~b~" + list, text("Added a.")},
        {remove, "rmv0acc.rmv~a~b~" + list, text("Removed a b.")},
        {remove, "rmv0acc.rmv~a~~" + list, text("Removed a .")},
        {remove, "rmv0acc.rmv~a~" + list, text("Removed a .")},
        {makeDefault, "def0acc.def~a~b~" + list, text("Default a.")},
        {lif, "lif0whatever~z~" + list, text("Accounts updated.")},
        {lif, "lif0x" + list, text("Accounts updated.")},
        {makeDefault, "def1acc.denied", BKReplyError::message("Denied")},
        {makeDefault, "def0acc.def" + list, bad},
        {makeDefault, "def0acc.def~a~|" + packed({kEuro + "4"}) + "|", bad},
        {lif, "lif0x|" + packed({kEuro + "4"}) + "\x05|0|", bad},
    };
    for (const auto& [decode, reply, decoded] : cases) {
        EXPECT_EQ(decode(ok(reply)), decoded) << reply;
    }
}

class AccountListTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kTexts);
    }

    // Reads every Account row with no predicate or sort, so rows come in stored order; the name
    // column holds the kind code.
    Rows rows() {
        Rows result;
        platform::FetchRequest request{Account::kEntityName, std::nullopt, {}, 0};
        for (const auto& object : context().executeFetchRequest(request, nullptr)) {
            const auto row = std::dynamic_pointer_cast<Account>(object);
            result.push_back(row->accountnumber() + " " + row->accountcode() + " " + row->name() +
                             (row->defaultaccount() ? "*" : ""));
        }
        return result;
    }

    // Stores the three-account list with the dollar account as the default.
    void storeThreeAccounts() {
        // Seeds the store through a real lif exchange, so each test starts from rows the decoder
        // produced; index "1" makes the dollar account the default. ASSERT_EQ in a void helper
        // only leaves the helper, and the calling test carries on.
        const auto lif = BKUpdateAccountInfoService::create();
        sendAndAnswer(
            *lif, ScriptedReply::ok("lif0x|" + packed({kRial + "1", kDollar + "2", kEuro + "3"}) + "|1|"));
        ASSERT_EQ(rows(), kThree);
    }

    const Rows kThree = {kRial + " j1 01", kDollar + " j2 01*", kEuro + " p3 03"};
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
};

// Only leading decimal digits count: "1x0" reads as 1, and "x7" has no leading digit and reads as
// 0, the first record. With two records, any index of 2 or more marks no default.
TEST(AccountListDecodingTest, ReadsRecordsAndTheDefaultIndex) {
    struct Case {
        std::string index;
        std::vector<bool> defaults;
    };
    const std::vector<Case> cases = {{"1", {false, true}},
                                     {"5", {false, false}},
                                     {"x7", {true, false}},
                                     {"0", {true, false}},
                                     {"1x0", {false, true}},
                                     // Leading zeros never count, however many there are.
                                     {"0000000001", {false, true}},
                                     {"0000000000", {true, false}},
                                     {"000000000000000000000000000001", {false, true}},
                                     // Past any record, also where the value does not fit a machine word
                                     // (2^64 + 1 would wrap to 1).
                                     {"1000000000", {false, false}},
                                     {"18446744073709551617", {false, false}},
                                     {"99999999999999999999", {false, false}}};
    for (const auto& c : cases) {
        BKReplyParts parts;
        // The second record has a kind with no code letter: "04000000000007" splits into number
        // "0400000000000", kind "04" and code "7" alone.
        parts.dataFields = {packed({kRial + "1", "04000000000007"}), c.index};
        const auto records = BKDecodeAccountList(parts);
        ASSERT_TRUE(records) << c.index;
        EXPECT_EQ(*records, (std::vector<BKAccountRecord>{{kRial, "j1", "01", c.defaults[0]},
                                                          {"0400000000000", "7", "04", c.defaults[1]}}))
            << c.index;
    }
    // A stray trailing byte or a missing index field fails the whole decode instead of yielding
    // the readable records.
    BKReplyParts partial;
    partial.dataFields = {packed({kRial + "1"}) + "\x05", "0"};
    EXPECT_FALSE(BKDecodeAccountList(partial)) << "a partial record";
    partial.dataFields = {packed({kRial + "1"})};
    EXPECT_FALSE(BKDecodeAccountList(partial)) << "no default index";
    // Kind "02" has code letter "k", as the bank's "0200001001009 k2 02" row below shows.
    EXPECT_EQ(accountTypeLetter("02"), "k");
}

TEST_F(AccountListTest, EachCommandRebuildsTheRowsAndWordsItsText) {
    storeThreeAccounts();
    // All three replies carry this list, euro first with index 0, so each command must leave euro
    // p4 as default and then rial j5, whatever the stored rows were.
    const std::string list = "|" + packed({kEuro + "4", kRial + "5"}) + "|0|";
    struct Case {
        std::shared_ptr<BKService> command;
        std::string request;
        std::string reply;
        std::string event;
    };
    auto add = BKAddAccountService::create();
    add->setAccountNumber(kEuro);
    add->setAccountPassoword("6602");
    auto remove = BKDeleteAccountService::create();
    remove->setAccountNumber(kDollar);
    auto makeDefault = BKSetDefaultAccountService::create();
    makeDefault->setAccountNumber(kEuro);
    const std::vector<Case> cases = {
        {add, "new " + kEuro + " 6602", "new0acc.new~" + kEuro + "~" + list,
         "addAccountServiceSeccessWithString: Added " + kEuro + "."},
        {remove, "rmv " + kDollar, "rmv0acc.rmv~" + kDollar + "~~" + list,
         "deleteAccountServiceSeccessWithString: Removed " + kDollar + " ."},
        {makeDefault, "def " + kEuro, "def0acc.def~" + kEuro + "~" + list,
         "setDefaultAccountServiceSeccessWithString: Default " + kEuro + "."},
    };
    for (const auto& c : cases) {
        // Each case starts again from the three stored rows; each command object was built before
        // the loop and is sent once.
        storeThreeAccounts();
        screen->events.clear();
        c.command->setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // expect() pairs this exact body (kPrefix, the command text, "|", kVersion) with the
        // scripted reply.
        network->expect(std::string(kPrefix) + c.request + "|" + kVersion, ScriptedReply::ok(c.reply));
        ASSERT_EQ(c.command->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        // The screen hears "start" and then exactly one success message, whose text carries the
        // reply's parameters.
        EXPECT_EQ(screen->events, (std::vector<std::string>{"start", c.event}));
        EXPECT_EQ(rows(), (Rows{kEuro + " p4 03*", kRial + " j5 01"})) << c.request;
    }

    const auto rmvBoth = BKDeleteAccountService::create();
    // A stored rmv reply with both parameters and an empty list words "Removed a b.", using the
    // second slot that the live case above leaves empty.
    rmvBoth->replayStoredReply(bytes("rmv0acc.rmv~a~b~|" + packed({}) + "|0|"), 200);
    EXPECT_EQ(rmvBoth->parsedMessage(), "Removed a b.");
}

TEST_F(AccountListTest, LifTextIsFixedItsRepliesAreNotArchivedAndAnEmptyListEmptiesTheRows) {
    storeThreeAccounts();
    const auto lif = BKUpdateAccountInfoService::create();
    lif->setDelegate(screen);
    // The key and parameters are ignored and the list field is empty, so every stored row goes;
    // messageRows staying empty shows that lif replies are not archived.
    sendAndAnswer(*lif, ScriptedReply::ok("lif0whatever~z~||0|"));
    EXPECT_EQ(screen->events, (std::vector<std::string>{
                                  "start", "updateAccountInfoServiceSeccessWithString: Accounts updated."}));
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(messageRows().empty());
}

TEST_F(AccountListTest, ErrorsBadLayoutsAndReplaysLeaveTheRowsAlone) {
    storeThreeAccounts();
    // Each defective def reply still reaches the success delegate method, with the server's text
    // or "Unreadable", and none of them touches the stored rows.
    const std::vector<std::string> replies = {
        "def1acc.denied",                                                  // the server's error text
        "def0acc.def~" + kEuro + "~|" + packed({kEuro + "4"}) + "|",       // no default index
        "def0acc.def~" + kEuro + "~|" + packed({kEuro + "4"}) + "\x05|0|", // a partial record
        "def0acc.def|" + packed({kEuro + "4"}) + "|0|",                    // no message parameter
    };
    const std::vector<std::string> texts = {"setDefaultAccountServiceSeccessWithString: Denied",
                                            "setDefaultAccountServiceSeccessWithString: Unreadable",
                                            "setDefaultAccountServiceSeccessWithString: Unreadable",
                                            "setDefaultAccountServiceSeccessWithString: Unreadable"};
    for (std::size_t i = 0; i < replies.size(); ++i) {
        screen->events.clear();
        const auto def = BKSetDefaultAccountService::create();
        def->setAccountNumber(kEuro);
        def->setDelegate(screen);
        network->expect(std::string(kPrefix) + "def " + kEuro + "|" + kVersion,
                        ScriptedReply::ok(replies[i]));
        ASSERT_EQ(def->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        EXPECT_EQ(screen->events, (std::vector<std::string>{"start", texts[i]})) << replies[i];
        EXPECT_EQ(rows(), kThree) << replies[i];
    }

    // With both command sets registered, the registry returns a BKAddAccountService by class name.
    // Replaying a stored new reply through it words the text but writes no row, so only live
    // replies rebuild the list.
    BKRegisterAccountsServices();
    BKRegisterBankingCommands();
    const auto stored = BKServiceRegistry::shared().serviceForClassName("BKAddAccountService");
    ASSERT_NE(stored, nullptr);
    countRowsWritten();
    stored->replayStoredReply(bytes("new0acc.new~" + kEuro + "~||0|"), 200);
    EXPECT_EQ(stored->parsedMessage(), "Added " + kEuro + ".");
    EXPECT_EQ(rows(), kThree);
    EXPECT_EQ(rowsWritten, 0);
}

// A list that cannot be saved is reported as a failure and takes nothing else down with it: a
// settings change left pending because its own save failed stays pending, is stored ahead of a list
// that the store refuses, and is never rolled back with the list.
TEST_F(AccountListTest, AFailedListSaveIsAFailureAndKeepsWhatOthersLeftPending) {
    storeThreeAccounts();
    const Rows newList = {kEuro + " p4 03*", kRial + " j5 01"};
    // Sends lif with a list of euro then rial, index 0, and returns the last message the screen
    // heard, or an empty string if none.
    const auto refresh = [&] {
        screen->events.clear();
        const auto lif = BKUpdateAccountInfoService::create();
        lif->setDelegate(screen);
        sendAndAnswer(*lif, ScriptedReply::ok("lif0x|" + packed({kEuro + "4", kRial + "5"}) + "|0|"));
        return screen->events.empty() ? std::string() : screen->events.back();
    };
    const std::string failed = "updateAccountInfoServiceSeccessWithString: Not saved";
    // Reads through the context, so a font size that is still pending already shows; -1 means no
    // settings row.
    const auto storedFontSize = [&] {
        platform::Error error;
        const auto found = context().executeFetchRequest({Setting::kEntityName, {}, {}, 0}, &error);
        const auto row = found.empty() ? nullptr : std::dynamic_pointer_cast<Setting>(found.front());
        return row ? row->fontsize() : -1;
    };

    // Only UPDATEs of the settings row are refused, and the font size changes after that, so it is
    // pending when the list is saved.
    refuseWrites(Setting::kEntityName, "UPDATE");
    utility().setFontSize(21);
    ASSERT_TRUE(context().hasChanges());
    EXPECT_EQ(refresh(), failed) << "the settings row cannot be written";
    EXPECT_EQ(rows(), kThree);
    EXPECT_EQ(storedFontSize(), 21);
    EXPECT_TRUE(context().hasChanges()) << "the new font size is still pending";

    allowWrites(Setting::kEntityName, "UPDATE");
    refuseWrites(Account::kEntityName);
    EXPECT_EQ(refresh(), failed) << "the list cannot be written";
    EXPECT_EQ(rows(), kThree);
    // rowsInFile reads the file itself, so 3 shows that the old list survived on disk, not only in
    // the context.
    EXPECT_EQ(rowsInFile(Account::kEntityName), 3);
    EXPECT_EQ(storedFontSize(), 21);
    EXPECT_FALSE(context().hasChanges()) << "the font size was saved before the list";

    allowWrites(Account::kEntityName);
    EXPECT_EQ(refresh(), "updateAccountInfoServiceSeccessWithString: Accounts updated.");
    // relaunch reads from the file, so the new list and the font size must both have been written.
    relaunch();
    EXPECT_EQ(rows(), newList);
    EXPECT_EQ(utility().FontSize(), 21);
}

TEST_F(AccountListTest, AFailedSaveKeepsThePreviousListWhole) {
    storeThreeAccounts();
    // A refused list save leaves the three old rows in the context and on disk, with nothing left
    // pending.
    refuseWrites(Account::kEntityName);
    const auto lif = BKUpdateAccountInfoService::create();
    sendAndAnswer(*lif, ScriptedReply::ok("lif0x|" + packed({kEuro + "4", kRial + "5"}) + "|0|"));
    EXPECT_EQ(rows(), kThree);
    EXPECT_EQ(rowsInFile(Account::kEntityName), 3);
    EXPECT_FALSE(context().hasChanges());
    allowWrites(Account::kEntityName);
}

// The bank's replies, fed to the client's commands, give the rows of the bank's data set.
TEST_F(AccountListTest, TheLocalBankAnswersInTheLayoutTheClientReads) {
    // Loads the bank's default data file and its standard command handlers; the mobile number and
    // code set below make the client's request bodies start with the same prefix the bank is asked
    // about.
    auto load = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile());
    ASSERT_TRUE(load.ok()) << load.error;
    const auto commands = test_bank::standardCommands();
    utility().setMobileNumber("989121110001");
    utility().setCode("Q7m2Kd83");
    const std::string prefix = "mobile=989121110001&user=Q7m2Kd83&msg=";
    // Works out the bank's answer to the exact body first, scripts it on the network with the
    // bank's status, then lets the client send and runs the loop until idle.
    auto exchange = [&](BKService& command, const std::string& message) {
        const std::string body = prefix + message + "|" + kVersion;
        const auto reply = test_bank::answerRequest(commands, load.data, body);
        network->expect(body, ScriptedReply::status(reply.status, reply.body));
        ASSERT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
    };
    // In these replies each record's code digit is its place in the list, 1 to 5, and the rial
    // account is the default.
    const Rows all = {kRial + " j1 01*", "0200001001009 k2 02", kDollar + " j3 01", kEuro + " p4 03",
                      "0100022346174 j5 01"};

    const auto lif = BKUpdateAccountInfoService::create();
    exchange(*lif, "lif");
    EXPECT_EQ(rows(), all);

    const auto add = BKAddAccountService::create();
    add->setAccountNumber(kDollar);
    add->setAccountPassoword("5173");
    // Adding an account that is already listed returns the same five records, so the rows stay as
    // they were while the text still names the account.
    exchange(*add, "new " + kDollar + " 5173");
    EXPECT_EQ(add->parsedMessage(), "Added " + kDollar + ".");
    EXPECT_EQ(rows(), all);

    const auto def = BKSetDefaultAccountService::create();
    def->setAccountNumber(kEuro);
    exchange(*def, "def " + kEuro);
    // def moves the euro account to the front as the default and renumbers every code digit by its
    // new place.
    EXPECT_EQ(rows(), (Rows{kEuro + " p1 03*", kRial + " j2 01", "0200001001009 k3 02", kDollar + " j4 01",
                            "0100022346174 j5 01"}));

    const auto rmv = BKDeleteAccountService::create();
    rmv->setAccountNumber(kRial);
    exchange(*rmv, "rmv " + kRial);
    // The bank's rmv reply has no second parameter, hence the space before the full stop; the four
    // remaining rows are renumbered 1 to 4.
    EXPECT_EQ(rmv->parsedMessage(), "Removed " + kRial + " .");
    EXPECT_EQ(rows(),
              (Rows{kEuro + " p1 03*", "0200001001009 k2 02", kDollar + " j3 01", "0100022346174 j4 01"}));
}

} // namespace
} // namespace account_list_test
