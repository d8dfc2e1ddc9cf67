/*
 * Cleans up and checks mobile numbers typed into forms. BKLocalMobileNumber strips blanks and
 * turns "+98" into "0". BKLocalMobileNumberOfBanksForm turns the bank's "98…" form back into the
 * local "09…" form. BKLocalMobileNumberFailure applies its empty, length and prefix rules in that
 * order, and tests length and prefix on the cleaned-up text.
 */
#include "ui/BKLocalMobileNumber.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kMobileLength = 11;
constexpr std::string_view kBanksCountryCode = "98";

} // namespace

std::string BKLocalMobileNumber(std::string_view mobile) {
    std::u16string kept;
    // Blanks are tested per UTF-16 unit, so spaces of any script are dropped before "+98" is
    // looked for, and "+98 912…" still matches.
    for (char16_t c : platform::toUtf16(mobile)) {
        if (!platform::isWhitespace(c))
            kept.push_back(c);
    }
    return platform::replacingOccurrences(platform::toUtf8(kept), "+98", "0");
}

std::string BKLocalMobileNumberOfBanksForm(std::string_view number) {
    std::string_view digits = number;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    // The size test runs first, which keeps digits[2] in range. Example: "+989121234567" loses its
    // "+" and leaves 12 = 2 + 11 − 1 digits, starting "98" then '9', so the result is "0" +
    // "9121234567" = "09121234567".
    const bool local = digits.size() == kBanksCountryCode.size() + kMobileLength - 1 &&
                       digits.starts_with(kBanksCountryCode) && digits[kBanksCountryCode.size()] == '9' &&
                       std::all_of(digits.begin(), digits.end(), platform::isAsciiDigit);
    return local ? "0" + std::string(digits.substr(kBanksCountryCode.size())) : std::string(number);
}

std::string BKLocalMobileNumberFailure(std::string_view mobile) {
    if (mobile.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER");
    const std::string number = BKLocalMobileNumber(mobile);
    // Only text that is empty as typed gets the empty message; blanks alone clean up to length 0
    // and fail here.
    if (platform::utf16Length(number) != kMobileLength)
        return BKLocalizedString("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT");
    if (!platform::hasPrefix(number, "09"))
        return BKLocalizedString("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDSTARTSWITH09");
    return {};
}
