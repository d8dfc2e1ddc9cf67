#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace card_handlers_test {
namespace {

using namespace bank_exchange;

// Sara's cards: on her rial current account (kind 2, PIN 4821; a second one there, PIN 5093, that only
// "bc1" lists) and on her empty savings account (kind 3, PIN 7350); Reza's on his overdrawn account
// (kind 4).
const std::string kSaraCurrent = "6045551012345670 84625";
const std::string kSaraSavings = "6045552098765435 19374";
const std::string kRezaCard = "6045553011122233 55021";
const std::string kStamp = "14030521"
                           "103015";

class CardHandlersTest : public BankExchangeTest {};

// Two, three or four fields by the card's kind; a sign on every amount but in four fields.
TEST_F(CardHandlersTest, BalancesHaveTheFieldsOfTheCardsKind) {
    run({
        {kSara + "blc " + kSaraCurrent,
         "blc0|" + m("5670" + kStamp + "604555") + "|+" + m("125000000") + "|"},
        {kSara + "blc " + kSaraSavings,
         "blc0|" + m("5435" + kStamp + "604555") + "|+" + m("0") + "|+" + m("0") + "|"},
        {kReza + "blc " + kRezaCard,
         "blc0|" + m("2233" + kStamp) + "|" + m("2500000") + "|" + m("2500000") + "|" + m("0") + "|"},
        {kSara + "blc 6045551012345670 84626", "blc1reset.wrongcard"},
        {kReza + "blc " + kSaraCurrent, "blc1reset.wrongcard"},
        {kSara + "blc 6045551012345670", "rcvmsgincorrect"},
    });
}

// Card movements (codes 2xx) go as "c." records, the others as "t."; an empty account has no balance
// and no sign.
TEST_F(CardHandlersTest, StatementsListTheAccountsMovementsAsSignedRecords) {
    run({
        {kSara + "cts " + kSaraCurrent, "cts0|" + m("125000000") + "|t.101" + m("031250000000") + "+|c.201" +
                                            m("03141250000") + "-|c.202" + m("03152000000") + "-|t.999" +
                                            m("0316300000") + "+|" + m("6045") + "|+|"},
        {kSara + "cts " + kSaraSavings, "cts0|-|" + m("6045") + "|"},
        {kReza + "cts " + kRezaCard, "cts0|" + m("2500000") + "|c.201" + m("03053000000") + "-|t.101" +
                                         m("0306500000") + "+|" + m("6045") + "|-|"},
        {kSara + "cts 6045552098765435 84625", "cts1reset.wrongcard"},
    });
}

TEST_F(CardHandlersTest, RelatedAccountsAreTheCardsAccount) {
    run({
        {kSara + "cal " + kSaraCurrent, "cal0|" + m("5670") + "|" + m("0100123456000") + "|"},
        {kReza + "cal " + kRezaCard, "cal0|" + m("2233") + "|" + m("0100987654002") + "|"},
        {kReza + "cal 6045553011122233 1946", "cal1reset.wrongcard"},
    });
}

// A ticket for an amount in steps of 50000; its code ends in the card's and the mobile number's last
// four digits.
TEST_F(CardHandlersTest, TicketsAreIssuedForWholeStepsOfTheAmount) {
    const std::string ticket =
        "|" + m("6045551012345670") + "|" + m("60455556704567") + "|" + m("14030601") + "|";
    run({
        {kSara + "wpa " + kSaraCurrent + " 50000 09121234567",
         "wpa0wpa.done" + ticket + m("50000") + "|" + kStamp.substr(0, 8) + " " + kStamp.substr(8) + "|"},
        {kSara + "wpa " + kSaraCurrent + " 49999 09121234567", "wpa1wpa.amount"},
        {kSara + "wpa " + kSaraCurrent + " 75000 09121234567", "wpa1wpa.amount"},
        {kSara + "wpa " + kSaraCurrent + " 0 09121234567", "wpa1wpa.amount"},
        {kSara + "wpa 6045551012345670 4821 50000 09121234567", "wpa1reset.wrongcard"},
        {kReza + "wpa " + kSaraCurrent + " 50000 09121234567", "wpa1reset.wrongcard"},
        {kSara + "wpa " + kSaraCurrent + " 50000", "rcvmsgincorrect"},
    });
}

// "bc1" lists every card of the account once the account's password and the PIN of one of its cards
// are right; a card blocked since is left out, and its PIN no longer opens the list.
TEST_F(CardHandlersTest, AnAccountsCardsAreListedAfterBothPasswords) {
    const std::string both = "bc10bc1.cards|" + m("6045551012345670") + "|" + m("6045551012340002") + "|";
    run({
        {kSara + "bc1 j1 7391 5093", both},
        {kSara + "bc1 j1 7391 4821", both},
        {kSara + "bc1 k2 2846 7350", "bc10bc1.cards|" + m("6045552098765435") + "|"},
        {kSara + "bc1 j1 7390 4821", "bc11acc.wrongpassword"},
        {kSara + "bc1 j1 7391 4822", "bc11reset.wrongcard"},
        {kSara + "bc1 j1 7391 7350", "bc11reset.wrongcard"},
        {kSara + "bc1 j3 5173 4821", "bc11reset.wrongcard"},
        {kSara + "bc1 j9 7391 4821", "bc11acc.unknown"},
        {kReza + "bc1 j1 4417 4821", "bc11reset.wrongcard"},
        {kSara + "bc1 j1 7391", "rcvmsgincorrect"},
        {kSara + "bc2 6045551012340002 5093", "bc20bc2.done~0002~|"},
        {kSara + "bc1 j1 7391 4821", "bc10bc1.cards|" + m("6045551012345670") + "|"},
        {kSara + "bc1 j1 7391 5093", "bc11reset.wrongcard"},
    });
}

// "bc2" blocks the card it names and words it by "[0]" and one message parameter.
TEST_F(CardHandlersTest, CardsPickedFromAnAccountAreBlocked) {
    run({
        {kSara + "bc2 6045551012345670 4822", "bc21reset.wrongcard"},
        {kSara + "bc2 6045551012345670 4821", "bc20bc2.done~5670~|"},
        {kSara + "blc " + kSaraCurrent, "blc1card.blocked"},
        {kSara + "bc2 6045551012345670", "rcvmsgincorrect"},
    });
}

// "lca" takes the second PIN or the PIN; a blocked card refuses every card command after it, the
// owner's other cards go on working, and a reloaded data set (what a reset does) knows no block.
TEST_F(CardHandlersTest, ABlockedCardRefusesLaterCardCommands) {
    run({
        {kSara + "lca 6045551012345670 1111", "lca1reset.wrongcard"},
        {kSara + "lca 6045551012345670 4821", "lca0lca.done"},
        {kSara + "blc " + kSaraCurrent, "blc1card.blocked"},
        {kSara + "cts " + kSaraCurrent, "cts1card.blocked"},
        {kSara + "cal " + kSaraCurrent, "cal1card.blocked"},
        {kSara + "lca " + kSaraCurrent, "lca1card.blocked"},
        {kSara + "lca " + kSaraSavings, "lca0lca.done"},
        {kReza + "cal " + kRezaCard, "cal0|" + m("2233") + "|" + m("0100987654002") + "|"},
    });
    data = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile()).data;
    run({{kSara + "cal " + kSaraCurrent, "cal0|" + m("5670") + "|" + m("0100123456000") + "|"}});
}

} // namespace
} // namespace card_handlers_test
