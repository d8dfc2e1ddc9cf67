#pragma once

#include "platform/store/AttributeValue.h"

#include <compare>

namespace platform {

// Equality as predicates judge it, in memory and inside SQLite alike: NullValue equals only
// NullValue; strings compare byte for byte (case counts); dates, and binary data, only with their
// own kind; integers, booleans (0 and 1) and doubles compare by exact numeric value across kinds;
// values of different kinds are never equal.
bool predicateValuesEqual(const AttributeValue& a, const AttributeValue& b);

// The order of sort descriptors: NullValue first, then numbers by value (booleans as 0 and 1),
// strings by their UTF-8 bytes (that is, by code point), dates, and binary data bytewise. Values
// of different kinds order by kind in that sequence. NaN orders as equivalent to everything.
std::weak_ordering compareForSort(const AttributeValue& a, const AttributeValue& b);

} // namespace platform
