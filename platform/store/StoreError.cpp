#include "platform/store/StoreError.h"

namespace platform {

Error makeStoreError(StoreErrorCode code, std::string description) {
    return Error{kStoreErrorDomain, static_cast<long>(code), std::move(description)};
}

} // namespace platform
