// The card commands' replies decoded from reply texts alone.
#include "cards/BKCardBalanceService.h"
#include "cards/BKCardBillsService.h"
#include "cards/BKCardMissingService.h"
#include "cards/BKCardRelationAccountService.h"
#include "platform/foundation/TextDirection.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace card_decoding_test {
namespace {

// Templates that show each argument in its place.
const std::map<std::string, std::string> kTemplates = {
    {"blc", "B <%@><%@><%@><%@><%@>"},
    {"bl2", "2 <%@><%@><%@><%@><%@><%@>"},
    {"bac", "A <%@><%@><%@><%@><%@>"},
    {"cts.success.credit", "C <%@>"},
    {"cts.success.balance", "H <%@><%@>"},
    {"cal", "L <%@><%@>"},
    {"t.447", "IN"},
    {"t.446", "OUT"},
    {"c.101", "Purchase"},
    {"atm", "ATM"},
    {"604555", "Rovanta"},
    {"ERR_BAD_FORMAT", "BAD"},
    {"card.blocked", "Blocked"},
};

std::map<std::string, std::string> withRial(std::map<std::string, std::string> table, std::string rial) {
    table["rial"] = std::move(rial);
    return table;
}

class CardDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(withRial(kTemplates, "ریال"), withRial(kTemplates, "Rial"));
        setLanguage(kEnglish);
    }
};

// The card's four digits, the date, the time and the bank key, as field 0 packs them.
const std::string kStamp = "6037"
                           "14030521"
                           "093015";
const std::string kStampText = "09:30:15 1403/05/21";

