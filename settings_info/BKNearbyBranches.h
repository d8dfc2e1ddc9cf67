#pragma once

#include "platform/services/Location.h"
#include "settings_info/BKAddressAnnotation.h"

#include <memory>
#include <string>
#include <vector>

// The rules of the nearby-branches map that need no screen: which lines become branches, how far the
// radius slider reaches, and which branches lie within the radius.

using BKBranchAnnotations = std::vector<std::shared_ptr<BKAddressAnnotation>>;

// One pin a line of the branch list, in file order, carrying the telephone, ATM numbers and address.
// The first empty line ends the list (so a blank line in the middle hides every branch after it); a
// line too short to hold the ATM numbers is skipped.
BKBranchAnnotations BKBranchAnnotationsFromLines(const std::vector<std::string>& lines);

// The radius in metres for a slider position from 0 to 1. The position is a single-precision number
// compared with the band limits as a double, so 0.2 and 0.3 fall into the upper band (600 m and 3000 m);
// the product is taken in single precision too.
double BKRadiusForSliderValue(float value);

// The radius as the label shows it: "%f", six decimals.
std::string BKRadiusText(double radius);

// The branches nearer to `location` than `radius` metres, in order. The distance is rounded to single
// precision before the comparison, and a branch exactly at the radius is left out.
BKBranchAnnotations BKBranchesWithinRadius(const BKBranchAnnotations& branches,
                                           const platform::Location& location, double radius);

// The first branch standing exactly at `coordinate`, or null.
std::shared_ptr<BKAddressAnnotation> BKFirstBranchAt(const BKBranchAnnotations& branches,
                                                     platform::Coordinate coordinate);
