#include "core/BKMaskedNumber.h"

#include "platform/foundation/TextDirection.h"

namespace {

// Characters `first` (from 0) up to `end` of UTF-8 text, as many of them as it has, each one whole.
std::string_view maskedNumberCharacters(std::string_view text, std::size_t first, std::size_t end) {
    const auto startOf = [text](std::size_t character) {
        std::size_t at = 0;
        for (std::size_t counted = 0; at < text.size(); ++at) {
            if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && counted++ == character)
                return at;
        }
        return text.size();
    };
    const std::size_t from = startOf(first);
    return text.substr(from, startOf(end) - from);
}

std::size_t maskedNumberLength(std::string_view text) {
    std::size_t characters = 0;
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return characters;
}

// The four digits that name a number.
constexpr std::size_t kMaskedNumberShownDigits = 4;

} // namespace

std::string maskNumberForDisplay(std::string_view number, BKNumberMask mask) {
    const std::string card(kBKHiddenCardDigits, '*');
    const std::string account(kBKHiddenAccountDigits, '*');
    const auto accountDigits = [&] {
        return std::string(maskedNumberCharacters(number, kBKHiddenAccountDigits,
                                                  kBKHiddenAccountDigits + kMaskedNumberShownDigits));
    };
    switch (mask) {
    case BKNumberMask::CardLastFour: {
        const std::size_t length = maskedNumberLength(number);
        const std::size_t first = length > kMaskedNumberShownDigits ? length - kMaskedNumberShownDigits : 0;
        return platform::leftToRightRun(card + " " +
                                        std::string(maskedNumberCharacters(number, first, length)));
    }
    case BKNumberMask::AccountLastFour:
        return platform::leftToRightRun(account + " " + accountDigits());
    case BKNumberMask::AccountLastFourJoined:
        return platform::leftToRightRun(account + accountDigits());
    case BKNumberMask::CardDigitsSent:
        return platform::leftToRightRun(card + " " + std::string(number));
    case BKNumberMask::CardHeadSent:
        break;
    }
    return platform::leftToRightRun(std::string(number) + card);
}
