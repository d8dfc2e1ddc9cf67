#pragma once

#include <atomic>
#include <cstddef>

namespace platform {

// How many network transfers are under way: started, and not yet ended by their last report, a
// cancel or their end. A driver that moves a virtual clock while it waits for real peers keeps the
// clock still while any is, so that a peer's real speed never counts against virtual time-outs.
std::size_t transfersInFlight();

// One transfer's place in that count, from construction until end() (any thread, once) or
// destruction.
class TransferInFlight {
public:
    TransferInFlight();
    ~TransferInFlight();
    TransferInFlight(const TransferInFlight&) = delete;
    TransferInFlight& operator=(const TransferInFlight&) = delete;

    void end();

private:
    std::atomic<bool> ended_{false};
};

} // namespace platform
