/*
 * Implements predicate equality and the sort order over attribute values. Integers, booleans and
 * doubles first become a Number that keeps integers exact. A mixed integer-double pair then goes
 * through an exact comparison rather than converting either side. Equality lets a number equal
 * only another number. Sorting ranks values by kind first, then compares within the kind. A NaN
 * comes out unordered, which equality reads as unequal and sorting turns into equivalent.
 */
#include "platform/store/ValueComparison.h"

#include <cmath>
#include <optional>

namespace platform {

namespace {

// A number as held by an attribute: exact integers stay integers, so that 2^53 + 1 never equals
// the double 2^53.
struct Number {
    bool isInteger = true;
    std::int64_t integer = 0;
    double real = 0;
};

std::optional<Number> asNumber(const AttributeValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return Number{true, *integer, 0};
    }
    if (const auto* boolean = std::get_if<bool>(&value)) {
        return Number{true, *boolean ? 1 : 0, 0};
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return Number{false, 0, *real};
    }
    return std::nullopt;
}

// Exact comparison of an integer with a double, without rounding either through the other type.
std::partial_ordering compareIntegerWithReal(std::int64_t integer, double real) {
    if (std::isnan(real)) {
        return std::partial_ordering::unordered;
    }
    // Every int64 is below 2^63, so a double at or above it is greater and one below -2^63 is
    // smaller. -2^63 itself is exact and falls through.
    constexpr double twoToThe63 = 9223372036854775808.0;
    if (real >= twoToThe63) {
        return std::partial_ordering::less;
    }
    if (real < -twoToThe63) {
        return std::partial_ordering::greater;
    }
    // Once in range, truncation gives a whole part that converts exactly. Different whole parts
    // decide; equal ones leave the fraction. For 2 against 2.5 the whole part is 2, and 2 <=> 2.5
    // is less. For -2 against -2.5 the whole part is -2, and -2 <=> -2.5 is greater.
    const double whole = std::trunc(real);
    const auto wholeInteger = static_cast<std::int64_t>(whole);
    if (integer != wholeInteger) {
        return integer < wholeInteger ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    return whole <=> real;
}

std::partial_ordering compareNumbers(const Number& a, const Number& b) {
    if (a.isInteger && b.isInteger) {
        return a.integer <=> b.integer;
    }
    if (!a.isInteger && !b.isInteger) {
        return a.real <=> b.real;
    }
    if (a.isInteger) {
        return compareIntegerWithReal(a.integer, b.real);
    }
    // 0 <=> an ordering reverses it, turning the integer-versus-real result into
    // real-versus-integer.
    return 0 <=> compareIntegerWithReal(b.integer, a.real);
}

// Unordered, which only a NaN produces, becomes equivalent.
std::weak_ordering toWeak(std::partial_ordering order) {
    if (order == std::partial_ordering::less) {
        return std::weak_ordering::less;
    }
    if (order == std::partial_ordering::greater) {
        return std::weak_ordering::greater;
    }
    return std::weak_ordering::equivalent;
}

// Booleans rank with numbers because asNumber accepts them.
int kindRank(const AttributeValue& value) {
    if (isNull(value)) {
        return 0;
    }
    if (asNumber(value)) {
        return 1;
    }
    if (std::holds_alternative<std::string>(value)) {
        return 2;
    }
    if (std::holds_alternative<Date>(value)) {
        return 3;
    }
    return 4;
}

} // namespace

bool predicateValuesEqual(const AttributeValue& a, const AttributeValue& b) {
    const auto numberA = asNumber(a);
    const auto numberB = asNumber(b);
    // When either side is a number, both must be. The integer 1 equals true and 2 equals 2.0, but
    // a number never equals a string or a date. NaN equals nothing, not even itself.
    if (numberA || numberB) {
        return numberA && numberB && compareNumbers(*numberA, *numberB) == std::partial_ordering::equivalent;
    }
    if (const auto* dateA = std::get_if<Date>(&a)) {
        const auto* dateB = std::get_if<Date>(&b);
        return dateB != nullptr && dateA->secondsSince1970 == dateB->secondsSince1970;
    }
    // The remaining kinds (null, string, binary) are equal exactly when alternative and bytes are.
    return a == b;
}

std::weak_ordering compareForSort(const AttributeValue& a, const AttributeValue& b) {
    const int rankA = kindRank(a);
    const int rankB = kindRank(b);
    if (rankA != rankB) {
        return rankA <=> rankB;
    }
    switch (rankA) {
    case 1:
        return toWeak(compareNumbers(*asNumber(a), *asNumber(b)));
    case 2:
        return std::get<std::string>(a).compare(std::get<std::string>(b)) <=> 0;
    case 3:
        return toWeak(std::get<Date>(a).secondsSince1970 <=> std::get<Date>(b).secondsSince1970);
    case 4:
        return toWeak(std::get<std::vector<std::uint8_t>>(a) <=> std::get<std::vector<std::uint8_t>>(b));
    default:
        return std::weak_ordering::equivalent;
    }
}

} // namespace platform
