/*
 * Turns an HTTP status and body into the BKReply that command decoders read, and answers whether a
 * reply is the bank's own refusal. BKReadReply chooses between two paths. readBare only decodes
 * the bytes. readStandard first checks for a firewall page and the rcvmsgincorrect complaint, then
 * lets wordByStatus split or word the body by status. The message field accumulates: a firewall
 * page's text is placed there first, and the status wording is appended after it unless a failure
 * overwrites it.
 */
#include "core/BKReply.h"

#include "core/BKLocalization.h"
#include "core/BKReplyWording.h"
#include "platform/foundation/Text.h"

#include <algorithm>

std::optional<std::string> BKFirewallPageText(std::string_view text) {
    // Only a mark at the very start counts, but the replacement then removes every occurrence of
    // the mark, not just the leading one.
    if (!platform::hasPrefix(text, kBKFirewallMark))
        return std::nullopt;
    return platform::replacingOccurrences(text, kBKFirewallMark, "");
}

namespace {

constexpr std::string_view kMessageIncorrect = "rcvmsgincorrect";
constexpr std::string_view kBadFormat = "ERR_BAD_FORMAT";
constexpr std::string_view kNotSaved = "ERR_NOT_SAVED";
// Shown for an HTTP status that none of the bank's texts names, so that it never passes for a
// successful data reply.
constexpr std::string_view kGenericHTTPError = "http.error";

// Words a reply by its status; `reply.message` may already hold a firewall page's text.
void wordByStatus(BKReply& reply) {
    switch (reply.status) {
    case 200: {
        // Both a missing text and a status-200 line that does not split end here. Each overwrites
        // any firewall text with the bad-format message and marks the reply unreadable.
        const auto parts = reply.text ? BKReplyParser::split(*reply.text) : std::nullopt;
        if (!parts) {
            reply.message = BKLocalizedString(kBadFormat);
            reply.unreadable = true;
            return;
        }
        reply.parts = *parts;
        // Appended rather than assigned: for a data reply BKWordReply gives empty text, so message
        // stays empty and isDataReply holds, unless a firewall page's text is already there.
        reply.message += BKWordReply(reply.parts, BKLocalizedString);
        return;
    }
    case 400:
    case 500:
        if (!reply.text) {
            reply.message = BKLocalizedString(kBadFormat);
            reply.unreadable = true;
            return;
        }
        // The whole body, trimmed by BKReplyKey, is looked up as a string-table key, so a trailing
        // line end does not change which text is shown.
        reply.message += BKLocalizedString(BKReplyKey(*reply.text));
        return;
    case 408:
    case 503:
    case 504:
        // Each of these statuses has its own key; 503, for example, gives "http.503".
        reply.message += BKLocalizedString("http." + std::to_string(reply.status));
        return;
    default:
        // The generic text is added only when no firewall text is present, so an unlisted status
        // carrying a firewall page shows just the page.
        if (reply.message.empty()) {
            reply.message += BKLocalizedString(kGenericHTTPError);
        }
        return;
    }
}

BKReply readStandard(std::int64_t status, std::optional<std::string> text) {
    BKReply reply;
    reply.status = status;
    reply.text = std::move(text);
    if (reply.text) {
        if (auto page = BKFirewallPageText(*reply.text))
            reply.message = std::move(*page);
    }
    // This complaint overrides every status and skips wordByStatus, so parts stay empty and
    // unreadable stays false.
    if (reply.text && BKReplyKey(*reply.text) == kMessageIncorrect) {
        reply.message = BKLocalizedString(kBadFormat);
        return reply;
    }
    wordByStatus(reply);
    return reply;
}

BKReply readBare(std::int64_t status, std::string_view bytes) {
    BKReply reply;
    reply.status = status;
    // The round trip through UTF-16 turns malformed bytes into U+FFFD, which is why text is always
    // set here.
    reply.text = platform::toUtf8(platform::toUtf16(bytes));
    return reply;
}

} // namespace

bool BKIsOwnRefusalOfWord(const BKReply& reply, std::string_view word,
                          std::span<const std::string_view> refusalKeys) {
    if (!reply.text)
        return false;
    const std::string& text = *reply.text;
    const std::string_view key = BKReplyKey(text);
    // These two are checked before the status, so they count as refusals whatever the status is.
    if (key == kMessageIncorrect || BKFirewallPageText(text))
        return true;
    switch (reply.status) {
    case 200:
        // Only the first three characters of word are compared, because a reply line carries a
        // three-character command. An unreadable reply is excluded because its parts were never
        // filled.
        return !reply.unreadable && reply.parts.command == word.substr(0, 3) && reply.parts.actionCode == "1";
    case 400:
    case 500:
        return std::ranges::find(refusalKeys, key) != refusalKeys.end();
    default:
        return false;
    }
}

BKReply BKReadReply(BKReplyReading reading, std::int64_t status, std::span<const std::uint8_t> body) {
    // BareWhenAccepted takes the standard path for every status except 200.
    if (reading == BKReplyReading::Bare || (reading == BKReplyReading::BareWhenAccepted && status == 200)) {
        return readBare(status, std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    }
    return readStandard(status, BKReplyParser::decodeText(body));
}

BKReply BKReadReply(BKReplyReading reading, std::int64_t status, std::string_view body) {
    // Views the same bytes as unsigned bytes, without copying, so decoder tests pass through
    // exactly the byte path.
    return BKReadReply(
        reading, status,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

BKReplyError BKReplyError::badFormat() {
    return {Kind::BadFormat, BKLocalizedString(kBadFormat)};
}

BKReplyError BKReplyError::notSaved() {
    return message(BKLocalizedString(kNotSaved));
}

platform::Error BKServiceResponseError(long code, std::string description) {
    return platform::Error{std::string(kBKServiceResponseErrorDomain), code, std::move(description)};
}

std::string BKTextForFailedStatus(std::int64_t status, std::string text) {
    // Only these two statuses become keys; 408 keeps the reply text here, although wordByStatus
    // words it.
    if (status == 503 || status == 504) {
        return "http." + std::to_string(status);
    }
    return text;
}
