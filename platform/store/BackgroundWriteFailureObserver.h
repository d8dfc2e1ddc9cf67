#pragma once

#include "platform/foundation/Error.h"

#include <functional>

namespace platform {

// Hears that the store's background writer cannot write what it was handed: the disk is full, the
// file fails to write or stays locked, or the store refuses a row. Whoever owns the store decides
// what the user is told; the writer only waits until that is done before it gives up on any row.
// Both messages come on the thread that wrote (the writer's own, or the caller's when it writes
// inline) with no lock of the writer held.
class BackgroundWriteFailureObserver {
public:
    virtual ~BackgroundWriteFailureObserver() = default;

    // Called once in the writer's life, at the first write that fails. The rows wait and are tried
    // again as usual. `told` may be run from any thread, at once or later; until it has run the
    // writer drops no row, whatever its bounds (see BackgroundStoreWriter).
    virtual void backgroundWritesFailed(const Error& failure, std::function<void()> told) = 0;

    // Called at most once in the writer's life, the first time a hand-over that must land
    // (WriteKeeping::UntilLanded) fails for a lasting reason: the store refused it for itself, or it
    // has failed kMaxFailedAttempts times. It is not dropped for that; it stays kept and is tried again
    // at every writing turn, but what it holds may not be on disk for a while, or ever.
    virtual void mustLandWritesFailing(const Error& /*failure*/) {}
};

} // namespace platform
