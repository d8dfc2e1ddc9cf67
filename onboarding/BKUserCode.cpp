/*
 * Reads server-issued user codes. BKReplyUserCode trims a reply to its key and keeps it only when
 * every code point is a letter, mark or digit. BKFirstPairValue cuts out the first pair's value
 * and leaves the checking to its caller.
 */
#include "onboarding/BKUserCode.h"

#include "core/BKReplyParser.h"
#include "platform/foundation/CharacterClass.h"
#include "platform/foundation/UnicodeText.h"

#include <algorithm>

bool BKIsAcceptableUserCode(std::string_view code) {
    const auto points = platform::codePointsOfUtf8(code);
    // Malformed UTF-8 gives no code points and fails. Empty text gives an empty list, which all_of
    // accepts.
    if (!points) {
        return false;
    }
    return std::all_of(points->begin(), points->end(), platform::isLetterMarkOrDigit);
}

std::optional<std::string> BKReplyUserCode(std::string_view replied) {
    const std::string_view code = BKReplyKey(replied);
    if (!BKIsAcceptableUserCode(code)) {
        return std::nullopt;
    }
    return std::string(code);
}

std::optional<std::string> BKFirstPairValue(std::string_view text) {
    // For example, "a=b=c&d=e" gives the piece "a=b=c", the rest "b=c" and the value "b". "key=&x"
    // gives "" rather than nothing.
    const std::string_view piece = text.substr(0, text.find('&'));
    const auto equals = piece.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = piece.substr(equals + 1);
    return std::string(rest.substr(0, rest.find('=')));
}
