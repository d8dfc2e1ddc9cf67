#include "ui/BKLocalMobileNumber.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

namespace {

constexpr std::size_t kMobileLength = 11;

} // namespace

std::string BKLocalMobileNumber(std::string_view mobile) {
    std::u16string kept;
    for (char16_t c : platform::toUtf16(mobile)) {
        if (!platform::isWhitespace(c))
            kept.push_back(c);
    }
    return platform::replacingOccurrences(platform::toUtf8(kept), "+98", "0");
}

std::string BKLocalMobileNumberFailure(std::string_view mobile) {
    if (mobile.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER");
    const std::string number = BKLocalMobileNumber(mobile);
    if (platform::utf16Length(number) != kMobileLength)
        return BKLocalizedString("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT");
    if (!platform::hasPrefix(number, "09"))
        return BKLocalizedString("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDSTARTSWITH09");
    return {};
}
