/*
 * Turns the branch-list lines into map pins, maps a radius slider's position to metres and to the
 * label's text, and filters or finds pins by distance or exact position. These are free functions
 * with no shared state: the pins from BKBranchAnnotationsFromLines are the input of the two
 * lookups.
 */
#include "settings_info/BKNearbyBranches.h"

#include "settings_info/BKBranchList.h"

#include <cstdio>

BKBranchAnnotations BKBranchAnnotationsFromLines(const std::vector<std::string>& lines) {
    BKBranchAnnotations branches;
    for (const auto& line : lines) {
        if (line.empty())
            break;
        const auto columns = BKBranchColumns(line);
        // A line must reach the ATM-numbers column, which the code treats as the last one it
        // reads.
        if (columns.size() <= BKBranchColumn::ATMNumbers)
            continue;
        branches.push_back(BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress(
            BKBranchCoordinate(columns), columns[BKBranchColumn::Telephone],
            columns[BKBranchColumn::ATMNumbers], columns[BKBranchColumn::Address]));
    }
    return branches;
}

// Each band has its own factor. For example, 0.1 gives 250 m, 0.5 gives 15000 m and 1.0 gives
// 100000 m.
double BKRadiusForSliderValue(float value) {
    const double position = value;
    float factor = 100000;
    if (position < 0.2)
        factor = 2500;
    else if (position < 0.3)
        factor = 3000;
    else if (position < 0.4)
        factor = 10000;
    else if (position < 0.6)
        factor = 30000;
    else if (position < 0.8)
        factor = 70000;
    const float radius = value * factor;
    return radius;
}

std::string BKRadiusText(double radius) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", radius);
    return text;
}

BKBranchAnnotations BKBranchesWithinRadius(const BKBranchAnnotations& branches,
                                           const platform::Location& location, double radius) {
    BKBranchAnnotations within;
    for (const auto& branch : branches) {
        // Only the coordinate is filled in, because that is all the distance depends on.
        platform::Location place;
        place.coordinate = branch->coordinate();
        const float distance = static_cast<float>(place.distanceFrom(location));
        if (distance < radius)
            within.push_back(branch);
    }
    return within;
}

std::shared_ptr<BKAddressAnnotation> BKFirstBranchAt(const BKBranchAnnotations& branches,
                                                     platform::Coordinate coordinate) {
    // The coordinates must match exactly as doubles. When two pins share a point, the one earlier
    // in the list wins.
    for (const auto& branch : branches) {
        const auto place = branch->coordinate();
        if (place.latitude == coordinate.latitude && place.longitude == coordinate.longitude)
            return branch;
    }
    return nullptr;
}
