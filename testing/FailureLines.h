#pragma once

#include "core/BKLocalization.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The message a form's alert shows for the checks of `keys`, failed in that order: their texts, one a
// line.
inline std::string failureLines(const std::vector<std::string_view>& keys) {
    std::string lines;
    for (const auto key : keys) {
        if (!lines.empty())
            lines += '\n';
        lines += BKLocalizedString(key);
    }
    return lines;
}

} // namespace testing_support
