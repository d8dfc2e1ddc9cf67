#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/BackgroundWriteFailureObserver.h"
#include "platform/store/Forward.h"
#include "platform/store/StoreConnection.h"
#include "platform/store/WriteKeeping.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class DispatchQueue;

// Writes rows to the store file on a connection and a thread of its own, in the order they are
// handed over, so that the main thread goes on while the disk syncs: inserts, and updates and
// deletions of rows by their identity. What is handed over in one call (a "row" below: one write, or
// several that must land together) lands whole or not at all; rows handed over while a write is under
// way go out together in the next transaction. A transaction that deletes rows ends with a checkpoint
// that writes the log back and truncates it, so that no file of the store keeps a deleted row.
//
// A row whose transaction fails is not lost: the writer keeps it and writes it again, ahead of every
// row handed over after it, so the file keeps the order of the hand-overs. Kept rows are written
// one at a time, each in a transaction of its own, so that a row the store refuses does not sink
// the rows behind it: a batch refused for one of its rows is written again so at once, a batch that
// failed for the file's sake waits for the next turn. Every writing turn (the one each hand-over
// starts, and the one a waitUntilIdle() caller takes) tries the kept rows first, oldest first:
//  - a row that commits is done;
//  - a row refused for itself (a non-transient error: a constraint, a type mismatch, a value too
//    big; see isTransientStoreFailure) is dropped;
//  - a row that fails for the file's sake (busy, locked, disk full, an I/O error) stays kept, and the
//    turn ends there, every row behind it waiting too: the next write would fail the same way, and
//    only by waiting do the rows keep their order. Such a row is dropped all the same once it has
//    failed on its own kMaxFailedAttempts times, so that it cannot hold the writer for ever;
//  - at most kMaxKeptRows rows wait at a time: past that the oldest are dropped, so that a disk that
//    stays full cannot make the writer hold every reply of the session in memory.
// A row handed over as one that must land (WriteKeeping::UntilLanded: a few small rows whose loss would lose
// what the user must still be told) is never dropped for the file's sake, however often it fails, and
// is never dropped for the bound: it waits until the file takes it, and the rows behind it wait too. Only
// a refusal of the row itself drops it.
// With a failure observer (setFailureObserver), nothing is dropped before the user has been told: the
// observer hears of the first failed write, and until it answers that it has told, a row that would
// be dropped for any of the reasons above waits at the front instead (ending the turn), and the kept
// rows may pass the bound. Rows still kept when the writer goes are dropped with it.
//
// Whoever reads or writes the file on another connection first calls waitUntilIdle(), which returns
// once everything handed over is committed, dropped, or kept after a write that failed again (at
// once when nothing is pending); the main thread may write what is still queued itself rather than
// wait for the thread to pick it up. The store's context does this before every fetch, count and
// save, so it sees every row handed over before it that could be written, and its own writes
// (deletes among them) come after them.
//
// With a real clock the writes run on their own thread; with a virtual clock (tests) they run inline,
// before insert() returns, unless a test asks for the thread (setOnOwnThreadForTesting).
class BackgroundStoreWriter : public std::enable_shared_from_this<BackgroundStoreWriter> {
private:
    struct ConstructionKey {};

public:
    // Told exactly once what became of the row: null when it committed, or the failure that made
    // the writer drop it (see above). A failure after which the row is kept is not told. Runs on
    // the thread that wrote or dropped the row, with no lock of the writer held; it may call
    // waitUntilIdle(), which then returns at once.
    using Done = std::function<void(const Error* failure)>;

    // How often a kept row may fail on its own, and how many rows may wait, before rows are dropped.
    static constexpr int kMaxFailedAttempts = 8;
    static constexpr std::size_t kMaxKeptRows = 256;

    // A writer on its own connection to the store file at `path`, whose tables must already match
    // the model. Null with `error` when the file cannot be opened.
    static std::shared_ptr<BackgroundStoreWriter> open(const std::string& path, Error* error);

