/*
 * Picks a failed save's string key by cause; full is tested before busy, so an error matching both
 * counts as full.
 */
#include "core/BKStoreFailureKey.h"

#include "platform/store/StoreError.h"

std::string_view BKStoreFailureKey(const platform::Error& failure, const BKStoreFailureKeys& keys) {
    if (platform::isStoreFullFailure(failure))
        return keys.full;
    if (platform::isStoreBusyFailure(failure))
        return keys.busy;
    return keys.other;
}
