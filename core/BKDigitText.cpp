/*
 * The empty text gives true, since all_of over nothing holds.
 */
#include "core/BKDigitText.h"

#include "platform/foundation/Text.h"

#include <algorithm>

bool BKIsAsciiDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), platform::isAsciiDigit);
}
