#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a login reply says. The login commands read the bare reply text (no command, action code or
// fields), which the server sends for "lgn" and for the SIM-card activation.
enum class BKLoginOutcome {
    // Exactly "OK", whatever the HTTP status.
    Accepted,
    // Exactly "password.locked", once the status has had its say.
    Locked,
    // Anything else; `text` is the key to look up in the string table.
    Refused,
};

struct BKLoginReply {
    BKLoginOutcome outcome = BKLoginOutcome::Refused;
    // For a refusal: the reply text, or "http.503" / "http.504" for those statuses.
    std::string text;

    bool operator==(const BKLoginReply&) const = default;
};

// Reads a login reply: "OK" is accepted first; then the statuses 503 and 504 replace the text (so a lock
// sent with those statuses is a refusal), and "password.locked" is the lock. Comparisons are exact: case,
// blanks and line breaks count.
BKLoginReply BKDecodeLoginReply(std::int64_t status, std::string_view text);
