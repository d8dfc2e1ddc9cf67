/*
 * Keeps an ordered list of header fields with one entry per case-insensitive name, and checks
 * names and values before storing them. Every lookup is a linear scan through find or its const
 * twin, comparing with headerNamesEqual. set, add and remove all validate or search the same way,
 * so the one-entry-per-name rule holds as long as fields enter only through set and add.
 */
#include "platform/net/HTTPHeaderFields.h"

#include <algorithm>

namespace platform {

namespace {

// Folds only ASCII letters and ignores the locale, so bytes above 0x7F compare exactly.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isTokenCharacter(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    constexpr std::string_view punctuation = "!#$%&'*+-.^_`|~";
    return punctuation.find(c) != std::string_view::npos;
}

} // namespace

bool headerNamesEqual(std::string_view a, std::string_view b) {
    // The size test comes first so std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool HTTPHeaderFields::isValidName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), isTokenCharacter);
}

bool HTTPHeaderFields::isValidValue(std::string_view value) {
    // Horizontal tab is allowed inside a value; every other control character (CR and LF above
    // all) and DEL is not.
    return std::none_of(value.begin(), value.end(), [](char c) {
        // The unsigned cast keeps bytes of 0x80 and above, such as UTF-8 text, out of the control
        // range; a value with a tab between letters passes, while one holding CR LF is refused.
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    });
}

HTTPHeaderFields::Field* HTTPHeaderFields::find(std::string_view name) {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& f) { return headerNamesEqual(f.name, name); });
    // The pointer aims into fields_ and is valid only until the next push_back or erase.
    return it == fields_.end() ? nullptr : &*it;
}

const HTTPHeaderFields::Field* HTTPHeaderFields::find(std::string_view name) const {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& f) { return headerNamesEqual(f.name, name); });
    return it == fields_.end() ? nullptr : &*it;
}

std::optional<std::string> HTTPHeaderFields::value(std::string_view name) const {
    if (const Field* field = find(name))
        return field->value;
    return std::nullopt;
}

bool HTTPHeaderFields::set(std::string_view name, std::string_view value) {
    if (!isValidName(name) || !isValidValue(value))
        return false;
    if (Field* field = find(name))
        field->value = std::string(value);
    else
        fields_.push_back(Field{std::string(name), std::string(value)});
    return true;
}

bool HTTPHeaderFields::add(std::string_view name, std::string_view value) {
    if (!isValidName(name) || !isValidValue(value))
        return false;
    if (Field* field = find(name)) {
        // Joins with a bare comma and keeps the first name's spelling: add("Accept", "a") then
        // add("accept", "b") gives one field, Accept with value a,b.
        field->value += ',';
        field->value += value;
    } else {
        fields_.push_back(Field{std::string(name), std::string(value)});
    }
    return true;
}

bool HTTPHeaderFields::remove(std::string_view name) {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& f) { return headerNamesEqual(f.name, name); });
    if (it == fields_.end())
        return false;
    fields_.erase(it);
    return true;
}

} // namespace platform
