/*
 * Wraps values in left-to-right isolate marks, and finds a paragraph's base direction by scanning
 * its code points against ICU's bidirectional classes. The scan tracks isolate depth so that
 * letters inside LRI, RLI or FSI runs, such as those leftToRightRun makes, do not decide the
 * paragraph.
 */
#include "platform/foundation/TextDirection.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace platform {

std::string leftToRightRun(std::string_view text) {
    std::string run;
    run.reserve(text.size() + kLeftToRightIsolate.size() + kPopDirectionalIsolate.size());
    run += kLeftToRightIsolate;
    run += text;
    run += kPopDirectionalIsolate;
    return run;
}

std::optional<TextDirection> firstStrongDirection(std::string_view paragraph) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(paragraph.data());
    const auto length = static_cast<std::int64_t>(paragraph.size());
    // Depth of open isolates; a strong letter decides only at depth zero.
    int isolates = 0;
    for (std::int64_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        switch (u_charDirection(c)) {
        case U_LEFT_TO_RIGHT_ISOLATE:
        case U_RIGHT_TO_LEFT_ISOLATE:
        case U_FIRST_STRONG_ISOLATE:
            ++isolates;
            break;
        case U_POP_DIRECTIONAL_ISOLATE:
            // A PDI with no isolate open is ignored rather than driving the depth negative.
            if (isolates > 0)
                --isolates;
            break;
        case U_LEFT_TO_RIGHT:
            if (isolates == 0)
                return TextDirection::LeftToRight;
            break;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            if (isolates == 0)
                return TextDirection::RightToLeft;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace platform
