/*
 * Shows the map, lets one pass run, moves the device to one fixed coordinate, then lets one more
 * pass run.
 */
#include "testing/NearbyMapFix.h"

#include "settings_info/BKGyroMapViewController.h"
#include "testing/Driver.h"

namespace testing_support {

void showNearbyMapAfterFirstFix(Driver& driver, const std::shared_ptr<BKGyroMapViewController>& map) {
    driver.showScreen(map);
    driver.advance(1);
    driver.moveDevice({35.728, 51.408});
    driver.advance(1);
}

} // namespace testing_support
