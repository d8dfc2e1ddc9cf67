#include "banking/BKTransferFormChecks.h"
#include "core/BKBankNumbers.h"

#include "core/BKAccountRules.h"
#include "core/BKInputRules.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

#include <cstddef>

namespace {

constexpr std::size_t kIBANLength = 24;
// An IBAN of the bank ends with the 13-digit account number it stands for.
constexpr std::size_t kIBANAccountPosition = kIBANLength - kBKAccountNumberLength;
// Where an account number holds its currency code.
constexpr std::size_t kCurrencyPosition = 10;
constexpr std::size_t kCurrencyLength = 2;
// The first six digits of the bank's own cards, also the key of the bank's name.
// Where a card's kind stands, and the kinds that mark a credit card.
constexpr std::size_t kCardKindPosition = 6;
constexpr std::string_view kCreditCardKinds = "23";

std::string currencyOf(std::string_view accountNumber) {
    return platform::utf16Substring(accountNumber, kCurrencyPosition, kCurrencyLength);
}

} // namespace

std::string BKDestinationAccountCheckFailures(std::string_view destination) {
    if (destination.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER");
    if (platform::utf16Length(destination) != kBKAccountNumberLength)
        return BKLocalizedString("APPLICATION_UI_ACCUNTMUSTBE");
    if (!isAccountNumberValid(destination))
        return BKLocalizedString("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    return {};
}

std::string BKSourceAndDestinationCheckFailures(std::string_view source, std::string_view destination) {
    if (platform::utf16Length(destination) != kBKAccountNumberLength)
        return {};
    if (currencyOf(source) != currencyOf(destination))
        return BKLocalizedString("APPLICATION_UI_ACCOUNTCURRENCY");
    if (destination == source)
        return BKLocalizedString("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME");
    return {};
}

std::string BKAccountToCardCheckFailures(std::string_view card) {
    if (card.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERDESTINATIONCARDNUMBER");
    if (platform::utf16Length(card) != kBKCardNumberLength)
        return BKLocalizedString("APPLICATION_UI_CARDNUMBERLENGHT");
    std::string failures;
    if (!card.starts_with(kBKOwnBankCardPrefix))
        BKAppendFailure(failures,
                        platform::formatTemplate(BKLocalizedString("APPLICATION_UI_BELONGCARDNUMBER"),
                                                 {BKLocalizedString(kBKOwnBankCardPrefix)}));
    if (kCreditCardKinds.find(card[kCardKindPosition]) != std::string_view::npos)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_CANNOTUSECREADITCARD"));
    return failures;
}

std::string BKDestinationIBANCheckFailures(std::string_view iban,
                                           std::optional<std::string_view> sourceAccountNumber,
                                           BKIBANCheckDigits checkDigits, const BKIBANCheckTexts& texts) {
    if (iban.empty())
        return BKLocalizedString(texts.missing);
    if (platform::utf16Length(iban) != kIBANLength)
        return BKLocalizedString(texts.wrongLength);
    if (checkDigits == BKIBANCheckDigits::Tested && !isIBANValid(iban))
        return BKLocalizedString("APPLICATION_UI_IBANNOTCORRECT");
    if (sourceAccountNumber &&
        platform::utf16Substring(iban, kIBANAccountPosition, kBKAccountNumberLength) == *sourceAccountNumber)
        return BKLocalizedString("APPLICATION_UI_SAMEACC");
    return {};
}

std::string BKPaymentIdentifierCheckFailures(std::string_view paymentId) {
    if (checkIfHasAsciiCharacterOrAmpersand(paymentId))
        return BKLocalizedString("APPLICATION_UI_NONASCII");
    return {};
}
