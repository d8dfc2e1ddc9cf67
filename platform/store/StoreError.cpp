#include "platform/store/StoreError.h"

#include <sqlite3.h>

namespace platform {

Error makeStoreError(StoreErrorCode code, std::string description) {
    return Error{kStoreErrorDomain, static_cast<long>(code), std::move(description)};
}

bool isTransientStoreFailure(const Error& error) {
    if (error.domain != kStoreErrorDomain || error.code != static_cast<long>(StoreErrorCode::SQLiteFailure)) {
        return false;
    }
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
    return error.domain == kStoreErrorDomain &&
           error.code == static_cast<long>(StoreErrorCode::SQLiteFailure) &&
           (error.underlyingCode & 0xff) == SQLITE_FULL;
}

} // namespace platform
