/*
 * Checks the country-code field's text: it must be "+" followed by at most three ASCII digits. For
 * example, "+44" gives "44" and "+" gives "", while "44" and "+1234" give nothing.
 */
#include "onboarding/BKCountryCode.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestCountryCode = 3;

} // namespace

bool BKIsAcceptableCountryCode(std::string_view code) {
    return code.size() <= kLongestCountryCode &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> BKCountryCodeOfFieldText(std::string_view fieldText) {
    if (fieldText.empty() || fieldText.front() != '+') {
        return std::nullopt;
    }
    const std::string_view code = fieldText.substr(1);
    if (!BKIsAcceptableCountryCode(code)) {
        return std::nullopt;
    }
    return std::string(code);
}
