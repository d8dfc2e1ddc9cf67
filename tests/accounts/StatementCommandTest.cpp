#include "tests/accounts/AccountCommandTestSupport.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedReply;

constexpr int kPersian = 0;
constexpr int kEnglish = 1;

// The statement's account text: characters 4 and 5 are its currency.
const std::string kRialAccount = "3456000";
const std::string kDollarAccount = "3458012";

CommandFactory statement(bool receipt) {
    return [receipt] {
        auto command = BKAccountBillsService::create();
        command->setAccountPassword("7391");
        command->setAccountNumber("j1");
        command->setReceipt(receipt);
        return command;
    };
}

class StatementCommandTest : public AccountCommandTest {
protected:
    void SetUp() override {
        AccountCommandTest::SetUp();
        const Table common = {{"trn.success.balance", "Account %@: %@"},
                              {"trn.success.balance.not.rial", "Account %@ (foreign): %@"},
                              {"ERR_BAD_FORMAT", "BAD"}};
        Table en = common;
        en.insert({{"and", " and "},
                   {"rial", "Rial"},
                   {"t.403", "Credit"},
                   {"t.446", "Debit"},
                   {"31t101", "Main-table salary"},
                   {"31t201", "Card purchase"},
                   {"trn.in", "Transfer in"}});
        Table fa = common;
        fa.insert({{"and", " و "}, {"rial", "ریال"}, {"t.403", "واریز"}, {"t.446", "برداشت"}});
        // The bank's own table wins over the main one; its text may itself be a key of the main table.
        writeTables(fa, en, {{"31t101", "حقوق"}}, {{"31t101", "Salary"}, {"31t102", "trn.in"}});
    }

    // A movement record: its code, the packed day and amount, then its sign.
    static std::string movement(const std::string& code, const std::string& digits, const std::string& sign) {
        return code + marked(digits) + sign;
    }
};

// Each movement gives a day "MM/DD " (blank included), an amount worded in the account's currency with its
// own sign, and a description: the bank's table, else the main table, else the generic credit or debit.
TEST_F(StatementCommandTest, AStatementDecodesIntoHeaderListsAndText) {
    const std::string rialReply = "trn0|" + marked("125000000") + "|" + movement("101", "031250000000", "+") +
                                  "|" + movement("201", "03141250000", "-") + "|" +
                                  movement("999", "0316300000", "+") + "|" + movement("998", "031712", "") +
                                  "|" + movement("102", "03185", "+") + "|" + marked(kRialAccount) + "|+|";
    utility().setLanguage(kEnglish);
    auto command = answer(statement(true), ScriptedReply::ok(rialReply));
    EXPECT_EQ(lastOutcome(), "receipt: Account 3456000: +125,000,000"
                             " [03/12 |Salary|+50,000,000 Rial]"
                             " [03/14 |Card purchase|-1,250,000 Rial]"
                             " [03/16 |Credit|+300,000 Rial]"
                             " [03/17 |Debit|12 Rial]"
                             " [03/18 |trn.in|+5 Rial]");
    EXPECT_EQ(command->parsedMessage(), "Account 3456000: +125,000,000\n"
                                        "\n03/12 Salary \n+50,000,000 Rial"
                                        "\n03/14 Card purchase \n-1,250,000 Rial"
                                        "\n03/16 Credit \n+300,000 Rial"
                                        "\n03/17 Debit \n12 Rial"
                                        "\n03/18 Transfer in \n+5 Rial");

    utility().setLanguage(kPersian);
    answer(statement(true), ScriptedReply::ok(rialReply));
    EXPECT_EQ(lastOutcome(), "receipt: Account 3456000: 125,000,000+"
                             " [03/12 |حقوق|50,000,000+ ریال]"
                             " [03/14 |برداشت|1,250,000- ریال]"
                             " [03/16 |واریز|300,000+ ریال]"
                             " [03/17 |برداشت|12 ریال]"
                             " [03/18 |واریز|5+ ریال]");

    // A foreign account without a balance sign: the last field is still the account.
    utility().setLanguage(kEnglish);
    answer(statement(true),
           ScriptedReply::ok("trn0|" + marked("123456") + "|" + movement("998", "03112544", "-") + "|" +
                             marked(kDollarAccount) + "|"));
    EXPECT_EQ(lastOutcome(), "receipt: Account 3458012 (foreign): 1,234 United States dollar and 56 Cent"
                             " [03/11 |Debit|-25 United States dollar and 44 Cent]");
}

// Without movements the receipt gets empty lists under the header; a command not asked for a receipt
// tells nobody and keeps the whole statement as text, which is also what a stored reply reads as.
TEST_F(StatementCommandTest, EmptyStatementsTextStatementsAndReplays) {
    utility().setLanguage(kEnglish);
    const std::string bare = "trn0|" + marked("0") + "|" + marked(kRialAccount) + "|";
    auto command = answer(statement(true), ScriptedReply::ok(bare));
    EXPECT_EQ(lastOutcome(), "receipt: Account 3456000: 0");
    EXPECT_EQ(command->parsedMessage(), "Account 3456000: 0\n");

    const std::string one =
        "trn0|" + marked("70") + "|" + movement("201", "0314700", "-") + "|" + marked(kRialAccount) + "|-|";
    const auto textOnly = answer(statement(false), ScriptedReply::ok(one));
    const std::string text = "Account 3456000: -70\n\n03/14 Card purchase \n-700 Rial";
    EXPECT_EQ(textOnly->parsedMessage(), text);
    EXPECT_EQ(lastOutcome(), "start") << "the statement reaches no message without a receipt";

    const auto replay = BKAccountBillsService::create();
    replay->replayStoredReply(bytes(one), 200);
    EXPECT_EQ(replay->parsedMessage(), text);
    EXPECT_EQ(replay->amountsArray(), std::vector<std::string>{"-700 Rial"});
}

} // namespace
