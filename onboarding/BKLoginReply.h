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
    // The bank's own refusal: any other text, with a status the bank answers with (200, or the 400 of
    // its refusals); `text` is the key to look up in the string table.
    Refused,
    // No word of the bank's: any other status (a server or gateway failing: 408, 500, 503, 504, ...), an
    // empty reply or the page of the bank's web firewall. `text` is shown as a refusal's would be.
    ServerFailed,
};

struct BKLoginReply {
    BKLoginOutcome outcome = BKLoginOutcome::Refused;
    // For a refusal or a server's failure: the reply text, or "http.503" / "http.504" for those statuses.
    std::string text;

    bool operator==(const BKLoginReply&) const = default;
};

// Reads a login reply: "OK" is accepted first; then the statuses 503 and 504 replace the text (so a lock
// sent with those statuses is a server's failure), "password.locked" is the lock, and any other text a
// refusal or a server's failure by its status. Comparisons are exact: case, blanks and line breaks count.
BKLoginReply BKDecodeLoginReply(std::int64_t status, std::string_view text);
