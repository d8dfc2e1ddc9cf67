#pragma once

#include "platform/services/DeviceProfile.h"

#include <string>

namespace testing_support {

// While it lives, the device runs a system before "10.0", whose numeric keyboard is the plain number
// pad: it has the layout's digit keys, Persian ones on a Persian layout, where the ASCII-capable pad of
// later systems has ASCII digit keys only. A test that types Persian digits key by key into a numeric
// field opens the form under it. The device's system version comes back as it was.
class PlainNumberPad {
public:
    PlainNumberPad() : version_(platform::DeviceProfile::current().systemVersion) { setVersion("9.3"); }
    ~PlainNumberPad() { setVersion(version_); }
    PlainNumberPad(const PlainNumberPad&) = delete;
    PlainNumberPad& operator=(const PlainNumberPad&) = delete;

private:
    static void setVersion(const std::string& version) {
        auto device = platform::DeviceProfile::current();
        device.systemVersion = version;
        platform::DeviceProfile::setCurrent(device);
    }

    std::string version_;
};

} // namespace testing_support
