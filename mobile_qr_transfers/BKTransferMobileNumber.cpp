#include "mobile_qr_transfers/BKTransferMobileNumber.h"

#include "platform/foundation/Text.h"

#include <algorithm>

namespace {

// A cleaned number this short is refused before it is rewritten.
constexpr std::size_t kLongestRefused = 10;
// "09" and nine digits: a domestic mobile number.
constexpr std::size_t kDomesticLength = 11;
// "+", then 10 to 12 digits.
constexpr std::size_t kShortestInternational = 11;
constexpr std::size_t kLongestInternational = 13;

std::string internationalForm(const std::string& number) {
    if (number.size() == kDomesticLength && number.starts_with("09")) {
        return "+98" + number.substr(1);
    }
    if (number.starts_with("98")) {
        return "+" + number;
    }
    return number;
}

bool isInternational(const std::string& number) {
    return number.size() >= kShortestInternational && number.size() <= kLongestInternational &&
           number[0] == '+' && number[1] >= '1' && number[1] <= '9' &&
           std::all_of(number.begin() + 2, number.end(), platform::isAsciiDigit);
}

} // namespace

BKPickedNumberAdjustments BKTransferPickedNumberAdjustments() {
    return {BKNumberWithoutSeparatorsWithLocalPrefix, BKNumberAsHeld};
}

std::string BKRemoveNonPhoneNumbers(std::string_view number) {
    // A number from the contacts may be written in Persian or Arabic-Indic digits: they are its digits.
    const std::string digits = platform::withAsciiDigits(number);
    std::string kept;
    // Bytes of a multi-byte UTF-8 character are never ASCII, so anything else outside ASCII goes whole.
    std::copy_if(digits.begin(), digits.end(), std::back_inserter(kept),
                 [](char c) { return platform::isAsciiDigit(c) || c == '+'; });
    return kept;
}

BKCheckedMobileNumber BKCheckTransferMobileNumber(std::string_view number) {
    const std::string cleaned = BKRemoveNonPhoneNumbers(number);
    if (cleaned.size() <= kLongestRefused) {
        return {cleaned, false};
    }
    std::string rewritten = internationalForm(cleaned);
    const bool valid = isInternational(rewritten);
    return {std::move(rewritten), valid};
}
