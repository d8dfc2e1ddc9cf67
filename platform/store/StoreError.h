#pragma once

#include "platform/foundation/Error.h"

#include <string>

namespace platform {

// The domain of every error the store reports.
inline constexpr const char* kStoreErrorDomain = "platform.store";

enum class StoreErrorCode : long {
    InvalidModel = 1,    // a model that cannot be stored (bad name, duplicate, wrong default)
    CannotOpenStore = 2, // the file or its folder cannot be made, opened, made private or migrated
    NoStore = 3,         // a save with no store file behind the context
    SQLiteFailure = 4,   // SQLite refused a statement; the description carries SQLite's message
    UnknownEntity = 5,   // a fetch names no entity of the model
    InvalidRequest = 6,  // a fetch names an unknown key, or beginsWith on a non-string attribute
    InvalidValue = 7,    // a value refused by an attribute (unknown key, wrong type, out of range)
};

Error makeStoreError(StoreErrorCode code, std::string description);

// Writes the error when the caller asked for one.
inline void reportStoreError(Error* out, StoreErrorCode code, std::string description) {
    if (out != nullptr) {
        *out = makeStoreError(code, std::move(description));
    }
}

} // namespace platform
