#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace test_bank {

// How a reply reaches the client.
enum class Delivery {
    Whole,   // at once
    Trickle, // in pieces with pauses between them
    Stall,   // never: the request is read and no answer is sent
};

// A test's order for how the bank answers one coming request. What it leaves unset comes from the
// normal protocol: with neither status nor body the bank answers as usual, only delivered as ordered.
struct ScriptedReply {
    // The HTTP status instead of 200. Without a body, a status other than 200 comes with an empty body
    // and the request is not answered by the protocol at all (nothing changes in the data).
    std::optional<int> status;
    // The exact reply bytes instead of the protocol's reply.
    std::optional<std::string> body;
    Delivery delivery = Delivery::Whole;
    // With Delivery::Trickle: the reply is cut into this many pieces (fewer when it is shorter), the
    // first sent at once and each further one after `trickleInterval`.
    int trickleChunks = 1;
    std::chrono::milliseconds trickleInterval{0};
    // The reply filled up with spaces to this many bytes (a longer reply goes as it is) and streamed in
    // pieces, its length not announced: a client learns how long it is only by reading it.
    std::optional<std::size_t> fillTo;

    bool operator==(const ScriptedReply&) const = default;
};

// A control text as a test sends it to the bank ("status=503", "trickle=5x1", "stall=1", "garbage=1",
// "fill=1048577", "body=TEXT", "reset"), read into an order, a reset, or the reason it was refused.
struct ControlCommand {
    bool reset = false;
    std::optional<ScriptedReply> reply;
    std::string error;
};

// Reads a control text: "reset" alone, or settings joined by "&" that together make one order:
//   status=N     HTTP status 100 to 599
//   trickle=NxS  N pieces (1 to 100), S seconds apart (0 to 60, up to three decimals: "5x1", "3x0.2")
//   stall=1      never answer
//   garbage=1    a reply that is not valid UTF-8 (also "garbage=utf8"); "garbage=short" a reply of two
//                characters, too short for the client to split
//   fill=N       the reply filled up with spaces to N bytes (1 to 2^30) and streamed without its
//                length, and no trickle or stall
//   body=TEXT    this exact reply; must come last, as TEXT runs to the end and may hold "&" and "="
// Never throws; anything else is refused with its reason.
ControlCommand parseControl(std::string_view text);

// The reply bytes of "garbage=1" and "garbage=short".
inline constexpr std::string_view kInvalidUtf8Reply = "vrs0\xff\xfe\xc3(|\x80\xbf|";
inline constexpr std::string_view kShortReply = "vr";
// The longest reply "fill=N" makes.
inline constexpr int kLargestFill = 1 << 30;

} // namespace test_bank
