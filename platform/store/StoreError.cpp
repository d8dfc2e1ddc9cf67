/*
 * Builds errors of the store domain and sorts them by the SQLite code they carry: retry-worthy,
 * disk full, or busy. Each classifier first checks the domain and the store code, then masks
 * underlyingCode down to SQLite's primary code.
 */
#include "platform/store/StoreError.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {

Error makeStoreError(StoreErrorCode code, std::string description) {
    return Error{kStoreErrorDomain, static_cast<long>(code), std::move(description)};
}

Error makeStoreFileError(const std::string& what, std::error_code reason) {
    Error error = makeStoreError(StoreErrorCode::CannotOpenStore, what + ": " + reason.message());
    // ENOSPC, or EDQUOT for a spent quota, marks the error SQLITE_FULL. isStoreFullFailure then
    // counts it even though its code is CannotOpenStore.
    if (reason == std::errc::no_space_on_device ||
        reason == std::error_condition(EDQUOT, std::generic_category())) {
        error.underlyingCode = SQLITE_FULL;
    }
    return error;
}

bool isTransientStoreFailure(const Error& error) {
    if (error.domain != kStoreErrorDomain || error.code != static_cast<long>(StoreErrorCode::SQLiteFailure)) {
        return false;
    }
    // An extended code keeps its primary code in the low byte. For example, SQLITE_BUSY_SNAPSHOT
    // (517 = 2<<8 | 5) masks to SQLITE_BUSY (5).
    switch (error.underlyingCode & 0xff) { // the primary code under the extended one
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

bool isStoreFullFailure(const Error& error) {
    // A store that could not be opened for want of room says so in its SQLite code too.
    const bool fromSQLite = error.code == static_cast<long>(StoreErrorCode::SQLiteFailure) ||
                            error.code == static_cast<long>(StoreErrorCode::CannotOpenStore);
    // Unlike the other two classifiers, this one also accepts CannotOpenStore.
    return error.domain == kStoreErrorDomain && fromSQLite && (error.underlyingCode & 0xff) == SQLITE_FULL;
}

bool isStoreBusyFailure(const Error& error) {
    if (error.domain != kStoreErrorDomain || error.code != static_cast<long>(StoreErrorCode::SQLiteFailure)) {
        return false;
    }
    const int primary = static_cast<int>(error.underlyingCode & 0xff);
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace platform
