#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns of the first branch line whose code column is exactly `code` (no trimming, no
// conversion), or nothing. Only lines that begin with `code` are split. A line too short to hold
// every column the branch finder reads is passed over like any other line that does not match.
std::optional<std::vector<std::string>> BKFindBranchByCode(const std::vector<std::string>& lines,
                                                           std::string_view code);
