#include "banking/BKTokenTypes.h"

#include "core/BKLocalization.h"

#include <array>

namespace {

// In index order; a code is looked up from the first entry on.
constexpr std::array<std::string_view, kBKNoTokenType> kCodes = {"05", "01", "10", "11", "08", "09"};

} // namespace

int BKTokenTypeIndex(std::string_view code) {
    for (std::size_t index = 0; index < kCodes.size(); ++index) {
        if (kCodes[index] == code)
            return static_cast<int>(index);
    }
    return kBKNoTokenType;
}

std::string_view BKTokenTypeCode(int index) {
    if (index < 0 || index >= kBKNoTokenType)
        return {};
    return kCodes[static_cast<std::size_t>(index)];
}

std::string BKTokenTypeLabel(std::string_view code) {
    return BKLocalizedString(std::string("TOKEN").append(code));
}
