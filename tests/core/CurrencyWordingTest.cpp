/*
 * Checks how currency amounts are worded. It covers the code-keyed tables of names, fractional
 * units and decimal counts, which stay empty until a fill call. It also covers the text built from
 * a code, a string of digits and a sign. The fixture gives each wording object a language getter
 * and a string lookup that read the fixture's own fields, so a test can switch the language after
 * construction. Language 1 gives the English names and language 0 the Persian ones.
 */
#include "core/BKCurrencyWording.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace currency_wording_test {
namespace {

// These are the Persian names the fixed text gives for code 01, used to build the expected texts
// below.
const std::string kDollarFa = "دلار آمریکا";
const std::string kCentFa = "سنت";

// One wording object with a language the test switches and a small string table; keys it lacks come back
// as themselves, as the real string table does.
class CurrencyWordingTest : public testing::Test {
protected:
    // The getter and lookup capture this, so the object reads language and strings as they stand
    // at each call rather than at construction, and the fixture must outlive it.
    BKCurrencyWording make(BKPersianCurrencyNames names) {
        return BKCurrencyWording(
            names, [this] { return language; },
            [this](std::string_view key) {
                const auto found = strings.find(std::string(key));
                return found == strings.end() ? std::string(key) : found->second;
            });
    }

    // 1 selects English wording; tests set 0 for Persian, either before or after making the
    // object.
    int language = 1;
    // The spaces around "and" are part of the value and make the gaps between the whole part and
    // the fraction.
    std::map<std::string, std::string> strings = {{"and", " and "}, {"rial", "Rial"}};
};

TEST_F(CurrencyWordingTest, TablesHoldTheTwentyEightCodesAndTheirDecimals) {
    BKCurrencyWording wording = make(BKPersianCurrencyNames::FixedText);
    EXPECT_TRUE(wording.currencyDigit().empty());
    EXPECT_EQ(wording.getCurrencyDigit("01"), std::nullopt) << "lookups fill nothing";

    // Both fills are needed, because the decimal counts and the English names are separate tables,
    // and each table ends with 28 codes.
    wording.fillCurrencyDigitHashtable();
    wording.fillEnglishHashtable();
    EXPECT_EQ(wording.currencyDigit().size(), 28u);
    EXPECT_EQ(wording.currencies().size(), 28u);
    EXPECT_EQ(wording.currenciesFractionalUnit().size(), 28u);
    for (const auto& [code, decimals] : wording.currencyDigit()) {
        // Only these four codes take three decimals; code 17 is worded with Fils below, so its
        // five digits 1234567 split as 1,234 and 567.
        const bool threeDecimals = code == "17" || code == "62" || code == "26" || code == "84";
        EXPECT_EQ(decimals, threeDecimals ? "3" : "2") << code;
    }
    EXPECT_EQ(wording.getCurrency("72"), "Turkish lira");
    EXPECT_EQ(wording.getCurrency("38"), "Turkish lira");
    EXPECT_EQ(wording.getCurrencyFractionalUnit("93"), "Céntimo");
    EXPECT_EQ(wording.getCurrency("00"), std::nullopt);
    EXPECT_EQ(wording.getCurrencyDigit("00"), std::nullopt);
    EXPECT_EQ(wording.getCurrencyFractionalUnit("1"), std::nullopt);
}

TEST_F(CurrencyWordingTest, FixedPersianNamesKeepTheBanksSpelling) {
    BKCurrencyWording wording = make(BKPersianCurrencyNames::FixedText);
    wording.fillPersianHashtable();
    EXPECT_EQ(wording.getCurrency("01"), kDollarFa);
    EXPECT_EQ(wording.getCurrencyFractionalUnit("01"), kCentFa);
    // The halala ends with a left-to-right mark, the fen carries a kasra.
    EXPECT_EQ(wording.getCurrencyFractionalUnit("59"), "هللة\u200E");
    EXPECT_EQ(wording.getCurrencyFractionalUnit("85"), "فِن");
    EXPECT_NE(wording.getCurrencyFractionalUnit("85")->find("\u0650"), std::string::npos);
    // Arabic yeh (U+064A) and Persian yeh (U+06CC) stand where the bank writes them.
    EXPECT_EQ(wording.getCurrency("26"), "ريال عمان");
    EXPECT_EQ(wording.getCurrency("41"), "ریال قطر");
    EXPECT_NE(wording.getCurrency("26")->find("\u064A"), std::string::npos);
    EXPECT_NE(wording.getCurrency("41")->find("\u06CC"), std::string::npos);
    EXPECT_EQ(wording.getCurrency("04"), "فرانک سويس");
}

TEST_F(CurrencyWordingTest, StringTablePersianNamesAreLookedUpByCode) {
    // In the string table the name key is the code with a leading 0 and the unit key is the code
    // itself, so code 01 looks up 001 and 01.
    strings["001"] = "dollar-fa";
    strings["01"] = "cent-fa";
    BKCurrencyWording wording = make(BKPersianCurrencyNames::StringTable);
    wording.fillPersianHashtable();
    EXPECT_EQ(wording.getCurrency("01"), "dollar-fa");
    EXPECT_EQ(wording.getCurrencyFractionalUnit("01"), "cent-fa");
    EXPECT_EQ(wording.getCurrency("94"), "094") << "a missing key reads as itself";
    EXPECT_EQ(wording.getCurrencyFractionalUnit("94"), "94");
    EXPECT_EQ(wording.currencies().size(), 28u);

    // A fresh object made in language 0 puts the sign after the whole part and fills its names
    // from the string table on first use.
    language = 0;
    EXPECT_EQ(
        make(BKPersianCurrencyNames::StringTable).getAmountConsideringCurrencywithAndAnd("01", "123456", "-"),
        "1,234- dollar-fa and 56 cent-fa");
}

// Each case is one amount to word: the language, the code, the digits with the code's decimals at
// the end, the sign and the expected text.
struct WordingCase {
    int language;
    std::string code;
    std::string digits;
    std::string sign;
    std::string expected;
};

TEST_F(CurrencyWordingTest, WordsAmountsWithTheSignWhereTheLanguagePutsIt) {
    // With two decimals, 123456 splits into the whole part 1234, grouped as 1,234, and the
    // fraction 56. The sign goes before the number in language 1 and after it in language 0,
    // except when only zeros precede the fraction.
    const WordingCase cases[] = {
        // Whole and fraction.
        {1, "01", "123456", "", "1,234 United States dollar and 56 Cent"},
        {1, "17", "1234567", "+", "+1,234 Kuwaiti dinar and 567 Fils"},
        {0, "01", "123456", "-", "1,234- " + kDollarFa + " and 56 " + kCentFa},
        // No fraction.
        {1, "01", "100", "-", "-1 United States dollar"},
        {0, "01", "100", "-", "1- " + kDollarFa},
        // Only a fraction.
        {1, "01", "56", "-", "-56 Cent"},
        {0, "01", "56", "-", "56- " + kCentFa},
        // Zeros before a fraction: the sign leads in both languages, the fraction keeps its zero.
        {0, "01", "0005", "-", "-05 " + kCentFa},
        {1, "01", "0005", "-", "-05 Cent"},
        // The rial and unknown codes: the whole amount grouped.
        {1, "00", "2500000", "", "2,500,000 Rial"},
        {0, "00", "2500000", "-", "2,500,000- Rial"},
        {1, "77", "1000", "-", "-1,000 Rial"},
        // Fewer digits than decimals: the missing leading digits are zeros.
        {1, "01", "5", "", "05 Cent"},
        {1, "17", "5", "", "005 Fils"},
        {1, "01", "", "", " United States dollar"},
        {1, "01", "00", "", " United States dollar"},
    };
    // Each case gets a new object, so its tables are filled in that case's language.
    for (const WordingCase& c : cases) {
        language = c.language;
        BKCurrencyWording wording = make(BKPersianCurrencyNames::FixedText);
        EXPECT_EQ(wording.getAmountConsideringCurrencywithAndAnd(c.code, c.digits, c.sign), c.expected)
            << "language " << c.language << ", code " << c.code << ", digits " << c.digits;
    }
}

TEST_F(CurrencyWordingTest, EnteghalVajhWordsTheWholeAmountWithoutAFraction) {
    const WordingCase cases[] = {
        {1, "01", "123456", "-", "-123,456 United States dollar"},
        {0, "01", "123456", "-", "123,456- " + kDollarFa},
        {1, "00", "2500000", "", "2,500,000 Rial"},
        {0, "99", "1000", "+", "1,000+ Rial"},
    };
    // Nothing is split off here: all of 123456 is the whole part, grouped as 123,456, and codes 00
    // and 99 read as Rial.
    for (const WordingCase& c : cases) {
        language = c.language;
        BKCurrencyWording wording = make(BKPersianCurrencyNames::FixedText);
        EXPECT_EQ(wording.getAmountConsideringCurrencyEnteghalVajhwithAndAnd(c.code, c.digits, c.sign),
                  c.expected)
            << "language " << c.language << ", code " << c.code;
    }
}

TEST_F(CurrencyWordingTest, TablesAreFilledOnceInTheLanguageOfFirstUse) {
    language = 1;
    // The object is made in language 1, and its first wording fills the English names.
    BKCurrencyWording wording = make(BKPersianCurrencyNames::FixedText);
    EXPECT_EQ(wording.getAmountConsideringCurrencywithAndAnd("01", "100", ""), "1 United States dollar");

    // The order follows the language of the moment; the names stay those filled first.
    language = 0;
    // The sign now follows language 0, but the English name remains because switching the language
    // does not refill the tables.
    EXPECT_EQ(wording.getAmountConsideringCurrencywithAndAnd("01", "100", "-"), "1- United States dollar");
    // An explicit Persian fill replaces the names, so the same call now gives the Persian wording.
    wording.fillPersianHashtable();
    EXPECT_EQ(wording.getAmountConsideringCurrencywithAndAnd("01", "100", "-"), "1- " + kDollarFa);
}

} // namespace
} // namespace currency_wording_test
