#include "core/orders/BKOrderNote.h"

#include "core/BKCurrencyWording.h"
#include "core/model/OrderNote.h"

#include <chrono>
#include <cmath>

namespace {

BKOrderState storedOrderState(std::int64_t stored) {
    switch (stored) {
    case static_cast<std::int64_t>(BKOrderState::InFlight):
    case static_cast<std::int64_t>(BKOrderState::UnknownSeen):
    case static_cast<std::int64_t>(BKOrderState::Unknown):
    case static_cast<std::int64_t>(BKOrderState::Booked):
    case static_cast<std::int64_t>(BKOrderState::NotBooked):
        return static_cast<BKOrderState>(stored);
    default:
        return BKOrderState::Unknown;
    }
}

BKOrderCause storedOrderCause(BKOrderState state, std::int64_t stored) {
    if (stored >= static_cast<std::int64_t>(BKOrderCause::None) &&
        stored <= static_cast<std::int64_t>(BKOrderCause::CutOff) && stored != 0)
        return static_cast<BKOrderCause>(stored);
    // A note an older client found in flight at a launch was marked unknown without a cause.
    if (state == BKOrderState::Unknown || state == BKOrderState::UnknownSeen)
        return BKOrderCause::CutOff;
    return BKOrderCause::None;
}

// Seconds read back from the file may be anything: what is no finite time since the start reads as the
// start itself.
platform::Duration storedSinceStart(double seconds) {
    constexpr double kLongest = 1e9 * 365 * 24 * 3600; // far beyond any device's life, far within range
    if (!std::isfinite(seconds) || seconds <= 0)
        return {};
    return platform::seconds(std::min(seconds, kLongest));
}

} // namespace

BKOrderNote BKOrderNote::of(const OrderNote& row) {
    BKOrderNote note;
    note.id = row.rowID().value_or(0);
    note.kind = row.kind();
    note.parties = {row.source(), row.destination(), row.amount(), static_cast<BKOrderNaming>(row.naming())};
    note.customer = row.customer();
    note.state = storedOrderState(row.state());
    note.cause = storedOrderCause(note.state, row.cause());
    note.trace = row.trace();
    note.refusal = row.refusal();
    note.fromCard = row.fromcard();
    note.currency = row.currency().empty() ? std::string(kRialCurrencyCode) : row.currency();
    note.sentAt = row.sentat();
    note.sentOn = {row.devicestart(), storedSinceStart(row.sincestart())};
    return note;
}

bool BKIsOrderNoteYoung(const BKOrderNote& note, const platform::DeviceMoment& now) {
    const bool sameStart = !note.sentOn.start.empty() && note.sentOn.start == now.start;
    // Within one start the device's time is exact; a note from before the start is at least as old as the
    // time since the start.
    const platform::Duration age = sameStart ? now.sinceStart - note.sentOn.sinceStart : now.sinceStart;
    return age < kBKLikeOrderWindow;
}
