#include "testing/bank_server/CommandTable.h"
#include "testing/bank_server/MoneyOrders.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bookings_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kSaraDollar = "0100123458012";
const std::string kSaraCard = "6045551012345670";
const std::string kRezaRial = "0100987654002";
const std::string kRezaDollar = "0100987656014";
const std::string kNavaCard = "9900110000000017";
const std::string kNavaIban = "070900000000001234567890";
const std::string kOtherDebitCard = "9900220000000030";
// The number the card-to-card inquiries give Sara's card.
const std::string kCardToken = "9955000000000001";

class BookingsTest : public BankExchangeTest {
protected:
    BankReply answer(const std::string& request) { return answerRequest(commands, data, request + "|4.0"); }
};

TEST(MoneyOrderWordsTest, EveryMoneyOrderIsACommandOfTheBankAndNoInquiryIsOne) {
    const CommandTable commands = standardCommands();
    for (const std::string_view word : kMoneyOrderWords) {
        const CommandEntry* entry = commands.match(std::string(word) + " 1");
        ASSERT_NE(entry, nullptr) << word;
        EXPECT_EQ(entry->word, word);
        EXPECT_TRUE(isMoneyOrder(word)) << word;
    }
    for (const char* word :
         {"tn1", "ct1", "ct3", "tm1", "tn6", "pg1", "pg4", "sp1", "ps1", "pl1", "tq1", "cq1",
          "cq3", "tq6", "ln1", "il1", "loi", "gil", "bal", "sci", "tmp", "",    "tn"}) {
        EXPECT_FALSE(isMoneyOrder(word)) << word;
    }
}

// Each money order lists the keys its handler refuses it with, each once, and the bank holds the handler
// to them: a refusal under the order's own reply command with any other key (a handler changed without
// its list) is answered as the bank's own fault, status 500 naming the word and the key, which fails
// every test that meets it. A listed key, a booked order, the bank's complaint and an inquiry's refusal
// pass as they are.
TEST(MoneyOrderWordsTest, AMoneyOrderRefusedWithAKeyItsListLacksFailsLoudly) {
    for (const MoneyOrder& order : kMoneyOrders) {
        EXPECT_FALSE(order.refusalKeys.empty()) << order.word;
        const std::set<std::string_view> distinct(order.refusalKeys.begin(), order.refusalKeys.end());
        EXPECT_EQ(distinct.size(), order.refusalKeys.size()) << order.word << " lists a key twice";
    }
    EXPECT_TRUE(refusalKeysOf("tn1").empty());
    struct Case {
        std::string word;
        BankReply reply;
        // The key the reply refuses the order with that its list lacks; nothing when it passes.
        std::optional<std::string> undeclaredKey;
    };
    const std::vector<Case> cases = {
        {"tn2", {200, "tn21tn.balance.insufficient"}, std::nullopt},
        {"tq2", {200, "tq21tn.token.wrong~1~|x|"}, std::nullopt},
        {"wpa", {200, "wpa1wpa.amount"}, std::nullopt},
        {"tn2", {200, "tn20|x|+u1|"}, std::nullopt},
        {"tn2", {200, "rcvmsgincorrect"}, std::nullopt},
        {"tn1", {200, "tn11made.up"}, std::nullopt},
        {"tn2", {200, "tn21bill.paid"}, "bill.paid"},
        {"tq2", {200, "tq21made.up~5~"}, "made.up"},
        {"pg5", {200, "pg51acc.unknown.x|1|"}, "acc.unknown.x"},
        {"wpa", {200, "wpa1"}, ""},
    };
    for (const Case& c : cases) {
        const BankReply held = heldToRefusalKeys(c.word, c.reply);
        if (!c.undeclaredKey) {
            EXPECT_EQ(held, c.reply) << c.word;
            continue;
        }
        EXPECT_EQ(held.status, 500) << c.reply.body;
        EXPECT_NE(held.body.find(c.word + " with \"" + *c.undeclaredKey + "\""), std::string::npos)
            << held.body;
    }
    // The bank answers every request through the check, whatever handler a word has.
    CommandTable commands;
    ASSERT_TRUE(commands.add(
        {"tn2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, [](const CommandContext&) {
             return BankReply{200, "tn21made.up"};
         }}));
    BankData data = loadBankDataFile(TestBank::defaultDataFile()).data;
    EXPECT_EQ(answerRequest(commands, data, kSara + "tn2 1|4.0").status, 500);
}

