#pragma once

#include "platform/net/CurlShare.h"
#include "platform/net/TrustStore.h"

#include <memory>

namespace platform {

// What a transfer trusts, and what it shares with the transfers of the same trust.
struct CurlTrust {
    // Nothing when the named CA file could not be read: the transfer fails rather than start.
    std::shared_ptr<const TrustStore> store;
    std::shared_ptr<CurlShare> share;
};

} // namespace platform
