#pragma once

#include <string>
#include <utility>

// The value of a booking command whose reply is shown as one text: the text, and apart from it the
// trace the bank booked the order under, so that the order can be named later without reading the
// text again. BKCommand shows the text as a command's parsed message.
struct BKTracedText {
    // What the customer is shown, worded from the reply.
    std::string text;
    // The bank's trace of the booking; "" when the reply names none.
    std::string trace;

    // The text of a reply that names no trace.
    static BKTracedText untraced(std::string text) { return {std::move(text), {}}; }

    bool operator==(const BKTracedText&) const = default;
};
