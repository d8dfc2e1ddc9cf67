#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The code of the rial, the home currency, in an account number.
inline constexpr std::string_view kRialCurrencyCode = "00";

// Where the Persian names of the currencies come from.
enum class BKPersianCurrencyNames {
    // The fixed Persian texts that the command base words its amounts with.
    FixedText,
    // The current string table, as the settings singleton words them: the name of the currency with code
    // c is the text of the key "0" followed by c ("001" for "01"), its fractional unit the text of key c.
    StringTable,
};

// The tables of the 28 foreign currencies that an account can hold (decimals, names and fractional-unit
// names by two-digit code) and the wording of an amount in its currency. The code of an account is its
// account number's characters 10 and 11; "00" is the rial and has no entry.
//
// Each owner holds its own instance (every command object one, the settings singleton one) and uses it on
// the main thread. The tables start empty and a wording call fills each one that is still empty, once, in
// the language of that moment: a later change of language leaves filled names as they are until a fill
// method is called again.
class BKCurrencyWording {
public:
    using Table = std::map<std::string, std::string>;
    // Gives the user's language at the moment of the call: 0 for Persian, any other value for English.
    using LanguageSource = std::function<int()>;
    // Gives the text of a key in the current string table, or the key itself when the table has none.
    using Localizer = std::function<std::string(std::string_view key)>;

    // An empty language source stands for Persian, an empty localizer for one that knows no key.
    BKCurrencyWording(BKPersianCurrencyNames persianNames, LanguageSource language, Localizer localize);

    // Code to number of decimals, as text ("2" or "3").
    const Table& currencyDigit() const { return currencyDigit_; }
    // Code to currency name.
    const Table& currencies() const { return currencies_; }
    // Code to name of the fractional unit.
    const Table& currenciesFractionalUnit() const { return currenciesFractionalUnit_; }

    // Replaces currencyDigit with the decimals of all 28 codes.
    void fillCurrencyDigitHashtable();
    // Replace currencies and currenciesFractionalUnit with the English, or the Persian, names of all 28
    // codes; the Persian names come from where the constructor was told.
    void fillEnglishHashtable();
    void fillPersianHashtable();
    // Empties the two name tables so that the next wording fills them in the language of that moment
    // (the settings call it when the user changes the language).
    void clearNameTables();

    // The entry of a code in the tables as they stand now, or nothing when the code has none (the rial
    // "00", any unknown code, or a table not filled yet). These lookups fill nothing.
    std::optional<std::string> getCurrency(std::string_view code) const;
    std::optional<std::string> getCurrencyFractionalUnit(std::string_view code) const;
    std::optional<std::string> getCurrencyDigit(std::string_view code) const;

    // Words an amount. `digits` are the amount's decimal digits without separators, the last d of them
    // the fraction, d being the code's decimals; `sign` ("-", "+" or "") stands before the number in
    // English and after it in Persian, except in a fraction-only amount with zeros before the fraction,
    // where it leads in both languages. A code without decimals is worded as rial with the whole amount
    // grouped. The fraction is shown as received, leading zeros included. When the server sends fewer
    // digits than the decimals, the missing leading digits count as zeros ("5" in dollars is "05 Cent").
    // Fills the tables that are still empty first.
    std::string getAmountConsideringCurrencywithAndAnd(std::string_view code, std::string_view digits,
                                                       std::string_view sign);

    // Words an amount for the transfer screens: the whole amount grouped in thousands, never split into
    // a fraction, with the sign beside it as above and then a blank and the currency name, or the text
    // of "rial" when the code has no decimals. Fills the tables that are still empty first.
    std::string getAmountConsideringCurrencyEnteghalVajhwithAndAnd(std::string_view code,
                                                                   std::string_view digits,
                                                                   std::string_view sign);

private:
    void fillEmptyTables();
    bool isEnglish() const;
    std::string localized(std::string_view key) const;
    std::string withSign(std::string_view number, std::string_view sign) const;

    BKPersianCurrencyNames persianNames_;
    LanguageSource language_;
    Localizer localize_;
    Table currencyDigit_;
    Table currencies_;
    Table currenciesFractionalUnit_;
};
