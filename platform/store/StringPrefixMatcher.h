#pragma once

#include "platform/store/StringCompareOptions.h"

#include <string>
#include <string_view>

namespace platform {

// Decides whether a text begins with a prefix under the comparison options. Predicates evaluated in
// memory and the store's SQL function both use it, so a row is judged the same saved or unsaved.
//
// Rules:
// - The empty prefix matches every text.
// - Without options the comparison is on the UTF-8 bytes; with options both sides are brought to
//   canonical decomposition, case-folded for "[c]", stripped of nonspacing marks for "[d]".
// - A match must end on a character boundary: "e" does not begin "é" written as "e" plus a
//   combining accent (unless "[d]" removed the accent).
// - "%", "_" and every other character stand for themselves.
// Malformed UTF-8 never fails: with options, malformed bytes compare as U+FFFD.
class StringPrefixMatcher {
public:
    StringPrefixMatcher(std::string_view prefix, StringCompareOptions options);

    bool matches(std::string_view text) const;

private:
    StringCompareOptions options_;
    std::string prefix_; // UTF-8, already prepared under options_
};

} // namespace platform
