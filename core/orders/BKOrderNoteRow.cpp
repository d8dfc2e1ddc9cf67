/*
 * Converts between a BKOrderNote value and the columns of its OrderNote row, in both directions.
 * Writing maps each OrderNoteColumn to an AttributeValue through one switch, and
 * BKWriteOrderNoteRow sets every column from it. Reading starts from a default note and walks the
 * columns in their enum order, taking each into the note and repairing values a damaged or older
 * file may hold. The order matters on the way in: the cause is repaired from the state read just
 * before it, and the device's time is built from two columns at the SinceStart step.
 */
#include "core/orders/BKOrderNoteRow.h"

#include <chrono>
#include <cmath>

namespace {

// Any stored value other than the five listed states reads as Unknown, so a damaged row counts as
// perhaps booked rather than as settled or in flight.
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

// A stored 0, or one outside the range from None to CutOff, falls back by state. For example, a
// row with state Unknown and a stored cause of 0 reads CutOff, and one with state Booked reads
// None.
BKOrderCause storedOrderCause(BKOrderState state, std::int64_t stored) {
    if (stored >= static_cast<std::int64_t>(BKOrderCause::None) &&
        stored <= static_cast<std::int64_t>(BKOrderCause::CutOff) && stored != 0)
        return static_cast<BKOrderCause>(stored);
    // A note an older client found in flight at a launch was marked unknown without a cause.
    if (state == BKOrderState::Unknown || state == BKOrderState::UnknownSeen)
        return BKOrderCause::CutOff;
    return BKOrderCause::None;
}

// The device's time a row holds, unless it holds none (an older client's columns keep their defaults) or a
// value no clock gives (negative, not finite). A time beyond what a duration holds is held at its end.
std::optional<platform::DeviceMoment> storedDeviceMoment(const std::string& start, double sinceStart) {
    // An empty start with exactly 0 seconds is what a row without a device time holds, so it reads
    // as nothing. ("", 5) still reads as a moment with an empty start, which BKIsOrderNoteYoung
    // then ages by the wall clock instead.
    if (!std::isfinite(sinceStart) || sinceStart < 0 || (start.empty() && sinceStart == 0))
        return std::nullopt;
    return platform::DeviceMoment{start, platform::seconds(sinceStart)};
}

// Takes what `column` of `row` holds into `note`. BKOrderNote::of reads the columns in their order, so the
// cause is read after the state it depends on, and the device's time once both its columns can be.
void readOrderNoteColumn(BKOrderNote& note, const OrderNote& row, OrderNoteColumn column) {
    switch (column) {
    case OrderNoteColumn::Kind:
        note.kind = row.text(column);
        return;
    case OrderNoteColumn::Source:
        note.parties.source = row.text(column);
        return;
    case OrderNoteColumn::Destination:
        note.parties.destination = row.text(column);
        return;
    case OrderNoteColumn::Amount:
        note.parties.amount = row.text(column);
        return;
    case OrderNoteColumn::SentAt:
        note.sentAt = row.date(column);
        return;
    case OrderNoteColumn::State:
        note.state = storedOrderState(row.integer(column));
        return;
    case OrderNoteColumn::Naming:
        note.parties.naming = static_cast<BKOrderNaming>(row.integer(column));
        return;
    case OrderNoteColumn::Customer:
        note.customer = row.text(column);
        return;
    case OrderNoteColumn::Cause:
        note.cause = storedOrderCause(note.state, row.integer(column));
        return;
    case OrderNoteColumn::Trace:
        note.trace = row.text(column);
        return;
    case OrderNoteColumn::Refusal:
        note.refusal = row.text(column);
        return;
    case OrderNoteColumn::FromCard:
        note.fromCard = row.integer(column) != 0;
        return;
    case OrderNoteColumn::DeviceStart:
        return; // read with SinceStart
    case OrderNoteColumn::SinceStart:
        // Both columns are read here, so this works whichever of the two comes first in the enum.
        note.sentOn = storedDeviceMoment(row.text(OrderNoteColumn::DeviceStart), row.real(column));
        return;
    case OrderNoteColumn::Currency:
        note.currency = row.text(column);
        return;
    }
}

} // namespace

// Enums go through int16 and are widened to int64, fromCard becomes 1 or 0, and a note without
// sentOn stores an empty start and 0.0 seconds. storedDeviceMoment reads that pair back as
// nothing, so an absent time survives a round trip.
platform::AttributeValue BKOrderNoteStoredValue(const BKOrderNote& note, OrderNoteColumn column) {
    switch (column) {
    case OrderNoteColumn::Kind:
        return note.kind;
    case OrderNoteColumn::Source:
        return note.parties.source;
    case OrderNoteColumn::Destination:
        return note.parties.destination;
    case OrderNoteColumn::Amount:
        return note.parties.amount;
    case OrderNoteColumn::SentAt:
        return note.sentAt;
    case OrderNoteColumn::State:
        return std::int64_t{static_cast<std::int16_t>(note.state)};
    case OrderNoteColumn::Naming:
        return std::int64_t{static_cast<std::int16_t>(note.parties.naming)};
    case OrderNoteColumn::Customer:
        return note.customer;
    case OrderNoteColumn::Cause:
        return std::int64_t{static_cast<std::int16_t>(note.cause)};
    case OrderNoteColumn::Trace:
        return note.trace;
    case OrderNoteColumn::Refusal:
        return note.refusal;
    case OrderNoteColumn::FromCard:
        return std::int64_t{note.fromCard ? 1 : 0};
    case OrderNoteColumn::DeviceStart:
        return note.sentOn ? note.sentOn->start : std::string();
    case OrderNoteColumn::SinceStart:
        return note.sentOn ? std::chrono::duration<double>(note.sentOn->sinceStart).count() : 0.0;
    case OrderNoteColumn::Currency:
        return note.currency;
    }
    // Only reached for a column value outside the enum's cases.
    return platform::NullValue{};
}

bool BKWriteOrderNoteRow(const BKOrderNote& note, OrderNote& row) {
    bool written = true;
    for (std::size_t column = 0; column < kOrderNoteColumnCount; ++column) {
        const auto which = static_cast<OrderNoteColumn>(column);
        // setValue is called before `written` is tested, so a refused column does not stop the
        // later ones from being set.
        written = row.setValue(which, BKOrderNoteStoredValue(note, which)) && written;
    }
    return written;
}

BKOrderNote BKOrderNote::of(const OrderNote& row) {
    BKOrderNote note;
    // A row without an id reads as id 0.
    note.id = row.rowID().value_or(0);
    for (std::size_t column = 0; column < kOrderNoteColumnCount; ++column)
        readOrderNoteColumn(note, row, static_cast<OrderNoteColumn>(column));
    return note;
}
