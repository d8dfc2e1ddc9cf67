/*
 * Tests the value types that read bank numbers from typed text: BKAccountNumber, BKCardNumber and
 * BKIBAN each convert Persian and Arabic-Indic digits to ASCII, keep the result in digits(), and
 * report a fault through failure() as a localized message. The case tables pair each text with its
 * expected digits and the localization key of its failure, an empty key meaning the text passes.
 * Further tests cover issuer prefixes of cards, the shown forms of an IBAN, which accounts have an
 * IBAN, and which IBAN maps back to one of the bank's accounts.
 */
#include "core/BKAccountNumber.h"
#include "core/BKAccountRules.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bank_numbers_test {
namespace {

// A valid account number (its check digit agrees) and the IBAN the bank gives it.
constexpr std::string_view kAccount = "0123456789010";
// 63 is the check digits, then bank code 047, kind digit 0, five zeros and kAccount: 2 + 3 + 1 + 5
// + 13 = 24 characters, without IR. Weighted as in the account rules test, kAccount's first twelve
// digits sum to 1034 = 94 × 11, remainder 0, so its check digit is 0.
constexpr std::string_view kAccountIBAN = "630470000000123456789010";
// The same account in Persian digits, two bytes each in UTF-8.
constexpr std::string_view kPersianAccount = "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"
                                             "\u06F0\u06F1\u06F0";
constexpr std::string_view kOwnCard = "6045551234567890";

struct Case {
    std::string text;
    std::string digits;
    std::string_view failureKey; // "" when the number passes
};

std::string localized(std::string_view key) {
    // An empty key stands for no failure and maps to empty text, what failure() returns for a
    // passing number; BKLocalizedString is called only for real keys.
    return key.empty() ? std::string() : BKLocalizedString(key);
}

TEST(BankNumbersTest, AccountNumberIsReadOnceAndCheckedByOneRule) {
    // Empty text asks for an account, 12 or 14 digits get the length message, and 13 characters
    // with a failing check digit or a letter are called wrong; digits() keeps text it cannot read
    // as digits unchanged.
    const std::vector<Case> cases = {
        {std::string(kAccount), std::string(kAccount), ""},
        {std::string(kPersianAccount), std::string(kAccount), ""},
        {"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660\u0661\u0660",
         std::string(kAccount), ""}, // Arabic-Indic digits
        {"", "", "APPLICATION_UI_PLEASEENTERACCOUNT"},
        {"012345678901", "012345678901", "APPLICATION_UI_ACCUNTMUSTBE"},
        {"01234567890105", "01234567890105", "APPLICATION_UI_ACCUNTMUSTBE"},
        {"0123456789011", "0123456789011", "APPLICATION_UI_ACCOUNTWRONGNUMBER"}, // check digit
        {"012345678901a", "012345678901a", "APPLICATION_UI_ACCOUNTWRONGNUMBER"},
    };
    for (const auto& c : cases) {
        const auto number = BKAccountNumber::fromText(c.text);
        EXPECT_EQ(number.digits(), c.digits) << c.text;
        EXPECT_EQ(number.failure(), localized(c.failureKey)) << c.text;
        EXPECT_EQ(number.isValid(), c.failureKey.empty()) << c.text;
    }
    // A form that calls every fault of a typed number wrong.
    EXPECT_EQ(BKAccountNumber::fromText("0123").failure(kBKAccountNumberWrongTexts),
              localized("APPLICATION_UI_ACCOUNTWRONGNUMBER"));
    // currency() gives two characters of a valid number and empty text for an invalid one.
    EXPECT_EQ(BKAccountNumber::fromText(kAccount).currency(), "01");
    EXPECT_EQ(BKAccountNumber::fromText("0123").currency(), "");
}

TEST(BankNumbersTest, CardNumberIsReadOnceCheckedByOneRuleAndShownInFours) {
    // A card must be 16 digits: any other length, or a letter among 16 characters, is called
    // wrong, while another issuer's card passes unless failure() is asked for the own bank.
    const std::vector<Case> cases = {
        {std::string(kOwnCard), std::string(kOwnCard), ""},
        {"\u06F6\u06F0\u06F4\u06F5\u06F5\u06F5\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9\u06F0",
         std::string(kOwnCard), ""},
        {"", "", "APPLICATION_UI_PLEASEENTERCARDNUMBER"},
        {"604555123456789", "604555123456789", "APPLICATION_UI_WRONGCARDNUMBER"},
        {"60455512345678901", "60455512345678901", "APPLICATION_UI_WRONGCARDNUMBER"},
        {"604555123456789a", "604555123456789a", "APPLICATION_UI_WRONGCARDNUMBER"},
        {"6037991234567890", "6037991234567890", ""}, // another bank's card pays
    };
    for (const auto& c : cases) {
        const auto card = BKCardNumber::fromText(c.text);
        EXPECT_EQ(card.digits(), c.digits) << c.text;
        EXPECT_EQ(card.failure(), localized(c.failureKey)) << c.text;
    }
    const auto other = BKCardNumber::fromText("6037991234567890");
    // Asked for BKCardIssuer::OwnBank, the other bank's card gets notOwnBankText, which contains
    // the localized text of kOwnBankPrefix.
    EXPECT_EQ(other.failure(kBKCardNumberTexts, BKCardIssuer::OwnBank), BKCardNumber::notOwnBankText());
    EXPECT_EQ(BKCardNumber::fromText(kOwnCard).failure(kBKCardNumberTexts, BKCardIssuer::OwnBank), "");
    // The length comes first: a short card is wrong, not another bank's.
    EXPECT_EQ(BKCardNumber::fromText("6037").failure(kBKCardNumberTexts, BKCardIssuer::OwnBank),
              localized("APPLICATION_UI_WRONGCARDNUMBER"));
    EXPECT_NE(BKCardNumber::notOwnBankText().find(BKLocalizedString(BKCardNumber::kOwnBankPrefix)),
              std::string::npos);

    // shown() groups the 16 digits by four with hyphens. In these cases a 2 or 3 after the six
    // issuer digits marks a credit card, while a 1, or a card of only six digits, does not.
    EXPECT_EQ(BKCardNumber::fromText(kOwnCard).shown(), "6045-5512-3456-7890");
    EXPECT_TRUE(BKCardNumber::fromText(kOwnCard).isOwnBank());
    EXPECT_FALSE(other.isOwnBank());
    EXPECT_TRUE(BKCardNumber::fromText("6045552234567890").isCreditCard());
    EXPECT_TRUE(BKCardNumber::fromText("6045553234567890").isCreditCard());
    EXPECT_FALSE(BKCardNumber::fromText(kOwnCard).isCreditCard());
    EXPECT_FALSE(BKCardNumber::fromText("604555").isCreditCard());
}

TEST(BankNumbersTest, CardIssuerIsItsFirstSixDigitsOrNothing) {
    struct IssuerCase {
        const char* text;
        const char* issuer;
        const char* after;
    };
    // The issuer is the first six digits and the rest follows them, so a masked ten-digit card
    // still yields its prefix; fewer than six digits give neither, and Persian digits are
    // converted first.
    const IssuerCase cases[] = {
        {"6045551234567890", "604555", "1234567890"},
        {"6037997890", "603799", "7890"}, // a masked card: the prefix and the last four
        {"۶۰۳۷۹۹۷", "603799", "7"},
        {"604555", "604555", ""},
        {"60455", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const auto card = BKCardNumber::fromText(c.text);
        EXPECT_EQ(card.issuerDigits(), c.issuer) << c.text;
        EXPECT_EQ(card.digitsAfterIssuer(), c.after) << c.text;
        // issuerName looks the six digits up as a localization key; an empty issuer gives an empty
        // name without a lookup.
        EXPECT_EQ(card.issuerName(), *c.issuer ? BKLocalizedString(c.issuer) : "") << c.text;
    }
    EXPECT_EQ(BKCardNumber::fromText(kOwnCard).issuerName(), BKOwnBankName());
}

TEST(BankNumbersTest, IBANIsReadOnceCheckedByOneRuleAndShownTwoWays) {
    const std::string valid(kAccountIBAN);
    // Only the second check digit changes, 3 to 9, so the form stays valid and only the tested
    // check fails.
    std::string wrongCheck = valid;
    wrongCheck[1] = wrongCheck[1] == '9' ? '8' : '9';
    struct IBANCase {
        std::string text;
        std::string digits;
        std::string_view testedKey; // with the check digits tested
        std::string_view serverKey; // with them left to the server
    };
    // A leading IR is dropped and Persian digits converted; 23 characters, and 24 with a letter,
    // both get the length message, while a failing check digit is reported only when failure() is
    // asked to test it.
    const std::vector<IBANCase> cases = {
        {valid, valid, "", ""},
        {"IR" + valid, valid, "", ""}, // as a reply carries it
        {"\u06F6\u06F3\u06F0\u06F4\u06F7\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F1\u06F2\u06F3\u06F4"
         "\u06F5"
         "\u06F6\u06F7\u06F8\u06F9\u06F0\u06F1\u06F0",
         valid, "", ""},
        {"", "", "APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA", "APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA"},
        {valid.substr(1), valid.substr(1), "APPLICATION_UI_DESTINATIONSHEBALENGTH",
         "APPLICATION_UI_DESTINATIONSHEBALENGTH"},
        {valid.substr(0, 23) + "x", valid.substr(0, 23) + "x", "APPLICATION_UI_DESTINATIONSHEBALENGTH",
         "APPLICATION_UI_DESTINATIONSHEBALENGTH"},
        {wrongCheck, wrongCheck, "APPLICATION_UI_IBANNOTCORRECT", ""},
    };
    for (const auto& c : cases) {
        const auto iban = BKIBAN::fromText(c.text);
        EXPECT_EQ(iban.digits(), c.digits) << c.text;
        EXPECT_EQ(iban.failure(BKIBANCheckDigits::Tested), localized(c.testedKey)) << c.text;
        EXPECT_EQ(iban.failure(BKIBANCheckDigits::LeftToServer), localized(c.serverKey)) << c.text;
    }

    const auto iban = BKIBAN::fromText(valid);
    // withCountryCode puts IR back in front; an empty BKIBAN gives nothing, not IR alone.
    EXPECT_EQ(iban.withCountryCode(), "IR" + valid);
    EXPECT_EQ(BKIBAN().withCountryCode(), "");
    // As printed: "IR", the check digits, then fours. The same of a text as it stands, whatever grouping
    // it came with, its Persian digits kept.
    EXPECT_EQ(iban.grouped(), "IR63 0470 0000 0012 3456 7890 10");
    EXPECT_EQ(BKIBAN::fromText("0709").grouped(), "IR07 09");
    EXPECT_EQ(BKIBAN().grouped(), "");
    const struct {
        const char* text;
        const char* shown;
    } texts[] = {
        {"6304 7000 0000 1234 5678 9010", "IR63 0470 0000 0012 3456 7890 10"},
        {"IR63-0470-0000-0012-3456-7890-10", "IR63 0470 0000 0012 3456 7890 10"},
        {"\u06F0\u06F7\u06F0\u06F9", "IR\u06F0\u06F7 \u06F0\u06F9"},
        {"IR", ""},
        {"", ""},
    };
    // groupedText works on the raw text: spaces, hyphens and a leading IR go before regrouping,
    // Persian digits stay as typed, and IR alone gives empty text.
    for (const auto& t : texts)
        EXPECT_EQ(BKIBAN::groupedText(t.text), t.shown) << t.text;
    // groupedWithCountryCode uses hyphens, the form getIBANAccountQTMPLV returns, as a later test
    // compares.
    EXPECT_EQ(iban.groupedWithCountryCode(), "IR63-0470-0000-0012-3456-7890-10");
    EXPECT_EQ(BKIBAN().groupedWithCountryCode(), "");
    // bankCode is the three characters after the check digits. endsWithAccount holds for kAccount,
    // not for another valid account, and not for a 23-character IBAN even though it ends with
    // kAccount.
    EXPECT_EQ(iban.bankCode(), "047");
    EXPECT_TRUE(iban.endsWithAccount(BKAccountNumber::fromText(kAccount)));
    EXPECT_FALSE(iban.endsWithAccount(BKAccountNumber::fromText("0123456789026")));
    EXPECT_FALSE(BKIBAN::fromText(valid.substr(1)).endsWithAccount(BKAccountNumber::fromText(kAccount)));
}

TEST(BankNumbersTest, OnlyTheBanksOwnCurrentAndDepositAccountsHaveAnIBAN) {
    // ofAccount gives kAccountIBAN's 24 digits and the hyphenated text of getIBANAccountQTMPLV; a
    // failing check digit or an empty account gives an empty IBAN.
    EXPECT_EQ(BKIBAN::ofAccount(BKAccountNumber::fromText(kAccount)).digits(), kAccountIBAN);
    EXPECT_EQ(BKIBAN::ofAccount(BKAccountNumber::fromText(kAccount)).groupedWithCountryCode(),
              getIBANAccountQTMPLV(kAccount));
    EXPECT_EQ(BKIBAN::ofAccount(BKAccountNumber::fromText(kPersianAccount)).digits(), kAccountIBAN);
    EXPECT_TRUE(BKIBAN::ofAccount(BKAccountNumber::fromText("0123456789011")).empty()); // wrong check digit
    EXPECT_TRUE(BKIBAN::ofAccount(BKAccountNumber()).empty());
}

// An IBAN of the bank's own stands for the account whose IBAN it is, whatever its check digits (the bank
// tests them); any other IBAN for none.
TEST(BankNumbersTest, AnIBANOfTheBanksOwnStandsForItsAccount) {
    // The rows show check digits ignored, 99 in place of 63 still giving kAccount, while another
    // bank code, kind digit 9 at index 5, a last digit that breaks the check digit, a short IBAN
    // or empty text each give an invalid account.
    const std::string own(kAccountIBAN);
    const struct {
        std::string iban;
        std::string account;
    } cases[] = {
        {own, std::string(kAccount)},
        {"99" + own.substr(2), std::string(kAccount)},
        {own.substr(0, 2) + "090" + own.substr(5), ""}, // another bank's code
        {own.substr(0, 5) + "9" + own.substr(6), ""},   // a kind digit its account does not have
        {own.substr(0, 23) + "1", ""},                  // a number whose check digit fails
        {own.substr(1), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto account = BKIBAN::fromText(c.iban).ownBankAccount();
        // Digits are read only from a valid account, so every refused IBAN compares as empty,
        // whatever digits it holds.
        EXPECT_EQ(account.isValid() ? account.digits() : "", c.account) << c.iban;
    }
}

} // namespace
} // namespace bank_numbers_test
