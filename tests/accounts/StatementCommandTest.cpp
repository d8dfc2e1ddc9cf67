#include "tests/accounts/AccountCommandTestSupport.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace statement_command_test {
namespace {

using testing_support::ScriptedReply;

// The statement's account text: characters 4 and 5 are its currency.
const std::string kRialAccount = "3456000";
const std::string kDollarAccount = "3458012";

const std::map<std::string, std::string> kCommon = {
    {"trn.success.balance", "Account %@: %@"},
    {"trn.success.balance.not.rial", "Account %@ (foreign): %@"},
    {"ERR_BAD_FORMAT", "BAD"}};

// The main tables of both languages, then the bank's own tables, which win over the main ones (their
// text may itself be a key of the main table).
std::map<std::string, std::string> english() {
    auto en = kCommon;
    en.insert({{"and", " and "},
               {"rial", "Rial"},
               {"t.403", "Credit"},
               {"t.446", "Debit"},
               {"31t101", "Main-table salary"},
               {"31t201", "Card purchase"},
               {"trn.in", "Transfer in"}});
    return en;
}
std::map<std::string, std::string> persian() {
    auto fa = kCommon;
    fa.insert({{"and", " و "}, {"rial", "ریال"}, {"t.403", "واریز"}, {"t.446", "برداشت"}});
    return fa;
}
const std::map<std::string, std::string> kParticularFa = {{"31t101", "حقوق"}};
const std::map<std::string, std::string> kParticularEn = {{"31t101", "Salary"}, {"31t102", "trn.in"}};

// A movement record: its code, the packed day and amount, then its sign.
std::string movement(const std::string& code, const std::string& digits, const std::string& sign) {
    return code + *test_bank::packMarkedDigitPairs(digits) + sign;
}

class StatementDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(persian(), english(), kParticularFa, kParticularEn);
    }
};

// Each movement gives a day "MM/DD " (blank included), an amount worded in the account's currency with its
// own sign, and a description: the bank's table, else the main table, else the generic credit or debit.
// The text shows the description looked up once more.
TEST_F(StatementDecodingTest, AStatementDecodesIntoHeaderListsAndText) {
    const std::string rial = "trn0|" + marked("125000000") + "|" + movement("101", "031250000000", "+") +
                             "|" + movement("201", "03141250000", "-") + "|" +
                             movement("999", "0316300000", "+") + "|" + movement("998", "031712", "") + "|" +
                             movement("102", "03185", "+") + "|" + marked(kRialAccount) + "|+|";
    const std::vector<std::string> days = {"03/12 ", "03/14 ", "03/16 ", "03/17 ", "03/18 "};
    struct Case {
        int language;
        std::string reply;
        BKDecoded<BKStatement> decoded;
    };
    const std::vector<Case> cases = {
        {kEnglish, rial,
         BKStatement{"Account 3456000: +125,000,000",
                     {"+50,000,000 Rial", "-1,250,000 Rial", "+300,000 Rial", "12 Rial", "+5 Rial"},
                     days,
                     {"Salary", "Card purchase", "Credit", "Debit", "trn.in"},
                     "Account 3456000: +125,000,000\n"
                     "\n03/12 Salary \n+50,000,000 Rial"
                     "\n03/14 Card purchase \n-1,250,000 Rial"
                     "\n03/16 Credit \n+300,000 Rial"
                     "\n03/17 Debit \n12 Rial"
                     "\n03/18 Transfer in \n+5 Rial"}},
        {kPersian, rial,
         BKStatement{"Account 3456000: 125,000,000+",
                     {"50,000,000+ ریال", "1,250,000- ریال", "300,000+ ریال", "12 ریال", "5+ ریال"},
                     days,
                     {"حقوق", "برداشت", "واریز", "برداشت", "واریز"},
                     "Account 3456000: 125,000,000+\n"
                     "\n03/12 حقوق \n50,000,000+ ریال"
                     "\n03/14 برداشت \n1,250,000- ریال"
                     "\n03/16 واریز \n300,000+ ریال"
                     "\n03/17 برداشت \n12 ریال"
                     "\n03/18 واریز \n5+ ریال"}},
        // A foreign account without a balance sign: the last field is still the account.
        {kEnglish,
         "trn0|" + marked("123456") + "|" + movement("998", "03112544", "-") + "|" + marked(kDollarAccount) +
             "|",
         BKStatement{"Account 3458012 (foreign): 1,234 United States dollar and 56 Cent",
                     {"-25 United States dollar and 44 Cent"},
                     {"03/11 "},
                     {"Debit"},
                     "Account 3458012 (foreign): 1,234 United States dollar and 56 Cent\n"
                     "\n03/11 Debit \n-25 United States dollar and 44 Cent"}},
        // Without movements: empty lists under the header.
        {kEnglish, "trn0|" + marked("0") + "|" + marked(kRialAccount) + "|",
         BKStatement{"Account 3456000: 0", {}, {}, {}, "Account 3456000: 0\n"}},
        {kEnglish, "trn1acc.locked", BKReplyError::message("acc.locked")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(BKAccountBillsService::create()->decode(ok(c.reply)), c.decoded);
    }
}

// No balance or no account field, a balance without digits, an account of fewer than 6 digits, a
// movement without its code or its four date digits.
TEST_F(StatementDecodingTest, StatementsShorterThanTheirLayoutAreBadFormat) {
    const std::string account = marked(kRialAccount);
    for (const std::string& reply : {
             "trn0|" + marked("5") + "|+|",
             "trn0|" + marked("5") + "|" + marked("34560") + "|",
             "trn0||" + account + "|",
             "trn0|" + marked("5") + "|10|" + account + "|",
             "trn0|" + marked("5") + "|101" + marked("031") + "-|" + account + "|",
         }) {
        EXPECT_EQ(BKAccountBillsService::create()->decode(ok(reply)),
                  BKDecoded<BKStatement>(BKReplyError::badFormat()))
            << reply;
    }
}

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
        writeTables(persian(), english(), kParticularFa, kParticularEn);
        utility().setLanguage(1);
    }
};

