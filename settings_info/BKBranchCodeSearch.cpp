#include "settings_info/BKBranchCodeSearch.h"

#include "settings_info/BKBranchList.h"

namespace {
// The branch finder reads the code, address, coordinates, telephone and the kind column.
constexpr std::size_t kColumnsReadByFinder = BKBranchColumn::Kind + 1;
} // namespace

std::optional<std::vector<std::string>> BKFindBranchByCode(const std::vector<std::string>& lines,
                                                           std::string_view code) {
    for (const auto& line : lines) {
        if (!line.starts_with(code))
            continue;
        auto columns = BKBranchColumns(line);
        if (columns.size() >= kColumnsReadByFinder && columns[BKBranchColumn::Code] == code)
            return columns;
    }
    return std::nullopt;
}
