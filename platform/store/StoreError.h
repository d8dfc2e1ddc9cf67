#pragma once

#include "platform/foundation/Error.h"

#include <string>
#include <system_error>

namespace platform {

// The domain of every error the store reports.
inline constexpr const char* kStoreErrorDomain = "platform.store";

enum class StoreErrorCode : long {
    InvalidModel = 1,    // a model that cannot be stored (bad name, duplicate, wrong default)
    CannotOpenStore = 2, // the file or its folder cannot be made, opened, made private or migrated
    NoStore = 3,         // a save with no store file behind the context
    SQLiteFailure = 4,   // SQLite refused a statement; the description carries SQLite's message and
                         // underlyingCode its extended result code
    UnknownEntity = 5,   // a fetch names no entity of the model
    InvalidRequest = 6,  // a fetch names an unknown key, or beginsWith on a non-string attribute
    InvalidValue = 7,    // a value refused by an attribute (unknown key, wrong type, out of range)
};

Error makeStoreError(StoreErrorCode code, std::string description);

// The error of a store whose file or folder the system would not make or open, for `reason` (an errno
// value of the generic or system category): CannotOpenStore, with `what` and the system's words. A disk
// without room (no space, or the user's quota spent) carries SQLite's code for a full disk, as when
// SQLite itself finds no room, so that isStoreFullFailure tells both alike.
Error makeStoreFileError(const std::string& what, std::error_code reason);

// Writes the error when the caller asked for one.
inline void reportStoreError(Error* out, StoreErrorCode code, std::string description) {
    if (out != nullptr) {
        *out = makeStoreError(code, std::move(description));
    }
}

// Whether a store error is the file's for the moment (busy or locked by another connection, the
// disk full, an I/O error, memory short) rather than the statement's own, so that the same write may
// succeed later. A refusal of the row itself (a constraint, a type mismatch, a value too big) and
// every error that did not come from SQLite are not transient.
bool isTransientStoreFailure(const Error& error);

// Whether a store error is the disk's (or the file's size limit) having no room left for the write,
// also when it kept a store from being made or opened.
bool isStoreFullFailure(const Error& error);

// Whether a store error is another connection's hold on the file outliving the wait for it (busy or
// locked): the same write may well succeed a moment later. It says nothing of the disk's room, which
// the write did not reach.
bool isStoreBusyFailure(const Error& error);

} // namespace platform
