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

// What the bank does with the next money order it books (a command of kMoneyOrderWords whose handler
// booked it: balances moved, the order recorded), instead of answering it.
enum class AfterBooking {
    // Closes the connection without a byte of a reply: no HTTP status, no TLS close alert; the client
    // reads the end of the connection at once.
    Drop,
    // Never answers: holds the connection, like a stall, until a reset, the bank's stop or 10 minutes,
    // then closes it as Drop does.
    Silent,
};

// A control text as a test sends it to the bank ("status=503", "trickle=5x1", "stall=1", "garbage=1",
// "fill=1048577", "body=TEXT", "afterbooking=drop", "reset"), read into an order, an after-booking mode, a
// reset, or the reason it was refused.
struct ControlCommand {
    bool reset = false;
    std::optional<ScriptedReply> reply;
    std::optional<AfterBooking> afterBooking;
    std::string error;
};

// Reads a control text, one of:
//   reset                the bank back to its starting state (TestBank::reset)
//   afterbooking=drop    a one-shot mode for the next money order the bank books: AfterBooking::Drop
//   afterbooking=silent  the same, AfterBooking::Silent
//   settings joined by "&" that together make one order for the next reply:
//     status=N     HTTP status 100 to 599
//     trickle=NxS  N pieces (1 to 100), S seconds apart (0 to 60, up to three decimals: "5x1", "3x0.2")
//     stall=1      never answer
//     garbage=1    a reply that is not valid UTF-8 (also "garbage=utf8"); "garbage=short" a reply of two
//                  characters, too short for the client to split
//     fill=N       the reply filled up with spaces to N bytes (1 to 2^30) and streamed without its
//                  length, and no trickle or stall
//     body=TEXT    this exact reply; must come last, as TEXT runs to the end and may hold "&" and "="
// An after-booking mode waits for a request of kMoneyOrderWords whose handler books it. Requests that book
// nothing are answered as usual and leave it waiting: inquiries, and also a money order that its handler
// refuses (a wrong password, a short balance) or that an order answers in the handler's place
// ("status=503", "body=", "stall=1"). Modes queue apart from the orders and each booking takes the
// oldest; a mode outranks the delivery ("trickle", "fill") of an order that the same request took.
// Never throws; anything else is refused with its reason.
ControlCommand parseControl(std::string_view text);

// The reply bytes of "garbage=1" and "garbage=short".
inline constexpr std::string_view kInvalidUtf8Reply = "vrs0\xff\xfe\xc3(|\x80\xbf|";
inline constexpr std::string_view kShortReply = "vr";
// The longest reply "fill=N" makes.
inline constexpr int kLargestFill = 1 << 30;

} // namespace test_bank
