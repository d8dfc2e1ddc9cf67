#include "core/BKMaskedNumber.h"

#include "platform/foundation/TextDirection.h"

std::string maskNumberForDisplay(std::string_view shownDigits, std::size_t hiddenCount,
                                 BKHiddenDigits hidden) {
    const std::string asterisks(hiddenCount, '*');
    switch (hidden) {
    case BKHiddenDigits::FirstThenBlank:
        return platform::leftToRightRun(asterisks + " " + std::string(shownDigits));
    case BKHiddenDigits::First:
        return platform::leftToRightRun(asterisks + std::string(shownDigits));
    case BKHiddenDigits::Last:
        break;
    }
    return platform::leftToRightRun(std::string(shownDigits) + asterisks);
}
