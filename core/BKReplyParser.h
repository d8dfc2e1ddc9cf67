#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The key or code a reply carries in `text` (a whole body, a status-200 line's message key, a user code):
// the text without the line ends ("\r", "\n") and blanks (" ", "\t") after it, which a server or a
// gateway in front of it may add to the bank's word. Every comparison or lookup of a reply's text as a key
// or a code goes through it. What comes before the key and anything inside it stay significant: " OK",
// "\nOK" and "O K" are not "OK", nor is "OK" followed by a vertical tab or a no-break space.
std::string_view BKReplyKey(std::string_view text);

// The parts of one status-200 reply line: three characters of command, one action code, the message
// key with its parameters (each ended by "~") and the data fields (each ended by "|"). The message key is
// read as BKReplyKey reads a key, so a line end after it does not count. Parameters are
// recognised only when the line holds a "|"; a line without one is the message key as a whole. The
// piece after the last separator of each split is dropped, so a parameter or field that is not
// followed by its separator is lost, as the server's clients always read it.
struct BKReplyParts {
    std::string command;
    std::string actionCode;
    std::string messageKey;
    std::vector<std::string> messageParams;
    std::vector<std::string> dataFields;

    // Bounded reads: nothing when the reply has no such element.
    std::optional<std::string_view> messageParam(std::size_t index) const;
    std::optional<std::string_view> dataField(std::size_t index) const;

    bool operator==(const BKReplyParts&) const = default;
};

// The one reader of reply lines. Replies are outside input: every read is bounded, and a reply that
// does not fit the layout comes back as nothing (the caller shows "ERR_BAD_FORMAT"), never as a
// partly read value.
class BKReplyParser {
public:
    // The reply bytes as text; nothing when they are not well-formed UTF-8.
    static std::optional<std::string> decodeText(std::span<const std::uint8_t> bytes);

    // Splits a status-200 line. Characters are Unicode characters, so a Persian letter counts as one.
    // Nothing when the text is not well-formed UTF-8 or when nothing but line ends and blanks follows the
    // action code (a line without a message part cannot be told from an empty data reply, which would
    // make commands treat it as success).
    static std::optional<BKReplyParts> split(std::string_view text);
};
