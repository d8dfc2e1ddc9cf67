#include "platform/net/URLTransport.h"

#include "platform/net/CurlTransport.h"
#include <utility>

namespace platform {

namespace {

std::shared_ptr<URLTransport>& transportSlot() {
    static std::shared_ptr<URLTransport> transport;
    return transport;
}

} // namespace

URLTransport& URLTransport::shared() {
    auto& slot = transportSlot();
    if (!slot)
        slot = std::make_shared<CurlTransport>();
    return *slot;
}

void URLTransport::setShared(std::shared_ptr<URLTransport> transport) {
    // The old transport goes away after the slot holds the new one: its destructor may end
    // transfers whose owners reach for the shared transport.
    auto old = std::exchange(transportSlot(), std::move(transport));
    old.reset();
}

} // namespace platform
