#pragma once

#include "core/orders/BKOrderParties.h"
#include "core/orders/BKOrderState.h"
#include "platform/foundation/Date.h"
#include "platform/runloop/Clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class OrderNote;

// What the device knows of one money order, as its note holds it (core/model/OrderNote.h): a value the
// rules and the customer's words read, never a row that changes under them.
struct BKOrderNote {
    // The row's identity in the store; never reused.
    std::int64_t id = 0;
    // The command's class name.
    std::string kind;
    BKOrderParties parties;
    // The registered mobile number the order was sent under. A note written before notes carried their
    // customer is read as the one of the number registered when this run began (BKOrderNotes).
    std::string customer;
    BKOrderState state = BKOrderState::InFlight;
    BKOrderCause cause = BKOrderCause::None;
    // The trace the bank gave a booked order; "" when its reply named none.
    std::string trace;
    // The bank's words refusing an order it did not book, cut and mended as BKOrderNoteText keeps them.
    std::string refusal;
    // Paid from a card: the card's balance shows whether it was booked.
    bool fromCard = false;
    // The two-digit code of the amount's currency; "" when it is not known (a note of an older client,
    // a source the device could not place), which words the amount as rials.
    std::string currency;
    // The wall clock when it left (shown to her; it may have been wrong).
    platform::Date sentAt;
    // The device's own time when it left, what its age counts from; nothing when the note holds none that
    // can be used (an older client kept none, or the file holds a damaged value): the launch then counts
    // it from when it first read it (BKOrderNotes::lookAtLaunch).
    std::optional<platform::DeviceMoment> sentOn;

    // The note as the row holds it, read through the columns' list (core/orders/BKOrderNoteRow.h). A state
    // or cause a damaged file holds reads as Unknown, perhaps booked: she hears of it.
    static BKOrderNote of(const OrderNote& row);

    bool operator==(const BKOrderNote&) const = default;
};

// How many characters of the bank's words refusing an order a note keeps, and of its other texts the
// customer is shown: enough for any refusal the bank words, never a page.
inline constexpr std::size_t kBKOrderRefusalCharacters = 160;
inline constexpr std::size_t kBKOrderNoteTextCharacters = 40;

// `stored` as the customer may read it, one line mended by core/BKMendedText.h: bytes that are not UTF-8
// become U+FFFD, characters that would reorder the text around it (direction overrides and isolates) go,
// those a line cannot show (control characters, line ends) become blanks, a run of blanks (of any width) is
// one and none leads or ends it, a run of zero-width spaces goes (so the words after a run are kept), and a
// text longer than `characters` is cut there and ends with an ellipsis. Reads no more of `stored` than that
// needs, however long it is.
std::string BKOrderNoteText(std::string_view stored, std::size_t characters);

// How long a note of an unknown outcome makes a like order ask first: a day.
inline constexpr platform::Duration kBKLikeOrderWindow = std::chrono::hours(24);

// Whether less than kBKLikeOrderWindow has passed since `note` left, as far as the device can tell at
// `now` (its own time) and `wallNow`. Within one start of the device its own time is exact; across a
// restart it counts at least the time since the start. Where the device's time cannot tell (a start the
// device could not name at either end, a damaged value), the wall clock does, as older clients aged
// notes; where neither can (a wall clock behind the sending), the least time the device's own clock
// allows. A note without any time of the device's is young: the launch gives it the moment it first read
// it. An unknown never makes a note older, and every note grows old.
bool BKIsOrderNoteYoung(const BKOrderNote& note, const platform::DeviceMoment& now, platform::Date wallNow);
