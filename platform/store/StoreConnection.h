#pragma once

#include "platform/foundation/Error.h"

#include <memory>
#include <string>

struct sqlite3;

namespace platform {

struct StoreConnectionCloser {
    void operator()(sqlite3* database) const;
};
using StoreConnection = std::unique_ptr<sqlite3, StoreConnectionCloser>;

// A connection to the existing store file at `path`, set up as every connection to the store is:
// write-ahead log with full synchronous writes (a commit is on disk when it returns, and the frames
// of a transaction that never committed are ignored when the file is opened again), secure delete,
// the store's SQL functions, and no say for the schema the file carries. Null with `error` (code
// CannotOpenStore) on failure.
StoreConnection openStoreConnection(const std::string& path, Error* error);

} // namespace platform
