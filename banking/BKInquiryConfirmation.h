#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether the same transfer was made before, as an inquiry reply marks it.
struct BKDuplicateMarker {
    bool allowDuplicate = false;
    // The earlier transfer's trace number; "" when there was none.
    std::string trace;

    bool operator==(const BKDuplicateMarker&) const = default;
};

// Reads a duplicate marker field: "0" is none; anything else is a flag character, then the trace as a
// marked packed number.
BKDuplicateMarker BKReadDuplicateMarker(std::string_view field);

// The token types of an inquiry reply: the pieces between the ","s, empty pieces kept.
std::vector<std::string> BKSplitTokenTypes(std::string_view field);

// How the customer is to confirm a transfer, as the inquiries to an account and to a card send it behind
// their first two fields.
struct BKInquiryConfirmation {
    // "0" the account password, "1" a token, any other value either; "" when the reply says nothing.
    std::string tokenOrPin;
    BKDuplicateMarker duplicate;
    // The token types offered; set only in mode "1".
    std::optional<std::vector<std::string>> tokenArray;

    bool operator==(const BKInquiryConfirmation&) const = default;
};

// Reads the confirmation fields of an inquiry reply: none when it has two fields; otherwise field 2 the
// mode, field 3 the duplicate marker and, in mode "1", field 4 the token types between ","s (empty pieces
// kept). Nothing when the reply breaks that layout: a field 2 without a field 3, or mode "1" without a
// field 4.
std::optional<BKInquiryConfirmation> BKReadInquiryConfirmation(const std::vector<std::string>& fields);
