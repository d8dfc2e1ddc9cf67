#include "onboarding/BKUserCode.h"

#include "platform/foundation/UnicodeText.h"

#include <unicode/uchar.h>

bool BKIsAcceptableUserCode(std::string_view code) {
    const auto points = platform::codePointsOfUtf8(code);
    if (!points) {
        return false;
    }
    constexpr std::uint32_t kAccepted = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
    for (const char32_t c : *points) {
        if ((U_GET_GC_MASK(static_cast<UChar32>(c)) & kAccepted) == 0) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> BKFirstPairValue(std::string_view text) {
    const std::string_view piece = text.substr(0, text.find('&'));
    const auto equals = piece.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = piece.substr(equals + 1);
    return std::string(rest.substr(0, rest.find('=')));
}
