#include "tests/accounts/AccountCommandTestSupport.h"

#include "platform/foundation/StringsFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using testing_support::ScriptedReply;

const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";
const std::string kStamp = "14030521103015";
const std::string kDollarFa = "دلار آمریکا";
const std::string kCentFa = "سنت";

constexpr int kPersian = 0;
constexpr int kEnglish = 1;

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

CommandFactory balance() {
    return [] {
        auto command = BKAccountBalanceService::create();
        command->setAccountPassword("7391");
        command->setAccountNumber("j1");
        return command;
    };
}

CommandFactory total() {
    return [] {
        auto command = BKTotalAccountsBalanceService::create();
        command->setAccountPassword("7391");
        command->setAccountNumber("j1");
        return command;
    };
}

CommandFactory customerNumber() {
    return [] {
        auto command = BKGetCustomerIDService::create();
        command->setAccountPassword("7391");
        command->setAccountNumber("j1");
        return command;
    };
}

struct Case {
    int language;
    CommandFactory make;
    std::string reply;
    std::string outcome;
};

class BalanceCommandsTest : public AccountCommandTest {
protected:
    void SetUp() override {
        AccountCommandTest::SetUp();
        writeTables(withLanguageWords(kTemplates, false), withLanguageWords(kTemplates, true));
    }

    void run(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.outcome);
            utility().setLanguage(c.language);
            answer(c.make, ScriptedReply::ok(c.reply));
            EXPECT_EQ(lastOutcome(), c.outcome);
        }
    }

    // A "bal" reply: the account with the stamp, then the amount fields as given.
    static std::string bal(const std::string& account, const std::vector<std::string>& amounts) {
        std::string reply = "bal0|" + marked(account + kStamp) + "|";
        for (const auto& amount : amounts)
            reply += amount + "|";
        return reply;
    }
};

// The sign stands before the amount in English and after it in Persian, as separate arguments for rial
// and inside the currency wording otherwise; the single-amount sentences put a blank before the account.
TEST_F(BalanceCommandsTest, BalanceSentencesFollowCurrencyLanguageAndFieldCount) {
    const std::string stamp = "<10:30:15 1403/05/21>";
    run({
        {kPersian, balance(), bal(kRial, {"+" + marked("125000000")}),
         "bal: B1 " + stamp + "< " + kRial + "><125,000,000><+>"},
        {kEnglish, balance(), bal(kRial, {"+" + marked("125000000")}),
         "bal: B1 " + stamp + "< " + kRial + "><+><125,000,000>"},
        // No sign is an empty sign; "p" drops the first decoded digit, any other marker keeps it.
        {kEnglish, balance(), bal(kRial, {markedWith('p', "01234567")}),
         "bal: B1 " + stamp + "< " + kRial + "><><1,234,567>"},
        {kEnglish, balance(), bal(kRial, {"-" + markedWith('x', "01234567")}),
         "bal: B1 " + stamp + "< " + kRial + "><-><01,234,567>"},
        {kEnglish, balance(), bal(kRial, {"-" + marked("2500000"), "+" + marked("25000000")}),
         "bal: B2 " + stamp + "<" + kRial + "><-><2,500,000><+><25,000,000>"},
        {kPersian, balance(), bal(kRial, {"-" + marked("2500000"), "+" + marked("25000000")}),
         "bal: B2 " + stamp + "<" + kRial + "><2,500,000><-><25,000,000><+>"},
        {kEnglish, balance(), bal(kDollar, {"-" + marked("123456")}),
         "bal: N1 " + stamp + "< " + kDollar + "><-1,234 United States dollar and 56 Cent>"},
        {kPersian, balance(), bal(kDollar, {"-" + marked("123456")}),
         "bal: N1 " + stamp + "< " + kDollar + "><1,234- " + kDollarFa + " و 56 " + kCentFa + ">"},
        {kEnglish, balance(), bal(kEuro, {"+" + marked("500"), marked("1200")}),
         "bal: N2 " + stamp + "<" + kEuro + "><+5 Euro><12 Euro>"},
        // A layout of four or more fields is not a balance: no sentence is added.
        {kEnglish, balance(), bal(kRial, {marked("1"), marked("2"), marked("3")}), "bal: "},
        {kEnglish, balance(), "bal1acc.wrongpassword", "bal: Wrong password"},
    });
}

// The total comes as plain digits, never grouped; its account's currency chooses the sentence.
TEST_F(BalanceCommandsTest, TotalSentencesFollowCurrencyAndLanguage) {
    const std::string when = "<1403/05/21><10:30:15>";
    const std::string stamp = marked(kStamp);
    run({
        {kPersian, total(), "ctb0|" + stamp + "|+125000000|" + marked(kRial) + "|",
         "ctb: T <125000000><+>" + when},
        {kEnglish, total(), "ctb0|" + stamp + "|+125000000|" + marked(kRial) + "|",
         "ctb: T <+><125000000>" + when},
        {kEnglish, total(), "ctb0|" + stamp + "|125000000|" + markedWith('z', kRial + "7") + "|",
         "ctb: T <><125000000>" + when},
        {kEnglish, total(), "ctb0|" + stamp + "|-123456|" + marked(kDollar) + "|",
         "ctb: TN <-><-1,234 United States dollar and 56 Cent>" + when},
        {kPersian, total(), "ctb0|" + stamp + "|-123456|" + marked(kDollar) + "|",
         "ctb: TN <1,234- " + kDollarFa + " و 56 " + kCentFa + "><->" + when},
        {kEnglish, total(), "ctb1acc.wrongpassword", "ctb: Wrong password"},
        // The customer number is shown exactly as sent; fields after it are ignored.
        {kEnglish, customerNumber(), "aci0|0012-300|more|", "aci: C <0012-300>"},
    });
}

// The text of `key` in the string table shipped for `language` ("fa" or "en").
std::string shippedText(const std::string& language, const std::string& key) {
    std::ifstream in(std::filesystem::path(ROVANTA_RESOURCES_DIR) / "strings" / (language + ".strings"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto table = platform::parseStringsFile(text);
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
    run({
        {kEnglish, total(), reply,
         "ctb: The total balance of your accounts is -1,234 United States dollar and 56 Cent on 1403/05/21 "
         "at 10:30:15."},
        {kPersian, total(), reply,
         "ctb: موجودی کل حساب‌های شما در تاریخ 1403/05/21 ساعت 10:30:15 "
         "برابر "
         "1,234- " +
             kDollarFa + " و 56 " + kCentFa + " است."},
    });
}

} // namespace
