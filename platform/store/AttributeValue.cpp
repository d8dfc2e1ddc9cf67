/*
 * Checks attribute values against attribute types and names the types. Every integer is held as an
 * int64_t alternative, so the Int16 and Int32 checks are range checks on it. Both switches fall
 * back, to false or to "unknown", for an enum value outside the listed ones.
 */
#include "platform/store/AttributeValue.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// A non-integer alternative is refused, and an integer only within Int's limits: 40000 fits Int32
// but not Int16, whose maximum is 32767.
template <class Int> bool fitsIn(const AttributeValue& value) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer != nullptr && *integer >= std::numeric_limits<Int>::min() &&
           *integer <= std::numeric_limits<Int>::max();
}

} // namespace

bool attributeTypeAccepts(AttributeType type, const AttributeValue& value) {
    // Checked before the switch, so NullValue passes for every type, Int16 and Int32 included,
    // where fitsIn alone would refuse it.
    if (isNull(value)) {
        return true;
    }
    switch (type) {
    case AttributeType::String:
        return std::holds_alternative<std::string>(value);
    case AttributeType::Int16:
        return fitsIn<std::int16_t>(value);
    case AttributeType::Int32:
        return fitsIn<std::int32_t>(value);
    case AttributeType::Int64:
        // Any int64_t fits an Int64 attribute, so no range check is needed here.
        return std::holds_alternative<std::int64_t>(value);
    case AttributeType::Boolean:
        return std::holds_alternative<bool>(value);
    case AttributeType::Double: {
        // SQLite would store NaN as NULL, so a NaN would not survive a save.
        const auto* number = std::get_if<double>(&value);
        return number != nullptr && !std::isnan(*number);
    }
    case AttributeType::Date: {
        const auto* date = std::get_if<Date>(&value);
        // A Date whose secondsSince1970 is NaN is refused for the same reason as a NaN double.
        return date != nullptr && !std::isnan(date->secondsSince1970);
    }
    case AttributeType::Binary:
        return std::holds_alternative<std::vector<std::uint8_t>>(value);
    }
    return false;
}

AttributeType attributeTypeOfValue(const AttributeValue& value) {
    struct Visitor {
        // NullValue maps to String, so the result alone cannot tell a null from a string.
        AttributeType operator()(const NullValue&) const { return AttributeType::String; }
        AttributeType operator()(const std::string&) const { return AttributeType::String; }
        AttributeType operator()(std::int64_t) const { return AttributeType::Int64; }
        AttributeType operator()(double) const { return AttributeType::Double; }
        AttributeType operator()(bool) const { return AttributeType::Boolean; }
        AttributeType operator()(const Date&) const { return AttributeType::Date; }
        AttributeType operator()(const std::vector<std::uint8_t>&) const { return AttributeType::Binary; }
    };
    return std::visit(Visitor{}, value);
}

const char* attributeTypeName(AttributeType type) {
    switch (type) {
    case AttributeType::String:
        return "String";
    case AttributeType::Int16:
        return "Int16";
    case AttributeType::Int32:
        return "Int32";
    case AttributeType::Int64:
        return "Int64";
    case AttributeType::Boolean:
        return "Boolean";
    case AttributeType::Double:
        return "Double";
    case AttributeType::Date:
        return "Date";
    case AttributeType::Binary:
        return "Binary";
    }
    return "unknown";
}

} // namespace platform
