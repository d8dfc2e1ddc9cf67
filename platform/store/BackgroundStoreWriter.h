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
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class DispatchQueue;

// Writes rows to the store file on a connection and a thread of its own, so that the main thread goes
// on while the disk syncs: inserts, and updates and deletions of rows by their identity. What is
// handed over in one call (a "hand-over" below: one write, or several that must land together) lands
// whole or not at all; hand-overs queued while a write is under way go out together in the next
// transaction. A transaction that deletes rows ends with a checkpoint that writes the log back and
// truncates it, so that no file of the store keeps a deleted row.
//
// Lanes. A hand-over that updates or deletes a row belongs to that row's lane (its entity and row
// identity); a hand-over with an insert, and every hand-over that may be dropped (WriteKeeping::MayDrop),
// belongs to the common lane too. Within a lane the file takes the hand-overs in the order they were
// handed over; hand-overs that share no lane may land in another order.
//
// A hand-over whose transaction fails is not lost: the writer keeps it and writes it again, in a
// transaction of its own, at every writing turn (the one each hand-over starts, and the one a
// waitUntilIdle() caller takes). A kept hand-over holds back every later one that shares a lane with
// it, and a held-back one in turn those that share a lane with it; the others go past it, in their
// own order. A turn looks at the hand-overs oldest first:
//  - one held back is not tried, and holds back its lanes for the rest of the turn;
//  - one that commits is done (a batch refused for one of its hand-overs is written again at once, a
//    hand-over to a transaction);
//  - one refused for itself (a non-transient error: a constraint, a trigger, a type mismatch, a value
//    too big; see isTransientStoreFailure) is dropped if it may be; if not, it stays kept, holds back
//    its lanes, and the turn goes on with the others;
//  - one that fails for the file's sake (busy, locked, disk full, an I/O error) stays kept and ends
//    the turn: every other write would fail alike, so the hand-overs not tried yet wait for the next
//    turn, and this attempt counts against none of them. A hand-over that may be dropped is dropped
//    all the same once it has failed on its own kMaxFailedAttempts times, so that it cannot hold its
//    lanes for ever, and the turn goes on;
//  - at most kMaxKeptRows hand-overs wait at a time: past that the oldest that may be dropped are
//    dropped, so that a disk that stays full cannot make the writer hold every reply of the session
//    in memory.
// A hand-over that must land (WriteKeeping::UntilLanded: a few small rows whose loss would lose what
// the user must still be told) is never dropped: not however often it fails, not for the bound, not
// when the store refuses it for itself. It stays kept and is tried again at each turn, holding back
// its own lanes only, until the file takes it.
//
// With a failure observer (setFailureObserver), nothing is dropped before the user has been told: the
// observer hears of the first failed write, and until it answers that it has told, a hand-over that
// would be dropped for any of the reasons above stays kept instead (holding back its lanes), and the
// kept hand-overs may pass the bound. The observer also hears, once in the writer's life, of the first
// lasting failure of a hand-over that must land: the store refused it for itself, or it has failed on
// its own kMaxFailedAttempts times.
//
// The coordinator closes its writer before it goes (close()): whatever is still kept or queued then is
// dropped, and the connection closes at once, whichever thread holds the writer last. A block still
// queued on the writer's thread then does nothing, and a hand-over made after it is dropped at once.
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
    // Told exactly once what became of a hand-over: null when it committed, or the failure that made
    // the writer drop it (see above). A failure after which it is kept is not told. Runs on the
    // thread that wrote or dropped it, with no lock of the writer held; it may call waitUntilIdle(),
    // which then returns at once.
    using Done = std::function<void(const Error* failure)>;

    // How often a kept hand-over may fail on its own before the failure is lasting (and one that may be
    // dropped is), and how many hand-overs may wait before those that may be dropped are.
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
    // Queues `writes` as one hand-over: they land together, in one transaction, or not at all.
    void write(std::vector<RowWrite> writes, Done done = {}, WriteKeeping keeping = WriteKeeping::MayDrop);

    // Returns once every hand-over so far is committed, dropped or kept; the kept ones are tried once
    // more first, in a single turn, so it returns while the disk stays full.
    void waitUntilIdle();

    // Waits for a writing turn under way to end, drops every hand-over still kept or queued (telling
    // each), and closes the connection; the writer writes nothing more. Called from a hand-over's
    // `done` or the step hook, the turn under way closes it as it ends instead.
    void close();

    // Who hears of the first failed write and answers once the user knows of it, and of the first
    // lasting failure of a hand-over that must land (see above); null, the default, drops hand-overs
    // by the rules alone.
    void setFailureObserver(std::shared_ptr<BackgroundWriteFailureObserver> observer);

    // Test seam: called inside a write's transaction after each row is written, with the number of
    // rows of that transaction written so far. Tests use it to end the process in the middle of a
    // write; nothing else should.
    void setStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook);

    // Test seam: whether writers opened from now on use their own thread (true) or write inline
    // (false) whatever the clock; nullopt restores the choice by the clock.
    static void setOnOwnThreadForTesting(std::optional<bool> onOwnThread);