    BackgroundStoreWriter(ConstructionKey, StoreConnection connection, bool onOwnThread);
    ~BackgroundStoreWriter();
    BackgroundStoreWriter(const BackgroundStoreWriter&) = delete;
    BackgroundStoreWriter& operator=(const BackgroundStoreWriter&) = delete;

    // One write of a row of `entity`: an insert of `values` (one per attribute, in the entity's order);
    // an update of the row `rowID` that sets `attributes` (indexes into the entity's attributes, at
    // least one) to `values`, one for each, and leaves its other columns as the file holds them when
    // it lands; or the deletion of the row `rowID`.
    struct RowWrite {
        enum class Kind { Insert, Update, Delete };
        Kind kind = Kind::Insert;
        std::shared_ptr<const EntityDescription> entity;
        std::vector<AttributeValue> values;
        std::int64_t rowID = 0;
        std::vector<std::size_t> attributes;
    };

    // Queues one row of `entity` with `values` (one per attribute, in the entity's order).
    void insert(std::shared_ptr<const EntityDescription> entity, std::vector<AttributeValue> values,
                Done done = {});
    // Queues `writes` as one row: they land together, in one transaction, or not at all.
    void write(std::vector<RowWrite> writes, Done done = {}, WriteKeeping keeping = WriteKeeping::MayDrop);

    // Returns once every row handed over so far is committed, dropped or kept; the kept rows are
    // tried once more first, in a single turn, so it returns while the disk stays full.
    void waitUntilIdle();

    // Who hears of the first failed write and answers once the user knows of it (see above); null,
    // the default, drops rows by the bounds alone.
    void setFailureObserver(std::shared_ptr<BackgroundWriteFailureObserver> observer);

    // Test seam: called inside a write's transaction after each row is written, with the number of
    // rows of that transaction written so far. Tests use it to end the process in the middle of a
    // write; nothing else should.
    void setStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook);

    // Test seam: whether writers opened from now on use their own thread (true) or write inline
    // (false) whatever the clock; nullopt restores the choice by the clock.
    static void setOnOwnThreadForTesting(std::optional<bool> onOwnThread);

    // Test seam: how long writers opened from now on wait for another connection's write lock;
    // nullopt restores the default. A test holding the lock uses 0 to fail writes at once.
    static void setBusyTimeoutForTesting(std::optional<int> milliseconds);

private:
    struct Row {
        std::vector<RowWrite> writes;
        Done done;
        WriteKeeping keeping = WriteKeeping::MayDrop;
        int failedAttempts = 0; // on its own
        Error failure = {};     // the last one, told if the row is dropped
    };

    // One writing turn (see above), unless another thread is writing already. A turn starts when
    // rows are queued, or when rows are kept and `retryKept` says so.
    void writeTurn(bool retryKept);
    // Tries the oldest kept row on its own: false when it failed and stays kept.
    bool writeOldestKept(const std::function<void(std::size_t)>& hook);
    // Keeps `rows` behind the kept rows, with the failure they wait on, dropping the oldest rows
    // beyond kMaxKeptRows.
    void keepQueued(std::vector<Row> rows, const Error& failure);
    // Writes `rows` in one transaction; the step hook hears each row write.
    bool writeRows(std::span<const Row> rows, const std::function<void(std::size_t)>& hook, Error* error);
    static void drop(Row& row);
    // Whether a row may be dropped: no observer, or it has told of the failure.
    bool mayDrop();
    // Tells the observer of the first failure.
    void reportFailure(const Error& failure);

    StoreConnection connection_;
    DispatchQueue* const queue_; // the writer's thread, or null when it writes inline
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<Row> queued_;
    // Rows whose write failed, oldest first. Only the thread that set writing_ touches them; others
    // look at them under the mutex while no one is writing.
    std::deque<Row> kept_;
    bool writing_ = false;
    std::thread::id writingThread_;
    std::function<void(std::size_t)> stepHook_;
    std::shared_ptr<BackgroundWriteFailureObserver> failureObserver_;
    std::atomic<bool> failureReported_{false};
    std::atomic<bool> failureTold_{false};
};

} // namespace platform
