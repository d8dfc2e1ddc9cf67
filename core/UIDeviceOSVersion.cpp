/*
 * Compares the device's system version with `version` through the platform's numeric version
 * comparison.
 */
#include "core/UIDeviceOSVersion.h"

#include "platform/foundation/VersionCompare.h"
#include "platform/services/DeviceProfile.h"

bool iOSVersionIsAtLeast(std::string_view version) {
    return platform::versionIsAtLeast(platform::DeviceProfile::current().systemVersion, version);
}
