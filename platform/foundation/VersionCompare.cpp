/*
 * Walks both texts together, comparing non-digit bytes one by one as unsigned values and each pair
 * of digit runs by numeric value, so no digit run is ever converted to an integer.
 */
#include "platform/foundation/VersionCompare.h"

#include "platform/foundation/Text.h"

namespace platform {

ComparisonResult compareNumerically(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            // Compare digit runs by value without converting: skip leading zeros, then length,
            // then digits. Any length of run is safe.
            std::size_t ia = i, jb = j;
            while (ia < a.size() && a[ia] == '0')
                ++ia;
            while (jb < b.size() && b[jb] == '0')
                ++jb;
            std::size_t ea = ia, eb = jb;
            while (ea < a.size() && isAsciiDigit(a[ea]))
                ++ea;
            while (eb < b.size() && isAsciiDigit(b[eb]))
                ++eb;
            // After leading zeros, the longer run is the larger number: "9" against "10" is one
            // digit against two, so "9.3" < "10.0".
            if (ea - ia != eb - jb)
                return ea - ia < eb - jb ? ComparisonResult::Ascending : ComparisonResult::Descending;
            for (std::size_t k = 0; k < ea - ia; ++k) {
                if (a[ia + k] != b[jb + k])
                    return a[ia + k] < b[jb + k] ? ComparisonResult::Ascending : ComparisonResult::Descending;
            }
            // Runs equal in value but not in zeros, such as "01" and "1", compare as the same, and
            // scanning goes on after each run.
            i = ea;
            j = eb;
            continue;
        }
        if (a[i] != b[j]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j])
                       ? ComparisonResult::Ascending
                       : ComparisonResult::Descending;
        }
        ++i;
        ++j;
    }
    if (i == a.size() && j == b.size())
        return ComparisonResult::Same;
    // The text that ran out first is the smaller; "7.0" ends while "7.0.3" still has ".3".
    return i == a.size() ? ComparisonResult::Ascending : ComparisonResult::Descending;
}

} // namespace platform
