#pragma once

#include "platform/foundation/Error.h"

#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace platform {

struct StoreConnectionCloser {
    void operator()(sqlite3* database) const;
};
using StoreConnection = std::unique_ptr<sqlite3, StoreConnectionCloser>;

// Whose connection is opened, which decides how long it waits for a lock another connection holds
// on the file (a tool reading it, a writer committing, the last connection checkpointing as it
// closes) before a statement fails as busy.
enum class StoreConnectionUse {
    // The coordinator's, on the main thread: a screen waits for it, so it waits briefly, and a
    // failed read or save is told as any other.
    Main,
    // The background writer's, on a thread of its own: it waits long rather than keep a row back.
    Writer,
};

// The bounds of that wait, in milliseconds.
inline constexpr int kMainConnectionLockWaitMs = 250;
inline constexpr int kWriterConnectionLockWaitMs = 5000;

// A connection to the existing store file at `path`, set up as every connection to the store is: a
// bounded wait for another connection's lock (by `use`) from its first statement on, write-ahead log
// with full synchronous writes (a commit is on disk when it returns, and the frames of a transaction
// that never committed are ignored when the file is opened again), secure delete, the store's SQL
// functions, and no say for the schema the file carries. Null with `error` (code CannotOpenStore) on
// failure.
StoreConnection openStoreConnection(const std::string& path, StoreConnectionUse use, Error* error);

// Test seam: how long every connection opened from now on waits for another connection's lock,
// whatever its use; nullopt restores each use's bound. A test holding a lock uses 0 to fail at once.
void setStoreLockWaitForTesting(std::optional<int> milliseconds);

} // namespace platform
