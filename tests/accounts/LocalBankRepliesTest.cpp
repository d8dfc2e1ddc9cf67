// The local bank's replies, fed to the client's commands, read as the sentences of its data set: the
// bank packs exactly what the commands unpack.
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/TestBank.h"
#include "tests/accounts/AccountCommandTestSupport.h"

#include <gtest/gtest.h>

namespace local_bank_replies_test {
namespace {

using testing_support::ScriptedReply;

// Replies are produced by the local bank's own command handlers and then fed through the client
// commands, so packing and unpacking are checked against each other.
class LocalBankRepliesTest : public AccountCommandTest {
protected:
    void SetUp() override {
        AccountCommandTest::SetUp();
        // Only English is filled in: the Persian table stays empty and the language is set to
        // English below. "ctb.b.not.rial" names arguments 2 to 4 by position and skips the sign,
        // which the foreign-currency wording already carries.
        const Table english = {{"and", " and "},
                               {"rial", "Rial"},
                               {"bal.rial", "On %@ account%@ held %@%@."},
                               {"ba2.rial", "On %@ account %@ held %@%@, available %@%@."},
                               {"bal.not.rial", "On %@ account%@ held %@."},
                               {"ba2.not.rial", "On %@ account %@ held %@, available %@."},
                               {"ctb.b", "Total %@%@ on %@ at %@."},
                               {"ctb.b.not.rial", "Total %2$@ on %3$@ at %4$@."},
                               {"aci0a", "Customer number %@."},
                               {"trn.success.balance", "Account %@ holds %@."},
                               {"trn.success.balance.not.rial", "Account %@ holds %@."},
                               {"t.403", "Credit"},
                               {"t.446", "Debit"},
                               {"31t201", "Card purchase"},
                               {"gap.done", "Your account password is [0]."},
                               {"reset.wrongcard", "Wrong card."}};
        // "31t101" exists only in the particular-message table, so "Salary" in the bills case
        // shows that descriptions are looked up there as well as in the main table.
        writeTables({}, english, {}, {{"31t101", "Salary"}});
        utility().setLanguage(1);
        auto load = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile());
        // An assert in `SetUp` ends the test before any exchange if the bank's data file does not
        // load.
        ASSERT_TRUE(load.ok()) << load.error;
        data = load.data;
        utility().setMobileNumber("989121110001");
        utility().setCode("Q7m2Kd83");
    }

    // Sends the command and lets the bank's own handler answer it.
    void exchange(const CommandFactory& make) {
        // A separate command from the same factory composes the request, whose body the bank's
        // handler answers. The bank's status and body are then handed to `answer` as a scripted
        // reply for a fresh command.
        auto twin = make();
        twin->requestMessage();
        const auto reply = test_bank::answerRequest(commands, data, twin->requestBody());
        answer(make, ScriptedReply::status(reply.status, reply.body));
    }

    // Password and account code are captured by value, so each call of the factory builds a new,
    // fully set command.
    template <class T> static CommandFactory coded(std::string password, std::string code) {
        return [password, code] {
            auto command = T::create();
            command->setAccountPassword(password);
            command->setAccountNumber(code);
            return command;
        };
    }

    // The bank's command table is built per fixture, next to the data it answers from.
    const test_bank::CommandTable commands = test_bank::standardCommands();
    test_bank::BankData data;
};

TEST_F(LocalBankRepliesTest, SarasAccountsReadAsSentences) {
    const std::string when = "10:30:15 1403/05/21";
    const std::vector<std::pair<CommandFactory, std::string>> cases = {
        {coded<BKAccountBalanceService>("7391", "j1"),
         "accountBalanceServiceSeccessWithString: On " + when + " account 0100123456000 held +125,000,000."},
        {coded<BKAccountBalanceService>("5173", "j3"),
         "accountBalanceServiceSeccessWithString: On " + when +
             " account 0100123458012 held +1,234 United States dollar and 56 Cent, available +1,000 United "
             "States "
             "dollar."},
        {coded<BKAccountBalanceService>("9035", "j5"),
         "accountBalanceServiceSeccessWithString: On " + when +
             " account 0100022346174 held +7 Kuwaiti dinar and 250 Fils."},
        {coded<BKAccountBalanceService>("0000", "j5"),
         "accountBalanceServiceSeccessWithString: acc.wrongpassword"},
        {coded<BKTotalAccountsBalanceService>("7391", "j1"),
         "totalAccountsBalanceServiceSuccessWithString: Total +125000000 on 1403/05/21 at 10:30:15."},
        {coded<BKTotalAccountsBalanceService>("5173", "j3"),
         "totalAccountsBalanceServiceSuccessWithString: Total +1,234 United States dollar and 56 Cent on "
         "1403/05/21 at 10:30:15."},
        {coded<BKGetCustomerIDService>("7391", "j1"),
         "getCustomerIDServiceSuccessWithString: Customer number 100200300."},
        {[] {
             // With the receipt flag set, the outcome carries the amounts, dates and descriptions
             // of the entries, followed by a balance sentence.
             auto command = BKAccountBillsService::create();
             command->setAccountPassword("7391");
             command->setAccountNumber("j1");
             command->setReceipt(true);
             return command;
         },
         "accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption: "
         "[+50,000,000 Rial;-1,250,000 Rial;-2,000,000 Rial;+300,000 Rial;] | [03/12 ;03/14 ;03/15 ;03/16 ;] "
         "| "
         "[Salary;Card purchase;Debit;Credit;] | Account 3456000 holds +125,000,000."},
        {[] {
             // This command takes a card number, card password and account number instead of an
             // account password. Its outcome is two callbacks, one with an alert, both with "[0]"
             // replaced by the password.
             auto command = BKGetAccountPasswordService::create();
             command->setCardNumber("6045551012345670");
             command->setCardPassword("84625");
             command->setAccountNumber("0300123459941");
             return command;
         },
         "getAccountPasswordServiceAndShowAlertSeccessWithString: Your account password is 6602. / "
         "getAccountPasswordServiceSeccessWithString: Your account password is 6602."},
        {[] {
             auto command = BKGetIBANNameService::create();
             command->setAccountNumber("0100987654002");
             return command;
         },
         "getIBANNameServiceSuccessWithString: Reza Karimi"},
        {[] {
             // An account the bank holds no owner name for gives the no-owner callback rather than
             // an empty name.
             auto command = BKGetIBANNameService::create();
             command->setAccountNumber("0100123459005");
             return command;
         },
         "getIBANNameServiceNoOwnerName"},
    };
    for (const auto& [make, outcome] : cases) {
        exchange(make);
        EXPECT_EQ(lastOutcome(), outcome);
    }

    // After the transfer command, the stored rows list the data set's five accounts. The row of
    // the account named in the request ends with an asterisk.
    exchange([] {
        auto command = BKTransferAccountService::create();
        command->setAccountNumber("0100123456000");
        command->setAccountPassword("7391");
        return command;
    });
    EXPECT_EQ(accountRows(),
              (std::vector<std::string>{"0100123456000 j1 01*", "0200001001009 k2 02", "0100123458012 j3 01",
                                        "0300123459941 p4 03", "0100022346174 j5 01"}));
}

} // namespace
} // namespace local_bank_replies_test
