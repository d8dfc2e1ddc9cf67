/*
 * Checks for a transfer's destination account, its card, its IBAN, its payment identifier, and the
 * pair of source and destination accounts. Each check parses the typed text with BKAccountNumber,
 * BKCardNumber or BKIBAN and turns the result into localised failure texts, or "" when the text
 * passes. The number checks take their keys from BKNumberCheckTexts tables, either defined here or
 * passed in. The card check adds independent bank and credit-card tests after its length test.
 */
#include "banking/BKTransferFormChecks.h"

#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKInputRules.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "platform/foundation/Text.h"

namespace {

// The keys BKAccountNumber::failure chooses among for a destination account.
constexpr BKNumberCheckTexts kDestinationAccountTexts = {"APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER",
                                                         "APPLICATION_UI_ACCUNTMUSTBE",
                                                         "APPLICATION_UI_ACCOUNTWRONGNUMBER"};
// The card texts hold two keys only, against three for an account.
constexpr BKNumberCheckTexts kDestinationCardTexts = {"APPLICATION_UI_PLEASEENTERDESTINATIONCARDNUMBER",
                                                      "APPLICATION_UI_CARDNUMBERLENGHT"};

} // namespace

std::string BKDestinationAccountCheckFailures(std::string_view destination) {
    return BKAccountNumber::fromText(destination).failure(kDestinationAccountTexts);
}

std::string BKSourceAndDestinationCheckFailures(std::string_view source, std::string_view destination) {
    const auto sourceNumber = BKAccountNumber::fromText(source);
    const auto destinationNumber = BKAccountNumber::fromText(destination);
    // A destination of any other length gives no pair failure here;
    // BKDestinationAccountCheckFailures reports its length.
    if (platform::utf16Length(destinationNumber.digits()) != BKAccountNumber::kLength)
        return {};
    // Currency is compared before identity. Two identical numbers therefore pass this test and
    // reach the sameness test, while different currencies never do.
    if (sourceNumber.currency() != destinationNumber.currency())
        return BKLocalizedString("APPLICATION_UI_ACCOUNTCURRENCY");
    if (destinationNumber == sourceNumber)
        return BKLocalizedString("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME");
    return {};
}

std::string BKAccountToCardCheckFailures(std::string_view typed) {
    const auto card = BKCardNumber::fromText(typed);
    // An empty or wrong-length card returns at once, without the bank and credit-card tests.
    if (auto failure = card.failure(kDestinationCardTexts); !failure.empty())
        return failure;
    std::string failures;
    // The two remaining tests are independent, so a credit card of another bank gets both texts,
    // joined in this order.
    if (!card.isOwnBank())
        BKAppendFailure(failures, BKCardNumber::notOwnBankText());
    if (card.isCreditCard())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_CANNOTUSECREADITCARD"));
    return failures;
}

std::string BKDestinationIBANCheckFailures(std::string_view typed,
                                           std::optional<std::string_view> sourceAccountNumber,
                                           BKIBANCheckDigits checkDigits, const BKNumberCheckTexts& texts) {
    const auto iban = BKIBAN::fromText(typed);
    if (auto failure = iban.failure(checkDigits, texts); !failure.empty())
        return failure;
    // With a source account given, an IBAN that passes its own checks but ends with that account
    // is refused as the same account.
    if (sourceAccountNumber && iban.endsWithAccount(BKAccountNumber::fromText(*sourceAccountNumber)))
        return BKLocalizedString("APPLICATION_UI_SAMEACC");
    return {};
}

std::string BKPaymentIdentifierCheckFailures(std::string_view paymentId) {
    // The screening's answer is returned as it stands, so its empty result means the identifier
    // passes.
    return BKScreeningRefusal(paymentId);
}