TEST_F(CardDecodingTest, BalancesAreWordedByTheirCountOfFields) {
    const std::string withBank = marked(kStamp + "604555");
    struct Case {
        int language;
        std::string reply;
        BKDecoded<std::string> decoded;
    };
    const std::vector<Case> cases = {
        // One signed amount and the bank; only this text sets a blank after the card digits.
        {kEnglish, "blc0|" + withBank + "|+" + marked("1500000") + "|",
         "B <" + kStampText + "><6037 ><+><1,500,000><Rovanta>"},
        {kPersian, "blc0|" + withBank + "|+" + marked("1500000") + "|",
         "B <" + kStampText + "><6037 ><1,500,000><+><Rovanta>"},
        // Two signed amounts, no bank; the sign is shown as it came.
        {kEnglish, "blc0|" + withBank + "|-" + marked("1500") + "|x" + marked("20") + "|",
         "2 <" + kStampText + "><6037><-><1,500><x><20>"},
        {kPersian, "blc0|" + withBank + "|-" + marked("1500") + "|+" + marked("20") + "|",
         "2 <" + kStampText + "><6037><1,500><-><20><+>"},
        // Three amounts without sign, each field read whole; field 0 needs no bank digits.
        {kEnglish,
         "blc0|" + marked(kStamp) + "|" + marked("1000") + "|" + marked("2000") + "|" + marked("3000") + "|",
         "A <" + kStampText + "><6037><1,000><2,000><3,000>"},
        {kPersian,
         "blc0|" + withBank + "|" + marked("1000") + "|" + marked("2000") + "|" + marked("3000") + "|",
         "A <" + kStampText + "><6037><1,000><2,000><3,000>"},
        // Five fields or more are worded by no text.
        {kEnglish,
         "blc0|" + withBank + "|+" + marked("1") + "|+" + marked("2") + "|+" + marked("3") + "|+" +
             marked("4") + "|",
         std::string()},
        // "p" drops the first unpacked digit, any other marker keeps it.
        {kEnglish, "blc0|" + withBank + "|+" + markedWith('p', "015000") + "|",
         "B <" + kStampText + "><6037 ><+><15,000><Rovanta>"},
        {kEnglish, "blc0|" + withBank + "|+" + markedWith('q', "015000") + "|",
         "B <" + kStampText + "><6037 ><+><015,000><Rovanta>"},
        {kEnglish, "blc1card.blocked", BKReplyError::message("Blocked")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(BKCardBalanceService::create()->decode(ok(c.reply)), c.decoded);
    }
}

TEST_F(CardDecodingTest, BalancesShorterThanTheirLayoutAreBadFormat) {
    const std::string withBank = marked(kStamp + "604555");
    const std::string amount = "+" + marked("1500");
    for (const std::string& reply : {
             "blc0|" + withBank + "|",
             // 22 digits where the bank key needs 24.
             "blc0|" + marked(kStamp + "6045") + "|" + amount + "|",
             "blc0|" + marked(kStamp + "6045") + "|" + amount + "|" + amount + "|",
             // 16 digits where three unsigned amounts need 18.
             "blc0|" + marked(kStamp.substr(0, 16)) + "|" + marked("1") + "|" + marked("2") + "|" +
                 marked("3") + "|",
             // A sign with no marker behind it.
             "blc0|" + withBank + "|+|",
             "blc0|" + withBank + "|" + amount + "|-|",
             "blc0|" + withBank + "|" + amount + "|" + amount + "|" + amount + "||",
         }) {
        EXPECT_EQ(BKCardBalanceService::create()->decode(ok(reply)),
                  BKDecoded<std::string>(BKReplyError::badFormat()))
            << reply;
    }
}

// A record: its code, a marked number of the date's two pairs and the amount, and its sign or another
// character.
std::string record(const std::string& code, const std::string& digits, const std::string& last) {
    return code + *test_bank::packMarkedDigitPairs(digits) + last;
}

TEST_F(CardDecodingTest, StatementsHaveAHeaderAndOneEntryPerRecord) {
    const std::string head = marked("603799");
    const std::string card = platform::leftToRightRun("603799************");
    const std::string records = record("c.101", "0521250000", "-") + "|" + record("atm", "05221000", "+") +
                                "|" + record("t.999", "0523700", "+") + "|" + record("zzz", "052412", "x") +
                                "|";
    BKStatement english;
    english.header = "H <" + card + "><+1,500,000>";
    english.times = {"05/21 ", "05/22 ", "05/23 ", "05/24 "};
    english.descriptions = {"Purchase", "ATM", "IN", "OUT"};
    english.amounts = {"-250,000 Rial\n", "+1,000 Rial\n", "+700 Rial\n", "12 Rial\n"};
    english.text = english.header + "\n";
    for (std::size_t i = 0; i < english.times.size(); ++i)
        english.text += "\n" + english.times[i] + english.descriptions[i] + " \n" + english.amounts[i];

    BKStatement persian = english;
    persian.header = "H <" + card + "><1,500,000+>";
    persian.amounts = {"250,000- ریال\n", "1,000+ ریال\n", "700+ ریال\n", "12 ریال\n"};
    persian.text = persian.header + "\n";
    for (std::size_t i = 0; i < persian.times.size(); ++i)
        persian.text += "\n" + persian.times[i] + persian.descriptions[i] + " \n" + persian.amounts[i];

    BKStatement credit;
    credit.header = "C <" + card + ">";
    credit.text = credit.header + "\n";
    BKStatement unsignedBalance;
    unsignedBalance.header = "H <" + card + "><1,500>";
    unsignedBalance.text = unsignedBalance.header + "\n";

    struct Case {
        int language;
        std::string reply;
        BKDecoded<BKStatement> decoded;
    };
    const std::vector<Case> cases = {
        {kEnglish, "cts0|" + marked("1500000") + "|" + records + head + "|+|", english},
        {kPersian, "cts0|" + marked("1500000") + "|" + records + head + "|+|", persian},
        // No balance: the credit header, whatever the sign field says.
        {kEnglish, "cts0|-|" + head + "|-|", credit},
        {kEnglish, "cts0|-|" + head + "|", credit},
        // Without a sign field the last field is the card head; no records give the header alone.
        {kEnglish, "cts0|" + marked("1500") + "|" + head + "|", unsignedBalance},
        {kEnglish, "cts1card.blocked", BKReplyError::message("Blocked")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(BKCardBillsService::create()->decode(ok(c.reply)), c.decoded);
    }
}

TEST_F(CardDecodingTest, StatementsShorterThanTheirLayoutAreBadFormat) {
    const std::string head = marked("603799");
    for (const std::string& reply : {
             std::string("cts0|-|"),
             // The sign taken off leaves no card head.
             std::string("cts0|-|+|"),
             // Records no longer than their code, or with fewer than four date digits.
             "cts0|-|c.101|" + head + "|",
             "cts0|-|atm|" + head + "|",
             "cts0|-|c.101-|" + head + "|",
             "cts0|-|" + record("c.101", "052", "-") + "|" + head + "|",
         }) {
        EXPECT_EQ(BKCardBillsService::create()->decode(ok(reply)),
                  BKDecoded<BKStatement>(BKReplyError::badFormat()))
            << reply;
    }
}

// The card reads as it is printed, the mask before its digits, in both languages: in a Persian line its
// run keeps the order.
TEST_F(CardDecodingTest, RelatedAccountsFollowTheCardMaskedBeforeItsDigits) {
    const std::string accounts = marked("0100987654002") + "|" + markedWith('p', "00100123456000") + "|";
    struct Case {
        int language;
        std::string reply;
        BKDecoded<std::string> decoded;
    };
    const std::vector<Case> cases = {
        {kEnglish, "cal0|" + marked("6037991234") + "|" + accounts,
         "L <" + platform::leftToRightRun("************ 6037991234") + "><0100987654002\n0100123456000\n>"},
        {kPersian, "cal0|" + marked("6037991234") + "|" + accounts,
         "L <" + platform::leftToRightRun("************ 6037991234") + "><0100987654002\n0100123456000\n>"},
        // Every digit field 0 carries is shown; no account gives an empty list.
        {kEnglish, "cal0|" + markedWith('p', "0603") + "|",
         "L <" + platform::leftToRightRun("************ 603") + "><>"},
        {kEnglish, "cal1card.blocked", BKReplyError::message("Blocked")},
        {kEnglish, "cal0|", BKReplyError::badFormat()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(BKCardRelationAccountService::create()->decode(ok(c.reply)), c.decoded);
    }
}

TEST_F(CardDecodingTest, ABlockedCardIsAServerTextAndADataReplyNone) {
    EXPECT_EQ(BKCardMissingService::create()->decode(ok("lca1card.blocked")),
              BKDecoded<std::string>(BKReplyError::message("Blocked")));
    EXPECT_EQ(BKCardMissingService::create()->decode(ok("lca0|" + marked("6037") + "|")),
              BKDecoded<std::string>(std::string()));
}

} // namespace
} // namespace card_decoding_test
