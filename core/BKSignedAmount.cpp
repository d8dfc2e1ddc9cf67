/*
 * Splits an amount field's optional leading sign from its number, optionally decodes that number,
 * and orders sign and amount as format arguments by the settings' language.
 */
#include "core/BKSignedAmount.h"

#include "core/BKReplyFields.h"
#include "core/BKUtility.h"

std::optional<BKSignedAmount> BKSplitLeadingSign(std::string_view field) {
    BKSignedAmount amount;
    // Only one sign character is taken off: "--5" gives the sign "-" and the number "-5".
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        amount.sign = std::string(1, field.front());
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return std::nullopt;
    }
    amount.number = std::string(field);
    return amount;
}

std::optional<BKSignedAmount> BKReadSignedMarkedNumber(std::string_view field) {
    auto amount = BKSplitLeadingSign(field);
    if (!amount) {
        return std::nullopt;
    }
    amount->number = unpackMarkedDigitPairs(amount->number);
    // A number that decodes to nothing counts as missing, so a sign with nothing readable after it
    // never reads as an amount.
    if (amount->number.empty()) {
        return std::nullopt;
    }
    return amount;
}

bool BKIsEnglishWording() {
    return BKUtility::sharedUtility().Language() != 0;
}

std::vector<std::string> BKSignAndAmountArguments(const std::string& sign, const std::string& amount) {
    if (BKIsEnglishWording()) {
        return {sign, amount};
    }
    return {amount, sign};
}
