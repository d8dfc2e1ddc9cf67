#pragma once

#include <memory>

class BKGyroMapViewController;

namespace testing_support {

class Driver;

// Shows the nearby-branches map and gives it the device's first fix, in central Tehran among the
// shipped branches, letting a second pass so that the pins within the radius are on the map.
void showNearbyMapAfterFirstFix(Driver& driver, const std::shared_ptr<BKGyroMapViewController>& map);

} // namespace testing_support
