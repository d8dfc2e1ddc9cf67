#pragma once

#include "platform/foundation/Date.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The kinds of value an entity attribute holds. Integers of every width are held as std::int64_t;
// Int16 and Int32 attributes refuse values outside their range.
enum class AttributeType { String, Int16, Int32, Int64, Boolean, Double, Date, Binary };

// The absent value: an attribute that holds nothing (NULL in the file).
struct NullValue {
    bool operator==(const NullValue&) const = default;
};

// One attribute's value. The alternative matches the attribute's type (see attributeTypeAccepts),
// or is NullValue when the attribute holds nothing.
using AttributeValue =
    std::variant<NullValue, std::string, std::int64_t, double, bool, Date, std::vector<std::uint8_t>>;

inline bool isNull(const AttributeValue& value) {
    return std::holds_alternative<NullValue>(value);
}

// Whether `value` may be stored in an attribute of `type`: NullValue always; otherwise only the
// type's own alternative, integers within the width of the type, and doubles that are numbers.
bool attributeTypeAccepts(AttributeType type, const AttributeValue& value);

// The attribute type whose own alternative `value` holds; String for NullValue.
AttributeType attributeTypeOfValue(const AttributeValue& value);

// "String", "Int16", ...: for error descriptions.
const char* attributeTypeName(AttributeType type);

} // namespace platform
