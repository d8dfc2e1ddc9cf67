/*
 * Counts live transfers in one atomic; each TransferInFlight adds one and removes it at most once.
 */
#include "platform/net/TransfersInFlight.h"

namespace platform {

namespace {

std::atomic<std::size_t> inFlight{0};

} // namespace

std::size_t transfersInFlight() {
    return inFlight.load();
}

TransferInFlight::TransferInFlight() {
    ++inFlight;
}

TransferInFlight::~TransferInFlight() {
    end();
}

void TransferInFlight::end() {
    // The exchange lets only the first of end() and the destructor decrement.
    if (!ended_.exchange(true))
        --inFlight;
}

} // namespace platform