// A statement reaches the receipt message when one was asked for; a command not asked for a receipt
// tells nobody and keeps the whole statement as text, which is also what a stored reply reads as. Either
// way the command shows the statement's lists; a statement that does not fit leaves them empty and
// reaches the text message.
TEST_F(StatementCommandTest, StatementsReachTheReceiptOrStayText) {
    const std::string one =
        "trn0|" + marked("70") + "|" + movement("201", "0314700", "-") + "|" + marked(kRialAccount) + "|-|";
    const std::string text = "Account 3456000: -70\n\n03/14 Card purchase \n-700 Rial";

    auto command = answer(statement(true), ScriptedReply::ok(one));
    EXPECT_EQ(lastOutcome(),
              "accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption: "
              "[-700 Rial;] | [03/14 ;] | [Card purchase;] | Account 3456000: -70");
    EXPECT_EQ(command->parsedMessage(), text);

    const auto textOnly = answer(statement(false), ScriptedReply::ok(one));
    EXPECT_EQ(textOnly->parsedMessage(), text);
    EXPECT_EQ(lastOutcome(), "nothing") << "the statement reaches no message without a receipt";

    const auto replay = BKAccountBillsService::create();
    replay->replayStoredReply(bytes(one), 200);
    EXPECT_EQ(replay->parsedMessage(), text);
    EXPECT_EQ(replay->amountsArray(), std::vector<std::string>{"-700 Rial"});
    EXPECT_EQ(replay->timesArray(), std::vector<std::string>{"03/14 "});
    EXPECT_EQ(replay->descriptionsArray(), std::vector<std::string>{"Card purchase"});
    EXPECT_EQ(replay->hearderOfReceipt(), "Account 3456000: -70");

    const auto bad = std::dynamic_pointer_cast<BKAccountBillsService>(
        answer(statement(true), ScriptedReply::ok("trn0||" + marked(kRialAccount) + "|")));
    EXPECT_EQ(lastOutcome(), "accountBillsServiceSeccessWithString: BAD");
    EXPECT_TRUE(bad->amountsArray().empty() && bad->hearderOfReceipt().empty());
}

} // namespace
} // namespace statement_command_test
