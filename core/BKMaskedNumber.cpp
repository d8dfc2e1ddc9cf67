/*
 * Builds the masked display text of a card or account number: a fixed run of asterisks joined to
 * the digits the mask keeps, in the order the mask sets, wrapped as one left-to-right run.
 */
#include "core/BKMaskedNumber.h"

#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"

namespace {

// The four digits that name a number.
constexpr std::size_t kMaskedNumberShownDigits = 4;

} // namespace

std::string maskNumberForDisplay(std::string_view number, BKNumberMask mask) {
    const std::string card(kBKHiddenCardDigits, '*');
    const std::string account(kBKHiddenAccountDigits, '*');
    const auto accountDigits = [&] {
        // Takes at most four code units from the tenth on; with 13 digits that is the tenth to the
        // thirteenth.
        return platform::utf16Substring(number, kBKHiddenAccountDigits, kMaskedNumberShownDigits);
    };
    switch (mask) {
    case BKNumberMask::CardLastFour: {
        const std::size_t length = platform::utf16Length(number);
        // Starts at the last four code units: a length of 16 starts at 12, and four or fewer
        // starts at 0 and shows the whole number.
        const std::size_t first = length > kMaskedNumberShownDigits ? length - kMaskedNumberShownDigits : 0;
        return platform::leftToRightRun(card + " " +
                                        platform::utf16Substring(number, first, kMaskedNumberShownDigits));
    }
    case BKNumberMask::AccountLastFour:
        return platform::leftToRightRun(account + " " + accountDigits());
    case BKNumberMask::AccountLastFourJoined:
        return platform::leftToRightRun(account + accountDigits());
    case BKNumberMask::CardDigitsSent:
        return platform::leftToRightRun(card + " " + std::string(number));
    case BKNumberMask::CardHeadSent:
        // Leaves the switch for the head-first form, which any other value of the mask also
        // reaches.
        break;
    }
    return platform::leftToRightRun(std::string(number) + card);
}
