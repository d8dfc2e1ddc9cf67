/*
 * Checks and quotes SQL names. isPlainIdentifier gates what may enter SQL text, sameSQLName
 * compares names as SQLite does, and quoteIdentifier wraps a name in double quotes.
 */
#include "platform/store/StoreIdentifiers.h"

#include "platform/foundation/Text.h"

namespace platform {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char lowerAscii(char c) {
    // Only ASCII letters fold; every other byte, including those of UTF-8 sequences, compares as
    // it is.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool isPlainIdentifier(std::string_view name) {
    // The first character may not be a digit, so 1abc is refused while _1abc passes.
    if (name.empty() || !(isAsciiLetter(name.front()) || name.front() == '_')) {
        return false;
    }
    for (const char c : name) {
        if (!(isAsciiLetter(c) || isAsciiDigit(c) || c == '_')) {
            return false;
        }
    }
    return true;
}

bool sameSQLName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        // A quote inside the name is doubled, so a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace platform
