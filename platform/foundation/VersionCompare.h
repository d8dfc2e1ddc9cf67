#pragma once

#include <string_view>

namespace platform {

enum class ComparisonResult { Ascending = -1, Same = 0, Descending = 1 };

// Compares two version texts the way a numeric string comparison does: runs of digits compare by
// their value ("9.3" < "10.0"), other characters by code; when one text is a prefix of the other,
// the shorter is smaller ("7.0" < "7.0.3").
ComparisonResult compareNumerically(std::string_view a, std::string_view b);

inline bool versionIsAtLeast(std::string_view version, std::string_view minimum) {
    return compareNumerically(version, minimum) != ComparisonResult::Ascending;
}

} // namespace platform
