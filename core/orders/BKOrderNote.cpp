#include "core/orders/BKOrderNote.h"

#include "platform/foundation/UnicodeText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Characters that would reorder the text they stand in (embeddings, overrides, isolates) or that a line
// cannot show.
bool isNoteTextBreaker(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isNoteTextControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

double secondsOf(platform::Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

std::string BKOrderNoteText(std::string_view stored, std::size_t characters) {
    // A character at a time: the dropped ones do not count, and reading stops at the first character past
    // the ones kept, however long the text is. Malformed bytes read as U+FFFD, as everywhere else.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(stored.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(
        stored.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    icu::UnicodeString text;
    std::size_t kept = 0;
    bool cut = static_cast<std::size_t>(length) < stored.size();
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (isNoteTextBreaker(static_cast<char32_t>(c)))
            continue;
        if (kept == characters) {
            cut = true;
            break;
        }
        text.append(isNoteTextControl(static_cast<char32_t>(c)) ? UChar32{U' '} : c);
        ++kept;
    }
    if (cut)
        text.append(static_cast<UChar32>(0x2026));
    return platform::utf8FromUnicode(text);
}

bool BKIsOrderNoteYoung(const BKOrderNote& note, const platform::DeviceMoment& now, platform::Date wallNow) {
    const double window = secondsOf(kBKLikeOrderWindow);
    const auto& sent = note.sentOn;
    if (sent && !sent->start.empty() && !now.start.empty()) {
        // Across a restart the time between is unknown, but never less than the time since this start.
        if (sent->start != now.start)
            return now.sinceStart < kBKLikeOrderWindow;
        if (sent->sinceStart <= now.sinceStart)
            return now.sinceStart - sent->sinceStart < kBKLikeOrderWindow;
    }
    const double sentAt = note.sentAt.secondsSince1970;
    if (std::isfinite(sentAt) && std::isfinite(wallNow.secondsSince1970) &&
        wallNow.secondsSince1970 >= sentAt)
        return wallNow.secondsSince1970 - sentAt < window;
    if (sent) {
        // Whether or not the device started again meanwhile, at least this much of its time has passed.
        const auto least =
            sent->sinceStart <= now.sinceStart ? now.sinceStart - sent->sinceStart : now.sinceStart;
        return least < kBKLikeOrderWindow;
    }
    return true;
}
