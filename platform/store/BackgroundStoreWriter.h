#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/Forward.h"
#include "platform/store/StoreConnection.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class DispatchQueue;

// Appends rows to the store file on a connection and a thread of its own, in the order they are
// handed over, so that the main thread goes on while the disk syncs. Rows handed over while a write
// is under way go out together in the next transaction: each transaction lands whole or not at all.
//
// Whoever reads or writes the file on another connection first calls waitUntilIdle(), which returns
// once everything handed over is committed (at once when nothing is pending); the main thread may
// write what is still queued itself rather than wait for the thread to pick it up. The store's
// context does this before every fetch, count and save, so it sees every row handed over before it,
// and its own writes (deletes among them) come after them.
//
// With a real clock the writes run on their own thread; with a virtual clock (tests) they run inline,
// before insert() returns, unless a test asks for the thread (setOnOwnThreadForTesting).
class BackgroundStoreWriter : public std::enable_shared_from_this<BackgroundStoreWriter> {
private:
    struct ConstructionKey {};

public:
    // Told once the row's transaction has committed (null) or failed (why); a row whose write
    // failed is dropped. Runs on the thread that wrote the row.
    using Done = std::function<void(const Error* failure)>;

    // A writer on its own connection to the store file at `path`, whose tables must already match
    // the model. Null with `error` when the file cannot be opened.
    static std::shared_ptr<BackgroundStoreWriter> open(const std::string& path, Error* error);

    BackgroundStoreWriter(ConstructionKey, StoreConnection connection, bool onOwnThread);
    ~BackgroundStoreWriter();
    BackgroundStoreWriter(const BackgroundStoreWriter&) = delete;
    BackgroundStoreWriter& operator=(const BackgroundStoreWriter&) = delete;

    // Queues one row of `entity` with `values` (one per attribute, in the entity's order).
    void insert(std::shared_ptr<const EntityDescription> entity, std::vector<AttributeValue> values,
                Done done = {});

    // Returns once every row handed over so far is committed or has failed.
    void waitUntilIdle();

    // Test seam: called inside a write's transaction after each row is written, with the number of
    // rows of that transaction written so far. Tests use it to end the process in the middle of a
    // write; nothing else should.
    void setStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook);

    // Test seam: whether writers opened from now on use their own thread (true) or write inline
    // (false) whatever the clock; nullopt restores the choice by the clock.
    static void setOnOwnThreadForTesting(std::optional<bool> onOwnThread);

private:
    struct Row {
        std::shared_ptr<const EntityDescription> entity;
        std::vector<AttributeValue> values;
        Done done;
    };

    // Writes what is queued, a transaction at a time, unless another thread is writing already.
    void writeQueued();
    bool writeRows(const std::vector<Row>& rows, const std::function<void(std::size_t)>& hook, Error* error);

    StoreConnection connection_;
    DispatchQueue* const queue_; // the writer's thread, or null when it writes inline
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<Row> queued_;
    bool writing_ = false;
    std::thread::id writingThread_;
    std::function<void(std::size_t)> stepHook_;
};

} // namespace platform
