/*
 * Builds the two texts of an inbox row from a stored reply: a title found by looking up localized
 * entries, and a date-and-time line. The title tries the two session and authentication keys
 * first. Otherwise it takes the body's first three UTF-16 characters, uppercased, as a command
 * word. The date line joins the Persian date and the time of day.
 */
#include "settings_info/BKInboxRowTexts.h"

#include "core/BKLocalization.h"
#include "core/BKReplyParser.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/UnicodeText.h"
#include "ui/BKMomentTexts.h"

#include <string_view>

namespace {

constexpr std::string_view kUnknownTitleKey = "MESSAGECOMMAND_UNKNOWN_TITLE";
// A command word is three characters long.
constexpr std::size_t kWordLength = 3;

// Only the bytes 'a' to 'z' change, so bytes of multibyte UTF-8 characters pass through untouched.
std::string asciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

} // namespace

std::string BKInboxRowTitle(std::span<const std::uint8_t> body) {
    const std::string text(body.begin(), body.end());
    if (const std::string_view key = BKReplyKey(text); key == "session.invalid" || key == "auth.error")
        return BKLocalizedString(key);
    // The UTF-8 check comes first, so the UTF-16 length is only measured on well-formed text.
    if (!platform::isWellFormedUtf8(text) || platform::utf16Length(text) < kWordLength)
        return BKLocalizedString(kUnknownTitleKey);
    const std::string key =
        "MESSAGECOMMAND_" + asciiUpper(platform::utf16Substring(text, 0, kWordLength)) + "_TITLE";
    std::string title = BKLocalizedString(key);
    // A lookup that returns its own key counts as having no entry, so an unknown word such as
    // "xyz" falls back to the unknown title.
    return title == key ? BKLocalizedString(kUnknownTitleKey) : title;
}

std::string BKInboxRowDate(platform::Date when) {
    return BKPersianDateOf(when) + " " + BKTimeOfDayWithSecondsOf(when);
}
