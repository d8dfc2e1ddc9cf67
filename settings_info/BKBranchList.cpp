/*
 * Reads the bundled branch list and turns it into lines, tab-separated columns, coordinates and
 * the map region that holds every branch. BKReadBranchLines gives the lines. BKBranchColumns
 * splits each one. BKBranchCoordinate reads the latitude and longitude columns of a split line.
 * BKRegionOfBranches runs the other two over every line and pads the bounding box around the
 * places it found.
 */
#include "settings_info/BKBranchList.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Text.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::vector<std::string> BKReadBranchLines() {
    const auto path = platform::Bundle::main().pathForResource("branches-qtm", "txt");
    if (!path)
        return {};
    // Opened in binary so the "\r\n" endings reach the split untouched.
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return {};
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A read error gives no lines rather than part of the list.
    if (file.bad())
        return {};
    return platform::componentsSeparatedByString(text, "\r\n");
}

std::vector<std::string> BKBranchColumns(std::string_view line) {
    return platform::componentsSeparatedByString(line, "\t");
}

platform::Coordinate BKBranchCoordinate(const std::vector<std::string>& columns) {
    // at() throws std::out_of_range when the line is too short, so callers check the column count
    // first.
    return {platform::doubleValue(columns.at(BKBranchColumn::Latitude)),
            platform::doubleValue(columns.at(BKBranchColumn::Longitude))};
}

std::optional<platform::CoordinateRegion> BKRegionOfBranches(const std::vector<std::string>& lines) {
    constexpr double kSpare = 0.1;
    constexpr double kLeastSpare = 0.05;
    std::optional<platform::Coordinate> southWest, northEast;
    for (const auto& line : lines) {
        const auto columns = BKBranchColumns(line);
        // Skips short lines. The trailing empty line left by the final "\r\n" splits into fewer
        // than eight columns and never counts as a place.
        if (columns.size() <= BKBranchColumn::Longitude)
            continue;
        const auto place = BKBranchCoordinate(columns);
        if (!southWest) {
            // The first place opens the box at zero size in both corners.
            southWest = northEast = place;
            continue;
        }
        southWest = platform::Coordinate{std::min(southWest->latitude, place.latitude),
                                         std::min(southWest->longitude, place.longitude)};
        northEast = platform::Coordinate{std::max(northEast->latitude, place.latitude),
                                         std::max(northEast->longitude, place.longitude)};
    }
    if (!southWest)
        return std::nullopt;
    const auto spanned = [&](double from, double to) {
        // Example: latitudes 35.6 to 35.8 span 0.2. A tenth of that is 0.02, below 0.05, so the
        // region spans 0.2 + 2 × 0.05 = 0.3. A single branch gets a span of 0.1.
        return (to - from) + 2 * std::max((to - from) * kSpare, kLeastSpare);
    };
    return platform::CoordinateRegion{
        {(southWest->latitude + northEast->latitude) / 2, (southWest->longitude + northEast->longitude) / 2},
        {spanned(southWest->latitude, northEast->latitude),
         spanned(southWest->longitude, northEast->longitude)}};
}
