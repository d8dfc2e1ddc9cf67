/*
 * Words an amount of minor units with its currency, in English or Persian. A fixed table of
 * currency codes gives each code its number of decimal places and the names of the currency and
 * its fractional unit. Three lookup tables are built lazily from that table by fillEmptyTables at
 * the start of each wording call. The amount's digits and its sign arrive separately; the sign is
 * placed by language, and a code absent from the table is worded in rials.
 */
#include "core/BKCurrencyWording.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/foundation/UnicodeText.h"

#include <unicode/unistr.h>

#include "core/BKReplyFields.h"

namespace {

// One currency: its code, how many trailing digits of an amount are the fraction, and the names of
// the currency and of its fractional unit in each language.
struct CurrencyRow {
    const char* code;
    int decimals;
    const char* englishName;
    const char* englishUnit;
    const char* persianName;
    const char* persianUnit;
};

// The Persian texts are the bank's own spelling and are kept byte for byte: Arabic and Persian forms of
// yeh stand as the bank writes them, the Chinese fen carries its kasra, and the Saudi halala ends with a
// left-to-right mark.
constexpr CurrencyRow kCurrencyRows[] = {
    {"01", 2, "United States dollar", "Cent", "دلار آمریکا", "سنت"},
    {"94", 2, "Euro", "Cent", "یورو", "سنت"},
    {"02", 2, "British pound", "Penny", "پوند انگلیس", "پنی"},
    {"23", 2, "Japanese yen", "Sen", "ین ژاپن", "سن"},
    {"04", 2, "Swiss franc", "Centine", "فرانک سويس", "سنت"},
    {"56", 2, "Australian dollar", "Cent", "دلار استراليا", "سنت"},
    {"31", 2, "Canadian dollar", "Cent", "دلار کانادا", "سنت"},
    {"10", 2, "Norwegian krone", "Ore", "کرون نروژ", "اوره"},
    {"11", 2, "Danish krone", "Ore", "کرون دانمارک", "اوره"},
    {"09", 2, "Swedish krona", "Ore", "کرون سوئد", "اوره"},
    {"14", 2, "United Arab Emirates dirham", "Fils", "درهم امارات متحده عربی", "فلس"},
    {"17", 3, "Kuwaiti dinar", "Fils", "دينار کويت", "فلس"},
    {"62", 3, "Bahraini dinar", "Fils", "دينار بحرين", "فلس"},
    {"41", 2, "Qatari riyal", "Dirham", "ریال قطر", "درهم"},
    {"26", 3, "Omani rial", "Baisa", "ريال عمان", "بيسة"},
    {"59", 2, "Saudi riyal", "Halala", "ريال سعودی",
     "هللة"
     "\u200E"},
    {"72", 2, "Turkish lira", "Kurush", "لير ترکيه", "قروش"},
    {"38", 2, "Turkish lira", "Kurush", "لير ترکيه", "قروش"},
    {"13", 2, "Indian rupee", "Paisa", "روپيه هند", "پیسه"},
    {"45", 2, "Syrian pound", "Qirsh", "پوند سوریه", "قرش"},
    {"98", 2, "Kazakhstani tenge", "Tiyin", "تنگه قزاقستان", "تیین"},
    {"85", 2, "Chinese yuan", "Fen", "یوان چين", "فِن"},
    {"84", 3, "Libyan dinar", "Dirham", "دينار ليبی", "درهم"},
    {"95", 2, "Armenian dram", "Luma", "درام ارمنستان", "لوما"},
    {"70", 2, "Algerian dinar", "Santeem", "دینار الجزایر", "سنتيم"},
    {"93", 2, "Venezuelan bolivar fuerte", "Céntimo", "بوليوار ونزوئلا", "سنتيم"},
    {"39", 2, "Russian rouble", "Kopeks", "روبل روسيه", "کوپک"},
    {"63", 2, "Singapore dollar", "Cent", "دلار سنگاپور", "سنت"},
};

// Only ASCII '1' to '9' count, so an empty text or one of zeros alone has no value; Persian digits
// are not matched.
bool anyNonZeroDigit(std::string_view text) {
    return text.find_first_of("123456789") != std::string_view::npos;
}

// An unknown code gives nullopt rather than an empty text, so callers can tell it apart from a
// blank name.
std::optional<std::string> entry(const BKCurrencyWording::Table& table, std::string_view code) {
    const auto found = table.find(std::string(code));
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

BKCurrencyWording::BKCurrencyWording(BKPersianCurrencyNames persianNames, LanguageSource language,
                                     Localizer localize)
    : persianNames_(persianNames), language_(std::move(language)), localize_(std::move(localize)) {}

// Decimal counts are kept as text like the other tables; the wording call parses them back.
void BKCurrencyWording::fillCurrencyDigitHashtable() {
    Table digits;
    for (const CurrencyRow& row : kCurrencyRows) {
        digits[row.code] = std::to_string(row.decimals);
    }
    currencyDigit_ = std::move(digits);
}

void BKCurrencyWording::fillEnglishHashtable() {
    Table names;
    Table units;
    for (const CurrencyRow& row : kCurrencyRows) {
        names[row.code] = row.englishName;
        units[row.code] = row.englishUnit;
    }
    currencies_ = std::move(names);
    currenciesFractionalUnit_ = std::move(units);
}

void BKCurrencyWording::fillPersianHashtable() {
    Table names;
    Table units;
    for (const CurrencyRow& row : kCurrencyRows) {
        if (persianNames_ == BKPersianCurrencyNames::FixedText) {
            names[row.code] = row.persianName;
            units[row.code] = row.persianUnit;
        } else {
            // In localized mode the name's key is the code prefixed with "0" and the unit's key is
            // the bare code: code "01" looks up "001" and "01".
            names[row.code] = localized(std::string("0") + row.code);
            units[row.code] = localized(row.code);
        }
    }
    currencies_ = std::move(names);
    currenciesFractionalUnit_ = std::move(units);
}

// Only the language-dependent tables are emptied; the decimals table stays, and the next wording
// call refills the names in whatever language is then current.
void BKCurrencyWording::clearNameTables() {
    currencies_.clear();
    currenciesFractionalUnit_.clear();
}

std::optional<std::string> BKCurrencyWording::getCurrency(std::string_view code) const {
    return entry(currencies_, code);
}

std::optional<std::string> BKCurrencyWording::getCurrencyFractionalUnit(std::string_view code) const {
    return entry(currenciesFractionalUnit_, code);
}

std::optional<std::string> BKCurrencyWording::getCurrencyDigit(std::string_view code) const {
    return entry(currencyDigit_, code);
}

std::string BKCurrencyWording::getAmountConsideringCurrencywithAndAnd(std::string_view code,
                                                                      std::string_view digits,
                                                                      std::string_view sign) {
    // Any empty table is filled before the lookups below, so names cleared by clearNameTables come
    // back in the current language.
    fillEmptyTables();
    const std::optional<std::string> decimalsText = getCurrencyDigit(code);
    // A code with no decimals entry is not split at all: every digit is whole rials.
    if (!decimalsText) {
        return withSign(groupThousands(digits), sign) + " " + localized("rial");
    }
    int32_t decimals = 0;
    // A text that does not parse leaves decimals at 0; the max keeps a negative count from
    // splitting before the start.
    std::from_chars(decimalsText->data(), decimalsText->data() + decimalsText->size(), decimals);
    decimals = std::max<int32_t>(decimals, 0);

    // The split counts UTF-16 units, not UTF-8 bytes, so a Persian digit (two bytes in UTF-8)
    // counts as one place.
    icu::UnicodeString units = platform::unicodeFromUtf8(digits);
    // Short input is zero-padded on the left to the decimal count: "5" with 2 decimals becomes
    // "05", giving an empty whole and the fraction "05".
    if (units.length() < decimals) {
        units.padLeading(decimals, u'0');
    }
    const int32_t wholeLength = units.length() - decimals;
    const std::string whole = platform::utf8FromUnicode(units.tempSubString(0, wholeLength));
    const std::string fraction = platform::utf8FromUnicode(units.tempSubString(wholeLength));
    const std::string name = getCurrency(code).value_or("");
    const std::string unit = getCurrencyFractionalUnit(code).value_or("");

    // An all-zero fraction drops the unit: "12300" with 2 decimals gives whole "123" and fraction
    // "00", worded as the grouped whole and the name only.
    if (!anyNonZeroDigit(fraction)) {
        return withSign(groupThousands(whole), sign) + " " + name;
    }
    if (whole.empty()) {
        // The fraction keeps its leading zeros here, so "05" is shown as "05" followed by the
        // unit.
        return withSign(fraction, sign) + " " + unit;
    }
    // A whole made only of zeros, such as "0005" with 2 decimals, fails this test and falls to the
    // last case.
    if (anyNonZeroDigit(whole)) {
        return withSign(groupThousands(whole), sign) + " " + name + localized("and") + fraction + " " + unit;
    }
    // Zeros before a fraction: the sign leads in both languages.
    return std::string(sign) + fraction + " " + unit;
}

std::string BKCurrencyWording::getAmountConsideringCurrencyEnteghalVajhwithAndAnd(std::string_view code,
                                                                                  std::string_view digits,
                                                                                  std::string_view sign) {
    fillEmptyTables();
    // A known code is named but never split into units: all digits are grouped as whole currency,
    // and only an unknown code is called rial.
    const std::string name = getCurrencyDigit(code) ? getCurrency(code).value_or("") : localized("rial");
    return withSign(groupThousands(digits), sign) + " " + name;
}

void BKCurrencyWording::fillEmptyTables() {
    if (currencyDigit_.empty()) {
        fillCurrencyDigitHashtable();
    }
    if (currencies_.empty() || currenciesFractionalUnit_.empty()) {
        // The language is read when the tables are filled; tables already filled are not rebuilt
        // when it changes.
        if (isEnglish()) {
            fillEnglishHashtable();
        } else {
            fillPersianHashtable();
        }
    }
}

bool BKCurrencyWording::isEnglish() const {
    // With no language source the wording is Persian; any value other than 0 means English.
    return language_ && language_() != 0;
}

std::string BKCurrencyWording::localized(std::string_view key) const {
    // Without a localizer the key itself is returned as the text.
    return localize_ ? localize_(key) : std::string(key);
}

std::string BKCurrencyWording::withSign(std::string_view number, std::string_view sign) const {
    // English puts the sign before the number, Persian after it.
    return isEnglish() ? std::string(sign) + std::string(number) : std::string(number) + std::string(sign);
}