// Every money order, each on a fresh data set after the inquiries the client sends before it: the
// inquiries book nothing, the order books once under the request's own word (a QR transfer's, not the
// ordinary transfer it runs as), with the account that paid, the card that funded it and the amount that
// left the account, which falls by exactly that.
TEST_F(BookingsTest, EveryMoneyOrderCountsOnceUnderItsOwnWord) {
    struct Case {
        std::vector<std::string> inquiries;
        std::string order;
        Booking booked;
        // What leaves the paying account: the booked amount, but nothing for an ATM ticket (paid out at
        // the ATM) and for another bank's card.
        std::int64_t debited;
    };
    const std::string rialToReza = " j1 " + kRezaRial + " 5000000 ";
    const std::vector<Case> cases = {
        {{}, kSara + "tn0 7391 j1 " + kSaraSavings + " 5000000 -", {"tn0", kSaraRial, "", 5000000}, 5000000},
        {{kSara + "tn1" + rialToReza + "3"},
         kSara + "tn2 7391" + rialToReza + "-",
         {"tn2", kSaraRial, "", 5000000},
         5000000},
        {{kSara + "ct1 j1 " + kNavaCard + " 500"},
         kSara + "ct2 7391 j1 " + kSaraRial + " " + kNavaCard + " 500 -",
         {"ct2", kSaraRial, "", 500},
         500},
        {{kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 500"},
         kSara + "ct4 " + kCardToken + " " + kNavaCard + " 500 84625 382 0506 -",
         {"ct4", kSaraRial, kSaraCard, 500},
         500},
        {{kSara + "tn6 j1 " + kNavaIban + " 500 PAY-7"},
         kSara + "tn5 j1 " + kNavaIban + " 500 PAY-7 482916",
         {"tn5", kSaraRial, "", 500},
         500},
        {{kSara + "pg1 " + kSaraCard + " 7748521019 12000027"},
         kSara + "pg2 " + kSaraCard + " 7748521019 12000027 84625",
         {"pg2", kSaraRial, kSaraCard, 1200000},
         1200000},
        {{kSara + "pg4 j1 3366110015 4500012"},
         kSara + "pg5 " + kSaraRial + " 3366110015 4500012 7391",
         {"pg5", kSaraRial, "", 450000},
         450000},
        {{kSara + "sp1 " + kSaraCard + " 200300400 987654321"},
         kSara + "sp2 " + kSaraCard + " 200300400 987654321 84625",
         {"sp2", kSaraRial, kSaraCard, 1250000},
         1250000},
        {{kSara + "sp1 " + kOtherDebitCard + " 100200300 1234567890"},
         kSara + "sp2 " + kOtherDebitCard + " 100200300 1234567890 55555",
         {"sp2", "", kOtherDebitCard, 250000},
         0},
        {{},
         kSara + "tcc " + kSaraCard + " 50000 84625 09121234567",
         {"tcc", kSaraRial, kSaraCard, 50000},
         50000},
        {{}, kSara + "sca j1 0 1000000 7391", {"sca", kSaraRial, "", 1000000}, 1000000},
        {{}, kSara + "scc " + kSaraCard + " 2 100000 84625", {"scc", kSaraRial, kSaraCard, 100000}, 100000},
        {{kSara + "tm1 j1 +989351110002 5000000"},
         kSara + "tm2 730428" + rialToReza + "+989351110002 - 05",
         {"tm2", kSaraRial, "", 5000000},
         5000000},
        {{kSara + "ps1 j1 " + kRezaRial + " 5000 3"},
         kSara + "ps2 j1 " + kRezaRial + " 5000",
         {"ps2", kSaraRial, "", 5000},
         5000},
        // Five dollars leave the account as 500 cents.
        {{kSara + "pl1 j3 " + kRezaDollar + " 5 3"},
         kSara + "pl2 j3 " + kRezaDollar + " 5",
         {"pl2", kSaraDollar, "", 500},
         500},
        {{kSara + "cq1 j1 " + kNavaCard + " 500 09121110001 -"},
         kSara + "cq2 7391 j1 " + kSaraRial + " " + kNavaCard + " 500 - 09121110001",
         {"cq2", kSaraRial, "", 500},
         500},
        {{kSara + "cq3 " + kSaraCard + " " + kNavaCard + " 500"},
         kSara + "cq4 " + kCardToken + " " + kNavaCard + " 500 84625 382 0506 09121110001 -",
         {"cq4", kSaraRial, kSaraCard, 500},
         500},
        {{kSara + "tq1" + rialToReza + "09121110001 -"},
         kSara + "tq2 7391" + rialToReza + "- 09121110001",
         {"tq2", kSaraRial, "", 5000000},
         5000000},
        {{kSara + "tq6 j1 " + kNavaIban + " 500 - 09121110001"},
         kSara + "tq5 j1 " + kNavaIban + " 500 - 482916 09121110001",
         {"tq5", kSaraRial, "", 500},
         500},
        {{kSara + "ln1 j1 080900000000007711223340 1500000 -"},
         kSara + "lon j1 080900000000007711223340 1500000 - 7391",
         {"lon", kSaraRial, "", 1500000},
         1500000},
        {{kSara + "il1 6600001002005 j1 7391"},
         kSara + "il2 j1 6600001002005 7391 250000 999999999",
         {"il2", kSaraRial, "", 250000},
         250000},
        {{kSara + "gil"}, kSara + "ipo 7391 j1 250000 101 98765", {"ipo", kSaraRial, "", 250000}, 250000},
        {{},
         kSara + "wpa " + kSaraCard + " 84625 50000 09121234567",
         {"wpa", kSaraRial, kSaraCard, 50000},
         0},
    };
    // The line each order that takes money from an account here leaves in that account's statement:
    // its code and the trace its receipt gave (a top-up's receipt gives none, a charge's serial is its).
    struct StatementEntry {
        std::string code;
        std::string trace;
    };
    const std::map<std::string, StatementEntry> entries = {
        {"tn0", {"301", "7001"}},        {"tn2", {"301", "7001"}},        {"ct2", {"301", "7001"}},
        {"ct4", {"301", "7001"}},        {"tn5", {"301", "007001"}},      {"pg2", {"302", "9001"}},
        {"pg5", {"302", "9001"}},        {"sp2", {"303", "6001"}},        {"tcc", {"304", ""}},
        {"sca", {"304", "02000000001"}}, {"scc", {"304", "02000000001"}}, {"tm2", {"301", "7001"}},
        {"ps2", {"301", "7001"}},        {"pl2", {"301", "7001"}},        {"cq2", {"301", "7001"}},
        {"cq4", {"301", "7001"}},        {"tq2", {"301", "7001"}},        {"tq5", {"301", "007001"}},
        {"lon", {"305", "400001"}},      {"il2", {"305", "400001"}},      {"ipo", {"306", "5001"}},
    };
    const BankData start = data;
    std::vector<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        data = start;
        for (const std::string& inquiry : c.inquiries) {
            const BankReply reply = answer(inquiry);
            EXPECT_EQ(reply.body.substr(3, 1), "0") << inquiry << " gave " << reply.body;
        }
        EXPECT_TRUE(data.bookings.empty()) << "an inquiry books nothing";
        const std::int64_t before =
            c.booked.accountNumber.empty() ? 0 : data.findAccount(c.booked.accountNumber)->balance;
        const std::size_t movementsBefore = data.movementsOf(c.booked.accountNumber).size();

        const BankReply reply = answer(c.order);
        EXPECT_EQ(reply.body.substr(0, 4), c.booked.word + "0") << reply.body;
        EXPECT_EQ(data.bookings, std::vector<Booking>{c.booked});
        if (!c.booked.accountNumber.empty()) {
            EXPECT_EQ(data.bookingsOf(c.booked.accountNumber), 1u);
            EXPECT_EQ(data.findAccount(c.booked.accountNumber)->balance, before - c.debited);
        }
        if (!c.booked.cardNumber.empty()) {
            EXPECT_EQ(data.bookingsOf(c.booked.cardNumber), 1u);
        }
        const auto movements = data.movementsOf(c.booked.accountNumber);
        if (c.debited == 0) {
            EXPECT_EQ(movements.size(), movementsBefore) << "nothing left an account here";
        } else {
            ASSERT_EQ(movements.size(), movementsBefore + 1);
            const StatementEntry& entry = entries.at(c.booked.word);
            EXPECT_EQ(*movements.back(), (StatementMovement{c.booked.accountNumber, entry.code, "0521",
                                                            -c.debited, entry.trace}));
        }
        covered.push_back(c.booked.word);
    }
    for (const std::string_view word : kMoneyOrderWords) {
        EXPECT_NE(std::find(covered.begin(), covered.end(), word), covered.end()) << word << " is not tried";
    }
}

