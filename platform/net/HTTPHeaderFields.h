#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The header fields of a request or a response, in the order they were first set. Names compare
// without regard to case and each name appears once: adding a value to a field that exists joins
// it to the existing value with ",", as the phone platform does, so a field is never sent twice.
//
// Names must be HTTP tokens and values must hold no control characters (a CR or LF would start a
// new header line); a field that breaks either rule is refused and the list stays as it was.
class HTTPHeaderFields {
public:
    struct Field {
        std::string name;
        std::string value;
        bool operator==(const Field&) const = default;
    };

    const std::vector<Field>& all() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    // The value of the field, or nothing when it is absent.
    std::optional<std::string> value(std::string_view name) const;
    // Sets the field to `value` alone, keeping its place when it exists. False when refused.
    bool set(std::string_view name, std::string_view value);
    // Adds `value` to the field: a new field when absent, else ",value" appended. False when refused.
    bool add(std::string_view name, std::string_view value);
    // Removes the field; false when it was absent.
    bool remove(std::string_view name);

    static bool isValidName(std::string_view name);
    static bool isValidValue(std::string_view value);

    bool operator==(const HTTPHeaderFields&) const = default;

private:
    Field* find(std::string_view name);
    const Field* find(std::string_view name) const;

    std::vector<Field> fields_;
};

// Case-insensitive comparison of ASCII header names.
bool headerNamesEqual(std::string_view a, std::string_view b);

} // namespace platform
