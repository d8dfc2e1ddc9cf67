#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a login reply says. The login commands read the bare reply text (no command, action code or
// fields), which the server sends for "lgn" and for the SIM-card logins.
enum class BKLoginOutcome {
    // "OK", whatever the HTTP status.
    Accepted,
    // "password.locked", once the status has had its say.
    Locked,
    // The bank's own refusal: one of kBKLoginRefusalKeys, with a status the bank answers with (200, or
    // the 400 of its refusals); `text` is that key. Only this says that the passcode was refused.
    Refused,
    // No word of the bank's: any other status (a server or gateway failing: 408, 500, 502, 503, 504, ...),
    // an empty reply, an HTML page, the page of the bank's web firewall or any other text. `text` is
    // "http.503" / "http.504" for those statuses, else kBKLoginServerFailedKey: the reply itself is
    // never shown.
    ServerFailed,
};

// The keys with which the bank refuses a login, as the whole reply: the passcode is wrong ("lgn" and
// the SIM-card login with the passcode), or the SIM card's number is not registered with the bank (the
// first SIM-card login after installation). "password.locked", the lock, is read apart.
inline constexpr std::string_view kBKLoginRefusalKeys[] = {"password.wrong", "sim.unknown"};

// The text of a login that the server failed to answer with a word of the bank's.
inline constexpr std::string_view kBKLoginServerFailedKey = "APPLICATION_UI_LOGINSERVERFAILED";

struct BKLoginReply {
    BKLoginOutcome outcome = BKLoginOutcome::Refused;
    // The key of the text to show for a refusal or a server's failure.
    std::string text;

    bool operator==(const BKLoginReply&) const = default;
};

// Reads a login reply: "OK" is accepted first; then the statuses 503 and 504 make any other text a
// server's failure (a lock sent with those statuses included), "password.locked" is the lock, and any
// other text a refusal or a server's failure as BKLoginOutcome says. The reply is compared as the key it
// carries (BKReplyKey: line ends and blanks after it do not count); case, leading blanks and anything
// inside count.
BKLoginReply BKDecodeLoginReply(std::int64_t status, std::string_view text);

// The key that words a login reply the bank did not accept, whatever its status: "http.503" / "http.504"
// for those statuses, the bank's own word (one of kBKLoginRefusalKeys, or "password.locked"),
// and kBKLoginServerFailedKey for anything else.
std::string BKLoginFailureKey(std::int64_t status, std::string_view text);