// An order that is refused, for its password, its balance or anything else, books nothing; a booked
// order counts for its account and, when a card funded it, for the card as well.
TEST_F(BookingsTest, RefusedOrdersBookNothingAndCardOrdersCountForCardAndAccount) {
    run({
        {kSara + "tn2 7390 j1 " + kRezaRial + " 5000000 -", "tn21acc.wrongpassword"},
        {kSara + "tn0 2846 k2 " + kSaraRial + " 1 -", "tn01tn.balance.insufficient"},
        {kSara + "scc " + kSaraCard + " 2 100000 84626", "scc1reset.wrongcard"},
        {kSara + "ipo 7391 j1 999999999999 101 98765", "ipo1ins.balance.insufficient"},
        {kSara + "wpa " + kSaraCard + " 84625 49999 09121234567", "wpa1wpa.amount"},
    });
    EXPECT_TRUE(data.bookings.empty());
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 125000000);

    EXPECT_EQ(answer(kSara + "tn2 7391 j1 " + kRezaRial + " 5000000 -").body.substr(0, 4), "tn20");
    EXPECT_EQ(answer(kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 500").body.substr(0, 4), "ct30");
    EXPECT_EQ(
        answer(kSara + "ct4 " + kCardToken + " " + kNavaCard + " 500 84625 382 0506 -").body.substr(0, 4),
        "ct40");
    EXPECT_EQ(answer(kSara + "scc " + kSaraCard + " 2 100000 84625").body.substr(0, 4), "scc0");
    EXPECT_EQ(data.bookingsOf(kSaraRial), 3u);
    EXPECT_EQ(data.bookingsOf(kSaraCard), 2u);
    EXPECT_EQ(data.bookingsOf(kRezaRial), 0u) << "a credited account funded nothing";
    EXPECT_EQ(data.bookingsOf(kNavaCard), 0u);
    EXPECT_EQ(data.bookingsOf(""), 0u);
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 125000000 - 5000000 - 500 - 100000);
}

