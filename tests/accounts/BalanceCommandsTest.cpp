#include "accounts/BKAccountBalanceService.h"
#include "accounts/BKGetCustomerIDService.h"
#include "accounts/BKTotalAccountsBalanceService.h"
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace balance_commands_test {
namespace {

const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";
const std::string kStamp = "14030521103015";
const std::string kDollarFa = "دلار آمریکا";
const std::string kCentFa = "سنت";

// Templates that show each argument in its place, so that a row shows the order the command chose.
const std::map<std::string, std::string> kTemplates = {
    {"bal.rial", "B1 <%@><%@><%@><%@>"},
    {"ba2.rial", "B2 <%@><%@><%@><%@><%@><%@>"},
    {"bal.not.rial", "N1 <%@><%@><%@>"},
    {"ba2.not.rial", "N2 <%@><%@><%@><%@>"},
    {"ctb.b", "T <%@><%@><%@><%@>"},
    {"ctb.b.not.rial", "TN <%@><%@><%@><%@>"},
    {"aci0a", "C <%@>"},
    {"ERR_BAD_FORMAT", "BAD"},
    {"acc.wrongpassword", "Wrong password"},
};

std::map<std::string, std::string> withLanguageWords(std::map<std::string, std::string> table, bool english) {
    table["and"] = english ? " and " : " و ";
    table["rial"] = english ? "Rial" : "ریال";
    return table;
}

struct Case {
    int language;
    std::string reply;
    BKDecoded<std::string> decoded;
};

class BalanceCommandsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(withLanguageWords(kTemplates, false), withLanguageWords(kTemplates, true));
    }

    // Decodes each reply with a fresh command of the class, in the case's language.
    template <class Command> void run(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.reply);
            setLanguage(c.language);
            EXPECT_EQ(Command::create()->decode(ok(c.reply)), c.decoded);
        }
    }

    // A "bal" reply: the account with the stamp, then the amount fields as given.
    static std::string bal(const std::string& account, const std::vector<std::string>& amounts) {
        std::string reply = "bal0|" + marked(account + kStamp) + "|";
        for (const auto& amount : amounts)
            reply += amount + "|";
        return reply;
    }

    static BKDecoded<std::string> bad() { return BKReplyError::badFormat(); }
};

// The sign stands before the amount in English and after it in Persian, as separate arguments for rial
// and inside the currency wording otherwise; the single-amount sentences put a blank before the account.
TEST_F(BalanceCommandsTest, BalanceSentencesFollowCurrencyLanguageAndFieldCount) {
    const std::string stamp = "<10:30:15 1403/05/21>";
    const std::string account = marked(kRial + kStamp);
    const std::string amount = "+" + marked("1200");
    run<BKAccountBalanceService>({
        {kPersian, bal(kRial, {"+" + marked("125000000")}),
         "B1 " + stamp + "< " + kRial + "><125,000,000><+>"},
        {kEnglish, bal(kRial, {"+" + marked("125000000")}),
         "B1 " + stamp + "< " + kRial + "><+><125,000,000>"},
        // No sign is an empty sign; "p" drops the first decoded digit, any other marker keeps it.
        {kEnglish, bal(kRial, {markedWith('p', "01234567")}),
         "B1 " + stamp + "< " + kRial + "><><1,234,567>"},
        {kEnglish, bal(kRial, {"-" + markedWith('x', "01234567")}),
         "B1 " + stamp + "< " + kRial + "><-><01,234,567>"},
        {kEnglish, bal(kRial, {"-" + marked("2500000"), "+" + marked("25000000")}),
         "B2 " + stamp + "<" + kRial + "><-><2,500,000><+><25,000,000>"},
        {kPersian, bal(kRial, {"-" + marked("2500000"), "+" + marked("25000000")}),
         "B2 " + stamp + "<" + kRial + "><2,500,000><-><25,000,000><+>"},
        {kEnglish, bal(kDollar, {"-" + marked("123456")}),
         "N1 " + stamp + "< " + kDollar + "><-1,234 United States dollar and 56 Cent>"},
        {kPersian, bal(kDollar, {"-" + marked("123456")}),
         "N1 " + stamp + "< " + kDollar + "><1,234- " + kDollarFa + " و 56 " + kCentFa + ">"},
        {kEnglish, bal(kEuro, {"+" + marked("500"), marked("1200")}),
         "N2 " + stamp + "<" + kEuro + "><+5 Euro><12 Euro>"},
        // A layout of four or more fields is not a balance: no sentence is added.
        {kEnglish, bal(kRial, {marked("1"), marked("2"), marked("3")}), std::string()},
        {kEnglish, "bal1acc.wrongpassword", BKReplyError::message("Wrong password")},
        // Shorter than the layout: no amount, an account without its stamp, an amount without digits.
        {kEnglish, "bal0|" + account + "|", bad()},
        {kEnglish, "bal0|" + marked(kRial) + "|" + amount + "|", bad()},
        {kEnglish, "bal0|" + account + "|+|", bad()},
        {kEnglish, "bal0|" + account + "|u|", bad()},
        {kEnglish, "bal0|" + account + "|" + amount + "|-|", bad()},
    });
}

