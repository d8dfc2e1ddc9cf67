#pragma once

#include "platform/view/Geometry.h"

#include <cstdint>
#include <string>

namespace platform {

enum class UserInterfaceIdiom { Phone = 0, Pad = 1 };
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

// What the application knows of the device it runs on. Fixed for a run: the shell picks it at
// start, tests set it before they launch the application.
struct DeviceProfile {
    UserInterfaceIdiom userInterfaceIdiom = UserInterfaceIdiom::Phone;
    std::string systemName = "Linux";
    std::string systemVersion = "10.0";
    std::string model = "Phone";
    std::string localizedModel = "Phone";
    std::string name = "Rovanta device";
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    // A random UUID made once per data folder and kept there; see identifierForVendor().
    std::string identifierForVendor;
    Size screenSize{320, 568};
    double screenScale = 2.0;
    // The region settings of the device, as a locale identifier ("en_US", "de_DE").
    std::string localeIdentifier = "en_US";

    static DeviceProfile phone();
    static DeviceProfile tablet();

    // The profile of this run. Made on first use as a phone whose vendor identifier is read from
    // (or first written to) the data folder.
    static const DeviceProfile& current();
    static void setCurrent(DeviceProfile profile);
    static void resetCurrent();
};

// Whether this run's device is a tablet, which many screens lay out differently.
bool isTablet();

// The interface orientation the status bar follows: the device's orientation, whose numbers the
// interface orientations share (1 portrait, 2 upside down, 3 and 4 landscape).
std::int64_t statusBarOrientation();

// The vendor identifier of this installation: read from the data folder, or made (a random version 4
// UUID, upper-case) and stored there on first use.
std::string loadOrMakeVendorIdentifier();

// A new random version 4 UUID in the platform's upper-case text form.
std::string makeUuidString();

} // namespace platform