// A transfer booked from Sara's rial account is the newest line of its statement, by account and by
// card, with the amount the receipt gave; the bank keeps the receipt's trace with it.
TEST_F(BookingsTest, ABookedTransferShowsInTheStatementWithItsAmountAndTrace) {
    const std::string dataSetMovements = "101" + m("031250000000") + "+|201" + m("03141250000") + "-|202" +
                                         m("03152000000") + "-|999" + m("0316300000") + "+|";
    const std::string cardDataSetMovements = "t.101" + m("031250000000") + "+|c.201" + m("03141250000") +
                                             "-|c.202" + m("03152000000") + "-|t.999" + m("0316300000") +
                                             "+|";
    run({
        {kSara + "tn2 7391 j1 " + kRezaRial + " 5000000 -",
         "tn20|" + m(kSaraRial + kRezaRial + "14030521" + "7001" + "5000000") + "|+" + m("120000000") + "|"},
        {kSara + "trn 7391 j1", "trn0|" + m("120000000") + "|" + dataSetMovements + "301" + m("05215000000") +
                                    "-|" + m("3456000") + "|+|"},
        {kSara + "cts " + kSaraCard + " 84625", "cts0|" + m("120000000") + "|" + cardDataSetMovements +
                                                    "t.301" + m("05215000000") + "-|" + m("6045") + "|+|"},
    });
    const auto movements = data.movementsOf(kSaraRial);
    ASSERT_FALSE(movements.empty());
    EXPECT_EQ(movements.back()->trace, "7001") << "the trace of the transfer's receipt";
}

} // namespace
} // namespace bookings_test
