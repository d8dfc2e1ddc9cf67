#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/Forward.h"

#include <memory>
#include <string>

struct sqlite3;

namespace platform {

// Joins a model to one SQLite file. Contexts made on it read and write that file through its
// connection; all use is on the main thread. Rows that need not be on disk before the main thread
// goes on are appended through its background writer, on a second connection (see
// BackgroundStoreWriter). Until a store is added, contexts on it behave as on an empty store that
// cannot save.
class PersistentStoreCoordinator {
public:
    // The model must be complete and must not change afterwards.
    explicit PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model);
    // Writes what was handed to the background writer, closes the writer (what it still keeps after
    // a failed write is dropped) and the main connection: when it returns, no connection of the
    // coordinator's is open on the file.
    ~PersistentStoreCoordinator();
    PersistentStoreCoordinator(const PersistentStoreCoordinator&) = delete;
    PersistentStoreCoordinator& operator=(const PersistentStoreCoordinator&) = delete;

    const std::shared_ptr<const ManagedObjectModel>& managedObjectModel() const { return model_; }

    // Opens the store file at `path`, creating it (and missing parent folders) when needed, private
    // to the user (see preparePrivateStoreFile); then makes the tables match the model (new tables,
    // added columns). Saves are durable once they return and are never seen half done after a crash
    // (write-ahead log, full synchronous writes).
    //
    // Returns false with `error` (domain "platform.store") when the file cannot be made, opened,
    // is not a database, or cannot be brought to the model; the coordinator then has no store.
    // A coordinator takes one store: a second call fails.
    bool addSQLiteStoreAtPath(const std::string& path, Error* error);

    bool hasStore() const { return database_ != nullptr; }
    const std::string& storePath() const { return path_; }

    // The store's background writer, opened on first use; null with `error` without a store or
    // when its connection cannot be opened.
    BackgroundStoreWriter* backgroundWriter(Error* error);

    // Who hears that the background writer cannot write, and answers once the user knows (see
    // BackgroundWriteFailureObserver); given to the writer now or when it opens.
    void setBackgroundWriteFailureObserver(std::shared_ptr<BackgroundWriteFailureObserver> observer);

    // Returns once every row handed to the background writer is written (at once when none is
    // pending). Contexts call it before they read or write the file; whoever reads the file on a
    // connection of their own calls it first too. The coordinator waits for them before it closes.
    void waitForBackgroundWrites();

private:
    friend class ManagedObjectContext;

    // The open connection, or null while no store is added.
    sqlite3* database() const { return database_; }

    std::shared_ptr<const ManagedObjectModel> model_;
    sqlite3* database_ = nullptr;
    std::string path_;
    std::shared_ptr<BackgroundStoreWriter> writer_;
    std::shared_ptr<BackgroundWriteFailureObserver> writeFailureObserver_;
};

} // namespace platform
