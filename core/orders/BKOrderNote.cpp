#include "core/orders/BKOrderNote.h"

#include "core/BKMendedText.h"
#include "core/BKShownReplyText.h"

#include <chrono>
#include <cmath>

namespace {

static_assert(kBKShownReplyErrorCharacters >= kBKOrderRefusalCharacters,
              "a screen shows at least what an order's note keeps of the bank's refusal");

double secondsOf(platform::Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

std::string BKOrderNoteText(std::string_view stored, std::size_t characters) {
    return BKMendText(stored, characters, BKMendedIsolates::Dropped, BKMendedBlanks::Folded).text;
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
