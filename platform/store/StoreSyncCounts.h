#pragma once

#include <cstdint>

namespace platform {

// How often the store has waited for the disk to sync (a committed write transaction, a checkpoint of
// the write-ahead log), on the main thread and on other threads, since the process started. The main
// thread's count is what a screen waits for; tests and benchmarks read it to hold the code to one wait
// where one is promised.
struct StoreSyncCounts {
    std::uint64_t onMainThread = 0;
    std::uint64_t onOtherThreads = 0;
};

StoreSyncCounts storeSyncCounts();

// Counts one sync on the calling thread (the store's own code calls it).
void countStoreSync();

// How often a context has read the store file (a fetch or a count that reached it), counted the same way:
// what a screen that should read once is held to.
StoreSyncCounts storeReadCounts();
void countStoreRead();

} // namespace platform
