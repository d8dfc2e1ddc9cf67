#pragma once

#include <cstdint>

// Where a money order stands in its life, from the command that sends it to the note the device keeps
// of it (BKOrderNotes) until the customer has seen how it ended:
//
//   Unsent -> InFlight -> Booked | NotBooked | Unknown -> (seen) gone | UnknownSeen -> (old) gone
//
// A command is Unsent until its order leaves, then InFlight, then Booked, NotBooked or Unknown. Its note
// holds the same state on disk, saved before the order leaves, and goes only once she has seen the end:
// a booked or not booked note when its receipt or result has been on screen, an unknown one becomes
// UnknownSeen and goes once it is old. The values are stored in OrderNote rows: never renumber them.
enum class BKOrderState : std::int16_t {
    // Not sent yet: no order has left, and no note is kept.
    Unsent = -1,
    // Handed to the transport; no outcome yet. On disk at a launch: cut off by the end of a process.
    InFlight = 0,
    // The customer has seen that the bank may have booked it: a like order asks first while it is young.
    UnknownSeen = 1,
    // It may have reached the bank and no readable answer came (the bank may have booked it); she has not
    // seen so yet.
    Unknown = 2,
    // The bank booked it; she has not seen so yet.
    Booked = 3,
    // Nothing was booked: it never reached the bank, or the bank refused it in its own words. The same
    // order may be corrected and sent again. She has not seen so yet.
    NotBooked = 4,
};

// Why an order ended as it did, in the words she is told.
enum class BKOrderCause : std::int16_t {
    // Booked or in flight: nothing to explain.
    None = 0,
    // Not booked: the bank refused it in its own words (kept with the note).
    BankRefused = 1,
    // Not booked: the bank refused the request because her login had expired.
    LoginExpired = 2,
    // Not booked: nothing of it reached the bank (no network, a connection that failed before any of the
    // order left, no answer before it left).
    NeverReached = 3,
    // Unknown: the connection broke after the order had left.
    ConnectionBroke = 4,
    // Unknown: no answer came within the idle time-out.
    NoAnswer = 5,
    // Unknown: an answer came that could not be read as the bank's (not text, outside its layout, a
    // gateway's page or status).
    UnreadableAnswer = 6,
    // Unknown: the process ended while the order was in flight (a note found in flight at a launch).
    CutOff = 7,
};
