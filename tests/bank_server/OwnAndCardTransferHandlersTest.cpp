#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace own_and_card_transfer_handlers_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kDate = "14030521";
const std::string kRezaRial = "0100987654002";
const std::string kRezaCard = "6045553011122233";
const std::string kNavaCard = "9900110000000017";
const std::string kSaraCard = "6045551012345670";
const std::string kSaraSavingsCard = "6045552098765435";

class OwnAndCardTransferHandlersTest : public bank_exchange::BankExchangeTest {};

// One step: the transfer checks, the source's own password (a token does not confirm it), the balance;
// the receipt is that of "tn2" and the trace counts on with the other transfers.
TEST_F(OwnAndCardTransferHandlersTest, OwnAccountTransfersTakeThePasswordAndBookAtOnce) {
    const std::string toSavings = " j1 " + kSaraSavings + " ";
    run({
        {kSara + "tn0 7390" + toSavings + "5000000 -", "tn01acc.wrongpassword"},
        {kSara + "tn0 482916" + toSavings + "5000000 -", "tn01acc.wrongpassword"},
        {kSara + "tn0 7391 j1 " + kSaraRial + " 5 -", "tn01tn.dest.same"},
        {kSara + "tn0 7391 j9 " + kSaraSavings + " 5 -", "tn01acc.unknown"},
        {kSara + "tn0 7391" + toSavings + "5,000 -", "tn01tn.amount.bad"},
        {kSara + "tn0 2846 k2 " + kSaraRial + " 1 -", "tn01tn.balance.insufficient"},
        {kSara + "tn0 7391" + toSavings + "5000000 INV-1",
         "tn00|" + m(kSaraRial + kSaraSavings + kDate + "7001" + "5000000") + "|+" + m("120000000") + "|"},
        {kSara + "tn0 2846 k2 " + kSaraRial + " 5000000 -",
         "tn00|" + m(kSaraSavings + kSaraRial + kDate + "7002" + "5000000") + "|+" + m("0") + "|"},
        {kSara + "tn0 7391" + toSavings + "5", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 125000000);
}

// The inquiry names the owner of an own-bank or another bank's card and, as "tn1", how the transfer is
// confirmed; credit cards of other banks, cards the bank does not know and foreign accounts are refused.
TEST_F(OwnAndCardTransferHandlersTest, AccountToCardInquiriesNameTheCardsOwner) {
    run({
        {kSara + "ct1 j1 " + kNavaCard + " 500",
         "ct10ct1.ok|j" + m("1" + kSaraRial + kNavaCard + "500") + "|Nava Tehrani|2|0|"},
        {kSara + "ct1 k2 " + kRezaCard + " 0700",
         "ct10ct1.ok|k" + m("2" + kSaraSavings + kRezaCard + "700") + "|Reza Karimi|0|0|"},
        {kReza + "ct1 j1 9900220000000030 10",
         "ct10ct1.ok|j" + m("1" + kRezaRial + "9900220000000030" + "10") + "|Parsa Nouri|"},
        {kSara + "ct1 j1 9900113000000029 500", "ct11ct.card.credit"},
        {kSara + "ct1 j1 9900222000000044 500", "ct11ct.card.credit"},
        {kSara + "ct1 j1 9900110000000058 500", "ct11ct.card.unknown"},
        {kSara + "ct1 j1 9900110000000018 500", "ct11ct.card.badnumber"},
        {kSara + "ct1 j3 " + kNavaCard + " 500", "ct11tn.currency.mismatch"},
        {kSara + "ct1 j9 " + kNavaCard + " 500", "ct11acc.unknown"},
        {kSara + "ct1 j1 " + kNavaCard + " 0", "ct11tn.amount.bad"},
        {kSara + "ct1 j1 " + kNavaCard, "rcvmsgincorrect"},
    });
}

// The order checks the inquiry's account and card again, then the confirmation as "tn2" does, then the
// balance; an own card's account is credited. A booked transfer makes the same inquiry a repeat.
TEST_F(OwnAndCardTransferHandlersTest, AccountToCardOrdersAreConfirmedAndBooked) {
    const std::string fromRial = " j1 " + kSaraRial + " ";
    run({
        {kSara + "ct2 7391 j1 " + kSaraSavings + " " + kNavaCard + " 500 -", "ct21acc.unknown"},
        {kSara + "ct2 7390" + fromRial + kNavaCard + " 500 -", "ct21acc.wrongpassword"},
        {kSara + "ct2 7391" + fromRial + kNavaCard + " 500 - 05", "ct21tn.token.type"},
        {kSara + "ct2 7391" + fromRial + "9900113000000029 500 -", "ct21ct.card.credit"},
        {kSara + "ct2 2846 k2 " + kSaraSavings + " " + kRezaCard + " 10 -", "ct21tn.balance.insufficient"},
        {kSara + "ct2 7391" + fromRial + kNavaCard + " 500 INV-1",
         "ct20|" + m(kSaraRial + kNavaCard + kDate + "7001" + "500") + "|+" + m("124999500") + "|"},
        {kSara + "ct1 j1 " + kNavaCard + " 500",
         "ct10ct1.ok|j" + m("1" + kSaraRial + kNavaCard + "500") + "|Nava Tehrani|2|1" + m("7001") + "|"},
        {kSara + "ct2 482916" + fromRial + kRezaCard + " 2500000 -",
         "ct20|" + m(kSaraRial + kRezaCard + kDate + "7002" + "2500000") + "|+" + m("122499500") + "|"},
        {kSara + "ct2 7391" + fromRial + kNavaCard + " 500", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.findAccount(kRezaRial)->balance, 0);
}

// The inquiry gives each source card a number of its own, the same on every inquiry, and names the
// destination's owner; it takes only the customer's own cards as source.
TEST_F(OwnAndCardTransferHandlersTest, CardToCardInquiriesNameTheOwnerAndTheSourcesNumber) {
    const std::string firstToken = m("9955000000000001");
    run({
        {kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 0500",
         "ct30|" + m("500") + "|Nava Tehrani|" + firstToken + "|" + m(kNavaCard) + "|0|"},
        {kSara + "ct3 " + kSaraSavingsCard + " " + kRezaCard + " 10",
         "ct30|" + m("10") + "|Reza Karimi|" + m("9955000000000002") + "|" + m(kRezaCard) + "|0|"},
        {kSara + "ct3 " + kSaraCard + " " + kSaraSavingsCard + " 10",
         "ct30|" + m("10") + "|Sara Ahmadi|" + firstToken + "|" + m(kSaraSavingsCard) + "|0|"},
        {kSara + "ct3 " + kRezaCard + " " + kNavaCard + " 10", "ct31ct.source.unknown"},
        {kSara + "ct3 " + kSaraCard + " " + kSaraCard + " 10", "ct31ct.card.same"},
        {kSara + "ct3 " + kSaraCard + " 9900222000000044 10", "ct31ct.card.credit"},
        {kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 1,0", "ct31tn.amount.bad"},
        {kSara + "lca " + kSaraCard + " 84625", "lca0lca.done"},
        {kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 10", "ct31card.blocked"},
        {kSara + "ct3 " + kSaraCard + " " + kNavaCard, "rcvmsgincorrect"},
    });
}

// The order names the source by the inquiry's number (the card's own number is refused), checks the
// second PIN, the CVV2 and, only for another bank's card, the source card's expiry; it debits the card's
// account and credits an own card's one. A booked transfer makes the same inquiry a repeat.
TEST_F(OwnAndCardTransferHandlersTest, CardToCardOrdersNameTheSourceByTheInquirysNumber) {
    const std::string token = "9955000000000001";
    const std::string toNava = " " + kNavaCard + " 500 ";
    const std::string receipt = "ct40|" + kSaraCard + "|" + kNavaCard + "|1403/05/21 10:30|" + m("500") + "|";
    run({
        {kSara + "ct4 " + token + toNava + "84625 382 0506 -", "ct41ct.source.unknown"},
        {kSara + "ct3 " + kSaraCard + toNava.substr(0, toNava.size() - 1),
         "ct30|" + m("500") + "|Nava Tehrani|" + m(token) + "|" + m(kNavaCard) + "|0|"},
        {kSara + "ct4 " + kSaraCard + toNava + "84625 382 0506 -", "ct41ct.source.unknown"},
        {kSara + "ct4 " + token + toNava + "84626 382 0506 -", "ct41reset.wrongcard"},
        {kSara + "ct4 " + token + toNava + "84625 383 0506 -", "ct41ct.cvv2.wrong"},
        {kSara + "ct4 " + token + toNava + "84625 382 0412 -", "ct41ct.expiry.wrong"},
        {kSara + "ct4 " + token + toNava + "84625 382 0506 INV-1", receipt + m("7001") + "|-|"},
        {kSara + "ct3 " + kSaraCard + toNava.substr(0, toNava.size() - 1),
         "ct30|" + m("500") + "|Nava Tehrani|" + m(token) + "|" + m(kNavaCard) + "|1" + m("7001") + "|"},
        // To one of the bank's cards the date is the current month, not the expiry.
        {kSara + "ct3 " + kSaraCard + " " + kRezaCard + " 2500000",
         "ct30|" + m("2500000") + "|Reza Karimi|" + m(token) + "|" + m(kRezaCard) + "|0|"},
        {kSara + "ct4 " + token + " " + kRezaCard + " 2500000 84625 382 041 -", "ct41ct.expiry.wrong"},
        {kSara + "ct4 " + token + " " + kRezaCard + " 2500000 84625 382 0312 -",
         "ct40|" + kSaraCard + "|" + kRezaCard + "|1403/05/21 10:30|" + m("2500000") + "|" + m("7002") +
             "|-|"},
        {kSara + "ct4 " + token + " " + kRezaCard + " 122499501 84625 382 0312 -",
         "ct41tn.balance.insufficient"},
        {kReza + "ct4 " + token + toNava + "84625 382 0506 -", "ct41ct.source.unknown"},
        {kSara + "ct4 " + token + toNava + "84625 382 0506", "rcvmsgincorrect"},
    });
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 122499500);
    EXPECT_EQ(data.findAccount(kRezaRial)->balance, 0);
}

// The IBAN inquiry names the owner, echoes the payment identifier and, as "tn1", the confirmation; the order
// confirms as "tn2", debits the source and answers a six-digit trace. A booked transfer makes the same
// inquiry a repeat.
TEST_F(OwnAndCardTransferHandlersTest, IbanTransfersAreAskedConfirmedAndBooked) {
    const std::string nava = "070900000000001234567890";
    const std::string packedNava = *packDigitPairs(nava);
    run({
        {kSara + "tn6 j1 " + nava + " 0500 PAY-7",
         "tn60tn6.a|j1|" + m(kSaraRial) + "|" + packedNava + "|" + m("500") + "|Nava Tehrani|PAY-7|2|0|"},
        {kReza + "tn6 j1 520990000000009876543210 10 -", "tn60tn6.a|j1|" + m(kRezaRial) + "|" +
                                                             *packDigitPairs("520990000000009876543210") +
                                                             "|" + m("10") + "|Parsa Nouri|-|"},
        {kSara + "tn6 j1 070900000000001234567891 500 -", "tn61tn6.dest.badnumber"},
        {kSara + "tn6 j1 0709000000000012345678 500 -", "tn61tn6.dest.badnumber"},
        {kSara + "tn6 j1 200900000000005555555555 500 -", "tn61tn6.dest.unknown"},
        {kSara + "tn6 j3 " + nava + " 500 -", "tn61tn.currency.mismatch"},
        {kSara + "tn6 j1 " + nava + " 0 -", "tn61tn.amount.bad"},
        {kSara + "tn6 j1 " + nava + " 500", "rcvmsgincorrect"},
        {kSara + "tn5 j1 " + nava + " 500 - 7391 05", "tn51tn.token.type"},
        {kSara + "tn5 j1 " + nava + " 500 - 482917", "tn51tn.token.wrong"},
        {kSara + "tn5 k2 " + nava + " 500 - 2846", "tn51tn.balance.insufficient"},
        {kSara + "tn5 j1 " + nava + " 500 PAY-7 482916", "tn50|" + m(nava + "007001" + "500") + "|"},
        {kSara + "tn6 j1 " + nava + " 500 PAY-8", "tn60tn6.a|j1|" + m(kSaraRial) + "|" + packedNava + "|" +
                                                      m("500") + "|Nava Tehrani|PAY-8|2|1" + m("7001") + "|"},
    });
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 124999500);
    EXPECT_NE(parseBankData("version 5.96 # v\niban 070900000000001234567891 Nava # wrong check digits\n")
                  .error.find("line 2: an iban line"),
              std::string::npos);
}

// The limits list the customer's accounts that have them, maximums first; a new ceiling keeps what was
// used of the old one.
TEST_F(OwnAndCardTransferHandlersTest, LimitsArePerAccountAndCeilingsKeepWhatWasUsed) {
    const auto limits = [](const std::vector<std::string>& values) {
        std::string fields;
        for (const auto& value : values)
            fields += m(value) + "|";
        return fields;
    };
    const std::string savings =
        limits({kSaraSavings, "10000000", "5000000", "0", "10000000", "5000000", "0"});
    run({
        {kSara + "gtl",
         "gtl0|" +
             limits({kSaraRial, "50000000", "30000000", "100000000", "45000000", "30000000", "82500000"}) +
             savings},
        {kReza + "gtl", "gtl1gtl.none"},
        {kSara + "mtn 7391 j1 20000000 3", "mtn0mtn.done"},
        {kSara + "mtn 7391 j1 40000000 1", "mtn0mtn.done"},
        {kSara + "gtl",
         "gtl0|" +
             limits({kSaraRial, "40000000", "30000000", "20000000", "35000000", "30000000", "2500000"}) +
             savings},
        {kSara + "mtn 7391 j1 1000 4", "mtn1mtn.badtype"},
        {kSara + "mtn 7391 j1 0 2", "mtn1tn.amount.bad"},
        {kSara + "mtn 7390 j1 1000 2", "mtn1acc.wrongpassword"},
        {kSara + "mtn 5173 j3 1000 2", "mtn1gtl.none"},
        {kSara + "gtl 1", "rcvmsgincorrect"},
    });
}

TEST_F(OwnAndCardTransferHandlersTest, TheDataSetChecksOtherBanksCardsCvv2sAndLimits) {
    const std::string base = "version 5.96 # v\n"
                             "customer 989121110001 Q7m2Kd83 582914 Sara Ahmadi # c\n"
                             "account 0100123456000 989121110001 7391 10 # a\n"
                             "card 6045551012345670 989121110001 0100123456000 84625 1406 # k\n";
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"othercard 9900110000000017 # no owner\n", "line 5: an othercard line"},
        {"othercard 9900110000000018 Nava # fails the Luhn check\n", "line 5: an othercard line"},
        {"othercard 6045551012345670 Nava # the bank's own card\n", "listed twice"},
        {"othercard 6045550000000008 Nava # the bank's own prefix\n", "own prefix"},
        {"cvv2 6045551012345670 38 # two digits\n", "line 5: a cvv2 line"},
        {"cvv2 6045551012345670 38a # a letter\n", "line 5: a cvv2 line"},
        {"cvv2 9900110000000017 382 # not the bank's card\n", "unknown card"},
        {"cvv2 6045551012345670 382 # a\ncvv2 6045551012345670 383 # b\n", "a CVV2 already"},
        {"limit 0100123456000 10 10 10 11 10 10 # more left than the maximum\n", "line 5: a limit line"},
        {"limit 0100123456000 10 10 10 10 10 # a field short\n", "line 5: a limit line"},
        {"limit 0100123459005 10 10 10 1 1 1 # nobody's\n", "unknown account"},
    };
    for (const auto& [lines, problem] : broken) {
        EXPECT_NE(parseBankData(base + lines).error.find(problem), std::string::npos) << lines;
    }
    const BankDataLoad good = parseBankData("cvv2 6045551012345670 3821 # before its card\n" + base +
                                            "othercard 9900113000000029 Kian  Moradi # credit\n");
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.data.findCard("6045551012345670")->cvv2, "3821");
    const OtherBankCard* other = good.data.findOtherBankCard("9900113000000029");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->ownerName, "Kian  Moradi");
    EXPECT_TRUE(other->isCreditCard());
}

} // namespace
} // namespace own_and_card_transfer_handlers_test
