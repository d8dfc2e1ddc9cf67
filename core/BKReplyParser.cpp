#include "core/BKReplyParser.h"

#include "platform/foundation/UnicodeText.h"

namespace {

// Every piece between separators, the empty ones included: "a|b|" gives "a", "b", "".
std::vector<std::string> splitAll(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Byte offset just past the first `count` characters of well-formed UTF-8 text, or nothing when the
// text has fewer characters.
std::optional<std::size_t> offsetAfterCharacters(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (offset >= text.size()) {
            return std::nullopt;
        }
        const auto lead = static_cast<unsigned char>(text[offset]);
        offset += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return offset <= text.size() ? std::optional<std::size_t>(offset) : std::nullopt;
}

std::optional<std::string_view> elementAt(const std::vector<std::string>& list, std::size_t index) {
    if (index >= list.size()) {
        return std::nullopt;
    }
    return std::string_view(list[index]);
}

} // namespace

std::string_view BKReplyKey(std::string_view text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::optional<std::string_view> BKReplyParts::messageParam(std::size_t index) const {
    return elementAt(messageParams, index);
}

std::optional<std::string_view> BKReplyParts::dataField(std::size_t index) const {
    return elementAt(dataFields, index);
}

std::optional<std::string> BKReplyParser::decodeText(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (!platform::isWellFormedUtf8(text)) {
        return std::nullopt;
    }
    return text;
}

std::optional<BKReplyParts> BKReplyParser::split(std::string_view text) {
    if (!platform::isWellFormedUtf8(text)) {
        return std::nullopt;
    }
    const auto commandEnd = offsetAfterCharacters(text, 3);
    const auto actionEnd = offsetAfterCharacters(text, 4);
    // Line ends and blanks after the action code are no message part either.
    if (!commandEnd || !actionEnd || BKReplyKey(text.substr(*actionEnd)).empty()) {
        return std::nullopt;
    }

    BKReplyParts parts;
    parts.command = std::string(text.substr(0, *commandEnd));
    parts.actionCode = std::string(text.substr(*commandEnd, *actionEnd - *commandEnd));
    const std::string_view rest = text.substr(*actionEnd);

    if (rest.find('|') == std::string_view::npos) {
        parts.messageKey = std::string(BKReplyKey(rest));
        return parts;
    }
    // The rest holds a "|", so the split has at least two pieces: the message part and the piece
    // after the last "|".
    std::vector<std::string> fields = splitAll(rest, '|');
    const std::string message = fields.front();
    fields.erase(fields.begin());
    fields.pop_back();
    parts.dataFields = std::move(fields);

    if (message.find('~') == std::string::npos) {
        parts.messageKey = std::string(BKReplyKey(message));
        return parts;
    }
    std::vector<std::string> params = splitAll(message, '~');
    parts.messageKey = std::string(BKReplyKey(params.front()));
    params.erase(params.begin());
    params.pop_back();
    parts.messageParams = std::move(params);
    return parts;
}
