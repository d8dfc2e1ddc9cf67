#include "platform/services/ContactCard.h"

#include "platform/foundation/DataFolder.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

namespace {

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Joins folded lines (a line break followed by a blank or a tab continues the line) and splits
// the text into its logical lines, accepting CRLF and LF.
std::vector<std::string> unfoldedLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    bool started = false;
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t end = text.find('\n', i);
        std::string_view line =
            text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (started && !line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            current.append(line.substr(1));
        } else {
            if (started)
                lines.push_back(std::move(current));
            current.assign(line);
            started = true;
        }
        if (end == std::string_view::npos)
            break;
        i = end + 1;
    }
    if (started)
        lines.push_back(std::move(current));
    return lines;
}

// A property line split into its name (group prefix dropped, upper case) and its value; nothing
// when the line has no colon.
struct Property {
    std::string name;
    std::string value;
};

std::optional<Property> propertyOf(const std::string& line) {
    // Parameter values may be quoted and hold colons; the value starts at the first colon outside
    // quotes.
    bool quoted = false;
    std::size_t colon = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon == std::string::npos || colon == 0)
        return std::nullopt;
    std::string_view head(line.data(), colon);
    head = head.substr(0, head.find(';'));
    if (const auto dot = head.rfind('.'); dot != std::string_view::npos)
        head.remove_prefix(dot + 1);
    return Property{upperAscii(head), line.substr(colon + 1)};
}

// The components of a structured value split at unescaped semicolons, escapes resolved.
std::vector<std::string> components(std::string_view value) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            parts.back().push_back(next == 'n' || next == 'N' ? '\n' : next);
        } else if (c == ';') {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    return parts;
}

std::string phoneValue(std::string_view value) {
    // A 4.0 card may give the number as a tel: URI.
    if (value.size() > 4 && upperAscii(value.substr(0, 4)) == "TEL:")
        value.remove_prefix(4);
    return std::string(value);
}

struct CardInProgress {
    ContactCard card;
    bool hasVersion = false;
    bool hasName = false;
    bool malformed = false;
};

} // namespace

std::string ContactCard::displayName() const {
    if (!fullName.empty())
        return fullName;
    if (givenName.empty())
        return familyName;
    if (familyName.empty())
        return givenName;
    return givenName + " " + familyName;
}

std::vector<ContactCard> parseVCards(std::string_view text) {
    std::vector<ContactCard> cards;
    std::optional<CardInProgress> open;
    for (const auto& line : unfoldedLines(text)) {
        if (line.empty())
            continue;
        auto property = propertyOf(line);
        if (property && property->name == "BEGIN" && upperAscii(property->value) == "VCARD") {
            // A card that never ended is dropped.
            open.emplace();
            continue;
        }
        if (!open)
            continue;
        if (!property) {
            open->malformed = true;
            continue;
        }
        if (property->name == "END") {
            if (upperAscii(property->value) == "VCARD" && !open->malformed && open->hasVersion &&
                open->hasName)
                cards.push_back(std::move(open->card));
            open.reset();
        } else if (property->name == "VERSION") {
            if (property->value == "3.0" || property->value == "4.0")
                open->hasVersion = true;
            else
                open->malformed = true;
        } else if (property->name == "N") {
            const auto parts = components(property->value);
            open->card.familyName = parts[0];
            open->card.givenName = parts.size() > 1 ? parts[1] : std::string();
            open->hasName = open->hasName || !open->card.familyName.empty() || !open->card.givenName.empty();
        } else if (property->name == "FN") {
            // A plain text value: an unescaped semicolon is part of the name.
            for (const auto& part : components(property->value))
                open->card.fullName += (open->card.fullName.empty() ? "" : ";") + part;
            open->hasName = open->hasName || !open->card.fullName.empty();
        } else if (property->name == "TEL") {
            if (!property->value.empty())
                open->card.phoneNumbers.push_back(phoneValue(property->value));
        }
    }
    return cards;
}

std::filesystem::path contactsFile() {
    return DataFolder::root() / "Contacts.vcf";
}

std::vector<ContactCard> loadContacts() {
    std::ifstream in(contactsFile(), std::ios::binary);
    if (!in)
        return {};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseVCards(text);
}

} // namespace platform
