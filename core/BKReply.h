#pragma once

#include "core/BKReplyParser.h"
#include "platform/foundation/Error.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// How the command base reads a reply before the command decodes it.
enum class BKReplyReading {
    // The bank's reply line: the tap sound, the inbox archive, the split into command, action code,
    // message and fields, and the wording of every reply that is not a data reply.
    Standard,
    // The bare reply text, read by the command alone: no sound, no archive, no split (the login and
    // registration commands, whose server answers in words such as "OK").
    Bare,
    // A status-200 reply read bare, any other status the standard way (the passcode reset commands,
    // whose accepted reply is plain text while a refusal is the bank's usual reply).
    BareWhenAccepted,
};

// One reply as the command base has read it: what a command's decoder is given. Made by
// BKReadReply from the status and the body, with no other input, so decoders are tested on text.
struct BKReply {
    // The HTTP status (a replay's stored status, else the response's); 0 when there is none.
    std::int64_t status = 0;
    // The body as text. Standard reading: nothing when it is not well-formed UTF-8. Bare reading:
    // always set, with each byte that is not well-formed UTF-8 read as U+FFFD, so the text never
    // passes for a user code or for "OK".
    std::optional<std::string> text;
    // Standard reading: the worded text to show; empty for a data reply.
    std::string message;
    // Standard reading: the parts of a status-200 reply that could be split; empty otherwise.
    BKReplyParts parts;
    // Standard reading: the body could not be read as the bank's words (not UTF-8, or a status-200
    // text that does not split); its message is then "ERR_BAD_FORMAT".
    bool unreadable = false;

    // A status-200 reply that the base did not word: the command reads its fields.
    bool isDataReply() const { return message.empty(); }
};

// Reads a reply body the way `reading` says.
BKReply BKReadReply(BKReplyReading reading, std::int64_t status, std::span<const std::uint8_t> body);
// The same for a body already held as text (decoder tests).
BKReply BKReadReply(BKReplyReading reading, std::int64_t status, std::string_view body);

// Why a reply yields no value: its text is what the screen shows.
struct BKReplyError {
    enum class Kind {
        // The reply does not fit the layout its command reads: the localised "ERR_BAD_FORMAT".
        BadFormat,
        // The server's own message (or the text of an HTTP status), already worded.
        Message,
    };
    Kind kind = Kind::Message;
    std::string text;

    static BKReplyError badFormat();
    // The reply was read, but what it changes could not be stored on the device: the localised
    // "ERR_NOT_SAVED", shown as a message.
    static BKReplyError notSaved();
    static BKReplyError message(std::string text) { return {Kind::Message, std::move(text)}; }

    bool operator==(const BKReplyError&) const = default;
};

// What a command's decoder yields: the decoded value, or the error to show.
template <class T> class BKDecoded {
public:
    using ValueType = T;

    BKDecoded(T value) : result_(std::move(value)) {}
    BKDecoded(BKReplyError error) : result_(std::move(error)) {}

    bool hasValue() const { return result_.index() == 0; }
    explicit operator bool() const { return hasValue(); }
    const T& value() const { return std::get<0>(result_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const BKReplyError& error() const { return std::get<1>(result_); }

    bool operator==(const BKDecoded&) const = default;

private:
    std::variant<T, BKReplyError> result_;
};

// A decoder whose value is the text to show: the value, or the error's text.
inline const std::string& BKShownText(const BKDecoded<std::string>& decoded) {
    return decoded ? decoded.value() : decoded.error().text;
}

// The mark at the start of a firewall's page: the page is shown, never archived or decoded.
inline constexpr std::string_view kBKFirewallMark = "w.code01";

// What a firewall's page shows (the text without its mark), or nothing when `text` is no such page.
std::optional<std::string> BKFirewallPageText(std::string_view text);

// Whether `reply` is the bank's own refusal of a request whose command word is `word`, so that the
// bank did nothing with it: a status-200 line under the word (its first three characters, as replies
// carry it) with the refusal action code "1"; a status 400 or 500 whose whole body is one of
// `refusalKeys`, the keys the bank refuses that command with; the bank's complaint that it could not
// read the request ("rcvmsgincorrect"); or the bank's firewall page. A whole body is compared as
// BKReplyKey reads it. Anything else (another command's word, a key of the client's own string tables
// such as "http.503" or "WiFi", an HTML page, an empty body, any other status, a body that is no text)
// could come from something between the client and the bank, which may have acted on the request.
bool BKIsOwnRefusalOfWord(const BKReply& reply, std::string_view word,
                          std::span<const std::string_view> refusalKeys);

// The error domain in which the commands of the bare reading report failures through
// serviceFailedWithError, and its two codes: a status-200 reply that the command does not accept (the
// description is the reply text as it came), and any other HTTP status (the description is localised).
inline constexpr std::string_view kBKServiceResponseErrorDomain = "BKServiceResponseErrorDomain";
inline constexpr long kBKResponseNotAccepted = 11;
inline constexpr long kBKResponseFailedStatus = 400;

platform::Error BKServiceResponseError(long code, std::string description);

// The text that stands for a bare reply with a status other than 200: "http.503" and "http.504" for
// those two statuses, the reply text itself for every other status.
std::string BKTextForFailedStatus(std::int64_t status, std::string text);
