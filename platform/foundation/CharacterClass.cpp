/*
 * Tests the code point's ICU general-category mask against the union of the letter, mark and
 * number masks.
 */
#include "platform/foundation/CharacterClass.h"

#include <cstdint>

#include <unicode/uchar.h>

namespace platform {

bool isLetterMarkOrDigit(char32_t c) {
    constexpr std::uint32_t kAccepted = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & kAccepted) != 0;
}

} // namespace platform