// The total comes as plain digits, never grouped; its account's currency chooses the sentence.
TEST_F(BalanceCommandsTest, TotalSentencesFollowCurrencyAndLanguage) {
    const std::string when = "<1403/05/21><10:30:15>";
    const std::string stamp = marked(kStamp);
    const std::string shortAccount = marked("3456000");
    run<BKTotalAccountsBalanceService>({
        {kPersian, "ctb0|" + stamp + "|+125000000|" + marked(kRial) + "|", "T <125000000><+>" + when},
        {kEnglish, "ctb0|" + stamp + "|+125000000|" + marked(kRial) + "|", "T <+><125000000>" + when},
        {kEnglish, "ctb0|" + stamp + "|125000000|" + markedWith('z', kRial + "7") + "|",
         "T <><125000000>" + when},
        {kEnglish, "ctb0|" + stamp + "|-123456|" + marked(kDollar) + "|",
         "TN <-><-1,234 United States dollar and 56 Cent>" + when},
        {kPersian, "ctb0|" + stamp + "|-123456|" + marked(kDollar) + "|",
         "TN <1,234- " + kDollarFa + " و 56 " + kCentFa + "><->" + when},
        {kEnglish, "ctb1acc.wrongpassword", BKReplyError::message("Wrong password")},
        // Shorter than the layout: no account, a short stamp, a total without digits, a short account.
        {kEnglish, "ctb0|" + stamp + "|+5|", bad()},
        {kEnglish, "ctb0|" + marked("1403") + "|+5|" + shortAccount + "|", bad()},
        {kEnglish, "ctb0|" + stamp + "|-|" + marked(kRial) + "|", bad()},
        {kEnglish, "ctb0|" + stamp + "|+5|" + shortAccount + "|", bad()},
    });
}

// The customer number is shown exactly as sent; fields after it are ignored.
TEST_F(BalanceCommandsTest, CustomerNumberIsShownAsSent) {
    run<BKGetCustomerIDService>({
        {kEnglish, "aci0|0012-300|more|", std::string("C <0012-300>")},
        {kEnglish, "aci0|", bad()},
        {kEnglish, "aci1acc.wrongpassword", BKReplyError::message("Wrong password")},
    });
}

// The text of `key` in the string table shipped for `language` ("fa" or "en").
std::string shippedText(const std::string& language, const std::string& key) {
    const auto table =
        testing_support::shippedStringTable(std::filesystem::path(ROVANTA_RESOURCES_DIR), language);
    const auto found = table.entries.find(key);
    return found == table.entries.end() ? std::string() : found->second;
}

// The foreign-currency total carries its sign inside the wording, so the shipped templates name the
// wording alone by position (the sign's argument stays in the list, unused): the amount and its sign
// show once in both languages.
TEST_F(BalanceCommandsTest, TheShippedForeignTotalSentencesShowTheAmountWithItsSignOnce) {
    auto en = kTemplates;
    en["ctb.b.not.rial"] = shippedText("en", "ctb.b.not.rial");
    auto fa = kTemplates;
    fa["ctb.b.not.rial"] = shippedText("fa", "ctb.b.not.rial");
    writeTables(withLanguageWords(fa, false), withLanguageWords(en, true));
    const std::string reply = "ctb0|" + marked(kStamp) + "|-123456|" + marked(kDollar) + "|";
    run<BKTotalAccountsBalanceService>({
        {kEnglish, reply,
         std::string("The total balance of your accounts is -1,234 United States dollar and 56 Cent on "
                     "1403/05/21 at 10:30:15.")},
        {kPersian, reply,
         "موجودی کل حساب‌های شما در تاریخ 1403/05/21 ساعت 10:30:15 "
         "برابر "
         "1,234- " +
             kDollarFa + " و 56 " + kCentFa + " است."},
    });
}

} // namespace
} // namespace balance_commands_test
