#pragma once

#include <string_view>

namespace platform {
struct Error;
}

// The string keys of one failed save, told by what she can do about it: the device has no room left,
// another program held the app's data past the wait (a moment later the same save may well pass), or
// anything else.
struct BKStoreFailureKeys {
    std::string_view full;
    std::string_view busy;
    std::string_view other;
};

// The key of `keys` that fits the store's error `failure` (platform/store/StoreError.h tells them apart).
// An empty error, a failure the store did not report, is "other".
std::string_view BKStoreFailureKey(const platform::Error& failure, const BKStoreFailureKeys& keys);
