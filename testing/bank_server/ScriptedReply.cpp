/*
 * Turns a test's control text into a ControlCommand. Three fixed texts are matched whole; anything
 * else is read as NAME=VALUE settings joined by "&" into one ScriptedReply, with each setting
 * checked for its range and for clashes with settings before it. Small helpers parse bounded
 * integers and seconds with up to three decimals. Any failure returns a command that carries only
 * the reason.
 */
#include "testing/bank_server/ScriptedReply.h"

#include <charconv>

namespace test_bank {

namespace {

// Accepts only when the whole text is one decimal integer within [low, high]; trailing characters,
// overflow or a value outside the range give nullopt.
std::optional<int> parseWhole(std::string_view text, int low, int high) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "S" or "S.FFF" seconds, at most 60, into milliseconds.
std::optional<std::chrono::milliseconds> parseSeconds(std::string_view text) {
    // Without a dot, npos makes substr take the whole text and the fraction branch is skipped.
    const auto dot = text.find('.');
    const auto whole = parseWhole(text.substr(0, dot), 0, 60);
    if (!whole) {
        return std::nullopt;
    }
    int milliseconds = 0;
    if (dot != std::string_view::npos) {
        std::string fraction(text.substr(dot + 1));
        if (fraction.empty() || fraction.size() > 3) {
            return std::nullopt;
        }
        // Padding on the right turns the digits into thousandths: "0.2" becomes "200" (200 ms),
        // "1.05" becomes "050" (1050 ms in all).
        fraction.resize(3, '0');
        const auto thousandths = parseWhole(fraction, 0, 999);
        if (!thousandths) {
            return std::nullopt;
        }
        milliseconds = *thousandths;
    }
    const std::chrono::milliseconds total{*whole * 1000 + milliseconds};
    // The whole part alone may be 60, so "60.5" passes both part checks and is refused only here.
    if (total > std::chrono::seconds(60)) {
        return std::nullopt;
    }
    return total;
}

ControlCommand refused(std::string reason) {
    return {false, std::nullopt, std::nullopt, std::move(reason)};
}

} // namespace

ControlCommand parseControl(std::string_view text) {
    // These texts must match exactly; "afterbooking=..." joined with any other setting goes to the
    // loop and is refused there.
    if (text == "reset" || text == "reset=1") {
        return {true, std::nullopt, std::nullopt, {}};
    }
    if (text == "afterbooking=drop") {
        return {false, std::nullopt, AfterBooking::Drop, {}};
    }
    if (text == "afterbooking=silent") {
        return {false, std::nullopt, AfterBooking::Silent, {}};
    }
    if (text.empty()) {
        return refused("empty control");
    }
    ScriptedReply reply;
    bool garbage = false;
    // Each pass takes one NAME=VALUE up to the next "&"; "body" takes all the rest and ends the
    // loop.
    while (!text.empty()) {
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            return refused("expected NAME=VALUE");
        }
        const std::string_view name = text.substr(0, equals);
        if (name == "body") {
            if (garbage) {
                return refused("body and garbage cannot be combined");
            }
            reply.body = std::string(text.substr(equals + 1));
            break;
        }
        const auto ampersand = text.find('&', equals);
        const std::string_view value =
            text.substr(equals + 1, ampersand == std::string_view::npos ? std::string_view::npos
                                                                        : ampersand - equals - 1);
        text = ampersand == std::string_view::npos ? std::string_view() : text.substr(ampersand + 1);
        // A trailing "&" leaves an empty rest, which would otherwise end the loop without
        // complaint.
        if (ampersand != std::string_view::npos && text.empty()) {
            return refused("nothing after the last \"&\"");
        }
        if (name == "status") {
            reply.status = parseWhole(value, 100, 599);
            if (!reply.status) {
                return refused("status must be 100 to 599");
            }
        } else if (name == "trickle") {
            const auto x = value.find('x');
            // "5x1" gives 5 pieces 1000 ms apart; a value without "x" leaves the interval empty
            // and is refused.
            const auto chunks = parseWhole(value.substr(0, x), 1, 100);
            const auto interval =
                x == std::string_view::npos ? std::nullopt : parseSeconds(value.substr(x + 1));
            // Clashes are caught in either order: fill checks delivery, and trickle and stall
            // check fillTo. A repeated setting overwrites the earlier one, and repeated trickles
            // are allowed.
            if (!chunks || !interval || reply.delivery == Delivery::Stall || reply.fillTo) {
                return refused(
                    "trickle is NxS: 1 to 100 pieces, 0 to 60 seconds apart, and no stall or fill");
            }
            reply.delivery = Delivery::Trickle;
            reply.trickleChunks = *chunks;
            reply.trickleInterval = *interval;
        } else if (name == "stall") {
            if (value != "1" || reply.delivery == Delivery::Trickle || reply.fillTo) {
                return refused("stall is stall=1, and no trickle or fill");
            }
            reply.delivery = Delivery::Stall;
        } else if (name == "fill") {
            const auto size = parseWhole(value, 1, kLargestFill);
            if (!size || reply.delivery != Delivery::Whole) {
                return refused("fill is fill=N: 1 to " + std::to_string(kLargestFill) +
                               " bytes, and no trickle or stall");
            }
            reply.fillTo = static_cast<std::size_t>(*size);
        } else if (name == "garbage") {
            if (value == "1" || value == "utf8") {
                // Garbage fills the body, so a later "body=" is refused by the flag, while a later
                // garbage overwrites it.
                reply.body = std::string(kInvalidUtf8Reply);
            } else if (value == "short") {
                reply.body = std::string(kShortReply);
            } else {
                return refused("garbage is garbage=1, garbage=utf8 or garbage=short");
            }
            garbage = true;
        } else if (name == "afterbooking") {
            return refused("afterbooking is afterbooking=drop or afterbooking=silent, and stands alone");
        } else {
            return refused("unknown control \"" + std::string(name) + "\"");
        }
    }
    // Settings left out keep ScriptedReply's defaults.
    return {false, reply, std::nullopt, {}};
}

} // namespace test_bank
