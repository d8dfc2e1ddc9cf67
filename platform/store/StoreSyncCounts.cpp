/*
 * Keeps process-wide tallies of store syncs and reads, split by whether the counting thread is the
 * main thread. Atomics let any thread count without a lock. A getter loads its two counters
 * separately, so the pair is not one snapshot.
 */
#include "platform/store/StoreSyncCounts.h"

#include "platform/runloop/MainThread.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<std::uint64_t> syncsOnMainThread{0};
std::atomic<std::uint64_t> syncsOnOtherThreads{0};
std::atomic<std::uint64_t> readsOnMainThread{0};
std::atomic<std::uint64_t> readsOnOtherThreads{0};

} // namespace

StoreSyncCounts storeSyncCounts() {
    return {syncsOnMainThread.load(), syncsOnOtherThreads.load()};
}

void countStoreSync() {
    (isMainThread() ? syncsOnMainThread : syncsOnOtherThreads).fetch_add(1);
}

StoreSyncCounts storeReadCounts() {
    return {readsOnMainThread.load(), readsOnOtherThreads.load()};
}

void countStoreRead() {
    (isMainThread() ? readsOnMainThread : readsOnOtherThreads).fetch_add(1);
}

} // namespace platform