private:
    // A row that hand-overs write by its identity: its entity's name and its row identity. The common
    // lane has no entity name (an entity's name is never empty).
    using Lane = std::pair<std::string, std::int64_t>;

    struct HandOver {
        std::vector<RowWrite> writes;
        Done done;
        WriteKeeping keeping = WriteKeeping::MayDrop;
        std::vector<Lane> lanes;
        bool alone = false;     // failed in a transaction: from now on written in one of its own
        int failedAttempts = 0; // on its own
        Error failure = {};     // the last one, told if it is dropped
    };

    // What one writing turn has met so far.
    struct Turn {
        std::size_t next = 0;                 // the first kept hand-over not looked at yet
        std::set<Lane> heldLanes;             // lanes held back for the rest of the turn
        std::optional<Error> fileFailure;     // a write failed for the file's sake: nothing more is tried
        std::optional<Error> firstFailure;    // told to the observer
        std::optional<Error> mustLandFailure; // the first lasting failure of a hand-over that must land
    };

    // One writing turn (see above), unless another thread is writing already. A turn starts when
    // hand-overs are queued, or when some are kept and `retryKept` says so.
    void writeTurn(bool retryKept);
    // Looks at the next kept hand-over: holds it back, or writes it on its own, or writes it with the
    // fresh ones behind it that nothing holds back.
    void writeNext(Turn& turn, const std::function<void(std::size_t)>& hook);
    void writeBatch(Turn& turn, std::size_t end, const std::function<void(std::size_t)>& hook);
    void writeAlone(Turn& turn, const std::function<void(std::size_t)>& hook);
    // Takes the committed kept_[first, end) out and tells them.
    void finishCommitted(std::size_t first, std::size_t end);
    // Takes out the oldest kept hand-overs that may be dropped, beyond kMaxKeptRows, when they may be.
    std::vector<HandOver> takePastBound(const Turn& turn);
    // Takes every hand-over out, to be told as dropped, and closes the connection. The mutex is held,
    // or no one else has the writer.
    std::vector<HandOver> takeForClosing();
    // Writes kept_[first, end) in one transaction; the step hook hears each row write.
    bool writeHandOvers(std::size_t first, std::size_t end, const std::function<void(std::size_t)>& hook,
                        Error* error);
    static void drop(HandOver& handOver);
    // Whether a hand-over may be dropped: no observer, or it has told of the failure.
    bool mayDrop();
    // Tells the observer what the turn met that it has not heard of yet.
    void reportFailures(const Turn& turn);

    // Used by the thread that set writing_ alone; close() resets it under the mutex while no one writes.
    StoreConnection connection_;
    DispatchQueue* const queue_; // the writer's thread, or null when it writes inline
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<HandOver> queued_;
    // Hand-overs taken from the queue and not done yet (kept after a failure, held back, or not tried
    // before a turn ended), oldest first. Only the thread that set writing_ touches them; others look
    // at them under the mutex while no one is writing.
    std::deque<HandOver> kept_;
    bool writing_ = false;
    bool closed_ = false; // close() was called: no turn starts, and no hand-over is queued
    std::thread::id writingThread_;
    std::function<void(std::size_t)> stepHook_;
    std::shared_ptr<BackgroundWriteFailureObserver> failureObserver_;
    std::atomic<bool> failureReported_{false};
    std::atomic<bool> failureTold_{false};
    std::atomic<bool> mustLandFailureReported_{false};
};

} // namespace platform
