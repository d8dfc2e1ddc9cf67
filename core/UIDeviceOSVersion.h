#pragma once

#include <string_view>

// True when the device's system version, compared numerically ("9.3" < "10.0"), is `version` or
// later.
bool iOSVersionIsAtLeast(std::string_view version);
