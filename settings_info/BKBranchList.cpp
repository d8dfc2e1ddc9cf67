#include "settings_info/BKBranchList.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Text.h"

#include <fstream>
#include <iterator>

std::vector<std::string> BKReadBranchLines() {
    const auto path = platform::Bundle::main().pathForResource("branches-qtm", "txt");
    if (!path)
        return {};
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return {};
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return {};
    return platform::componentsSeparatedByString(text, "\r\n");
}

std::vector<std::string> BKBranchColumns(std::string_view line) {
    return platform::componentsSeparatedByString(line, "\t");
}

platform::Coordinate BKBranchCoordinate(const std::vector<std::string>& columns) {
    return {platform::doubleValue(columns.at(BKBranchColumn::Latitude)),
            platform::doubleValue(columns.at(BKBranchColumn::Longitude))};
}
