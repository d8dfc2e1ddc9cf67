#include "platform/store/BackgroundStoreWriter.h"

#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/EntityDescription.h"
#include "platform/store/RowWrites.h"
#include "platform/store/SQLiteTransaction.h"
#include "platform/store/StoreError.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace platform {

namespace {

// Where writers opened from now on write.
enum class WriterThread { ByClock, Inline, OwnThread };
std::atomic<WriterThread> writerThread{WriterThread::ByClock};

template <class Lanes, class Held> bool sharesLane(const Lanes& lanes, const Held& held) {
    return std::any_of(lanes.begin(), lanes.end(), [&](const auto& lane) { return held.contains(lane); });
}

} // namespace

std::shared_ptr<BackgroundStoreWriter> BackgroundStoreWriter::open(const std::string& path, Error* error) {
    auto connection = openStoreConnection(path, StoreConnectionUse::Writer, error);
    if (connection == nullptr) {
        return nullptr;
    }
    const WriterThread choice = writerThread.load();
    const bool onOwnThread = choice == WriterThread::ByClock ? !RunLoop::main().clock().isVirtual()
                                                             : choice == WriterThread::OwnThread;
    return std::make_shared<BackgroundStoreWriter>(ConstructionKey{}, std::move(connection), onOwnThread);
}

BackgroundStoreWriter::BackgroundStoreWriter(ConstructionKey, StoreConnection connection, bool onOwnThread)
    : connection_(std::move(connection)),
      queue_(onOwnThread ? &DispatchQueue::serialThread("store writer") : nullptr) {}

// Blocks queued on the thread hold the writer, so it goes only when none is left to run. A writer
// that was not closed drops what it still keeps then.
BackgroundStoreWriter::~BackgroundStoreWriter() {
    for (auto& handOver : takeForClosing()) {
        drop(handOver);
    }
}

void BackgroundStoreWriter::close() {
    std::vector<HandOver> left;
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        // Called from a hand-over's `done` or the step hook, the turn under way is this very call's:
        // it closes the connection as it ends, which is before this thread goes on with anything else.
        if (writing_ && writingThread_ == std::this_thread::get_id()) {
            return;
        }
        idle_.wait(lock, [this] { return !writing_; });
        left = takeForClosing();
    }
    for (auto& handOver : left) {
        drop(handOver);
    }
}

std::vector<BackgroundStoreWriter::HandOver> BackgroundStoreWriter::takeForClosing() {
    std::vector<HandOver> left;
    std::move(kept_.begin(), kept_.end(), std::back_inserter(left));
    std::move(queued_.begin(), queued_.end(), std::back_inserter(left));
    kept_.clear();
    queued_.clear();
    // One never tried has no failure of its own to be told.
    for (auto& handOver : left) {
        if (handOver.failure == Error{}) {
            handOver.failure =
                makeStoreError(StoreErrorCode::NoStore, "the store closed before the write was tried");
        }
    }
    connection_.reset();
    return left;
}

void BackgroundStoreWriter::insert(std::shared_ptr<const EntityDescription> entity,
                                   std::vector<AttributeValue> values, Done done) {
    std::vector<RowWrite> writes;
    writes.push_back({RowWrite::Kind::Insert, std::move(entity), std::move(values), 0, {}});
    write(std::move(writes), std::move(done));
}

void BackgroundStoreWriter::write(std::vector<RowWrite> writes, Done done, WriteKeeping keeping) {
    std::vector<Lane> lanes;
    bool common = keeping == WriteKeeping::MayDrop;
    for (const auto& write : writes) {
        if (write.kind == RowWrite::Kind::Insert) {
            common = true;
        } else {
            lanes.emplace_back(write.entity->name(), write.rowID);
        }
    }
    if (common) {
        lanes.emplace_back(); // the common lane
    }
    HandOver handOver{std::move(writes), std::move(done), keeping, std::move(lanes)};
    bool closed = false;
    {
        std::lock_guard lock(mutex_);
        closed = closed_;
        if (!closed) {
            queued_.push_back(std::move(handOver));
        }
    }
    if (closed) {
        handOver.failure = makeStoreError(StoreErrorCode::NoStore, "the store is closed");
        drop(handOver);
        return;
    }
    if (queue_ == nullptr) {
        writeTurn(false);
        return;
    }
    queue_->async([self = shared_from_this()] { self->writeTurn(false); });
}

void BackgroundStoreWriter::waitUntilIdle() {
    bool triedKept = false; // whether a turn since this call began has tried the kept rows
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Called from a row's `done` or the step hook, the write under way is this very call's.
            if (writing_ && writingThread_ == std::this_thread::get_id()) {
                return;
            }
            idle_.wait(lock, [this] { return !writing_; });
            // Kept after this call's turn failed again: another turn now would only fail too.
            if (queued_.empty() && (triedKept || kept_.empty())) {
                return;
            }
        }
        // Queued but not yet picked up: writing it here saves the wait for the thread. Should another
        // thread be writing by now, its turn tries the kept rows all the same.
        writeTurn(!triedKept);
        triedKept = true;
    }
}

void BackgroundStoreWriter::setFailureObserver(std::shared_ptr<BackgroundWriteFailureObserver> observer) {
    std::lock_guard lock(mutex_);
    failureObserver_ = std::move(observer);
}

void BackgroundStoreWriter::setStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook) {
    std::lock_guard lock(mutex_);
    stepHook_ = std::move(hook);
}

void BackgroundStoreWriter::setOnOwnThreadForTesting(std::optional<bool> onOwnThread) {
    writerThread =
        onOwnThread ? (*onOwnThread ? WriterThread::OwnThread : WriterThread::Inline) : WriterThread::ByClock;
}

void BackgroundStoreWriter::writeTurn(bool retryKept) {
    {
        std::lock_guard lock(mutex_);
        if (closed_ || writing_ || (queued_.empty() && (!retryKept || kept_.empty()))) {
            return;
        }
        writing_ = true;
        writingThread_ = std::this_thread::get_id();
    }
    Turn turn;
    for (;;) {
        std::function<void(std::size_t)> hook;
        {
            std::lock_guard lock(mutex_);
            if (closed_) {
                break;
            }
            hook = stepHook_;
            std::move(queued_.begin(), queued_.end(), std::back_inserter(kept_));
            queued_.clear();
        }
        if (!turn.fileFailure && turn.next < kept_.size()) {
            writeNext(turn, hook);
            continue;
        }
        // What is left waits for the next turn, within the bound. Those told of their drop may hand
        // over more, which this turn takes too.
        auto dropped = takePastBound(turn);
        if (dropped.empty()) {
            break;
        }
        turn.next = kept_.size();
        for (auto& handOver : dropped) {
            drop(handOver);
        }
    }
    // Before the turn ends, so that whoever waited for it finds the observer told.
    reportFailures(turn);
    std::vector<HandOver> left;
    {
        std::lock_guard lock(mutex_);
        writing_ = false;
        // Closed from inside this turn (see close()).
        if (closed_) {
            left = takeForClosing();
        }
    }
    idle_.notify_all();
    for (auto& handOver : left) {
        drop(handOver);
    }
}

void BackgroundStoreWriter::writeNext(Turn& turn, const std::function<void(std::size_t)>& hook) {
    const HandOver& next = kept_[turn.next];
    if (sharesLane(next.lanes, turn.heldLanes)) {
        turn.heldLanes.insert(next.lanes.begin(), next.lanes.end());
        ++turn.next;
        return;
    }
    if (next.alone) {
        writeAlone(turn, hook);
        return;
    }
    std::size_t end = turn.next + 1;
    while (end < kept_.size() && !kept_[end].alone && !sharesLane(kept_[end].lanes, turn.heldLanes)) {
        ++end;
    }
    writeBatch(turn, end, hook);
}

void BackgroundStoreWriter::writeBatch(Turn& turn, std::size_t end,
                                       const std::function<void(std::size_t)>& hook) {
    Error failure;
    if (writeHandOvers(turn.next, end, hook, &failure)) {
        finishCommitted(turn.next, end);
        return;
    }
    // Refused for one of them, each is written on its own at once; a file that refuses every write is
    // left alone until the next turn.
    for (std::size_t i = turn.next; i < end; ++i) {
        kept_[i].alone = true;
        kept_[i].failure = failure;
    }
    if (isTransientStoreFailure(failure)) {
        turn.fileFailure = failure;
        turn.firstFailure = turn.firstFailure.value_or(failure);
    }
}

void BackgroundStoreWriter::writeAlone(Turn& turn, const std::function<void(std::size_t)>& hook) {
    HandOver& handOver = kept_[turn.next];
    Error failure;
    if (writeHandOvers(turn.next, turn.next + 1, hook, &failure)) {
        finishCommitted(turn.next, turn.next + 1);
        return;
    }
    handOver.failure = failure;
    ++handOver.failedAttempts;
    turn.firstFailure = turn.firstFailure.value_or(failure);
    const bool forTheFile = isTransientStoreFailure(failure);
    const bool lasting = !forTheFile || handOver.failedAttempts >= kMaxFailedAttempts;
    if (handOver.keeping == WriteKeeping::UntilLanded) {
        if (lasting) {
            turn.mustLandFailure = turn.mustLandFailure.value_or(failure);
        }
    } else if (lasting && mayDrop()) {
        HandOver dropped = std::move(handOver);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(turn.next));
        drop(dropped);
        return;
    }
    if (forTheFile) {
        turn.fileFailure = failure;
        return;
    }
    turn.heldLanes.insert(handOver.lanes.begin(), handOver.lanes.end());
    ++turn.next;
}

void BackgroundStoreWriter::finishCommitted(std::size_t first, std::size_t end) {
    std::vector<Done> dones;
    for (std::size_t i = first; i < end; ++i) {
        dones.push_back(std::move(kept_[i].done));
    }
    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(first),
                kept_.begin() + static_cast<std::ptrdiff_t>(end));
    for (auto& done : dones) {
        if (done) {
            done(nullptr);
        }
    }
}

std::vector<BackgroundStoreWriter::HandOver> BackgroundStoreWriter::takePastBound(const Turn& turn) {
    std::vector<HandOver> dropped;
    if (kept_.size() <= kMaxKeptRows || !mayDrop()) {
        return dropped;
    }
    // The oldest that may be dropped go first; those that must land stay, whatever their number.
    for (auto next = kept_.begin(); next != kept_.end() && kept_.size() > kMaxKeptRows;) {
        if (next->keeping == WriteKeeping::UntilLanded) {
            ++next;
            continue;
        }
        // One never tried is told what it waited on.
        if (next->failure == Error{}) {
            next->failure = turn.fileFailure.value_or(turn.firstFailure.value_or(Error{}));
        }
        dropped.push_back(std::move(*next));
        next = kept_.erase(next);
    }
    return dropped;
}

bool BackgroundStoreWriter::mayDrop() {
    std::lock_guard lock(mutex_);
    return failureObserver_ == nullptr || failureTold_;
}

void BackgroundStoreWriter::reportFailures(const Turn& turn) {
    std::shared_ptr<BackgroundWriteFailureObserver> observer;
    {
        std::lock_guard lock(mutex_);
        observer = failureObserver_;
    }
    if (observer == nullptr) {
        return;
    }
    if (turn.firstFailure && !failureReported_.exchange(true)) {
        observer->backgroundWritesFailed(*turn.firstFailure, [writer = weak_from_this()] {
            if (auto self = writer.lock()) {
                self->failureTold_ = true;
            }
        });
    }
    if (turn.mustLandFailure && !mustLandFailureReported_.exchange(true)) {
        observer->mustLandWritesFailing(*turn.mustLandFailure);
    }
}

void BackgroundStoreWriter::drop(HandOver& handOver) {
    if (handOver.done) {
        handOver.done(&handOver.failure);
    }
}

bool BackgroundStoreWriter::writeHandOvers(std::size_t first, std::size_t end,
                                           const std::function<void(std::size_t)>& hook, Error* error) {
    sqlite3* database = connection_.get();
    SQLiteTransaction transaction(database);
    if (!transaction.begin(error)) {
        return false;
    }
    std::size_t rowsWritten = 0;
    bool deletes = false;
    for (std::size_t i = first; i < end; ++i) {
        for (const auto& write : kept_[i].writes) {
            const auto& entity = *write.entity;
            bool written = false;
            switch (write.kind) {
            case RowWrite::Kind::Insert:
                written = runWrite(database, insertStatement(entity), write.values,
                                   "cannot insert into " + entity.name(), error);
                break;
            case RowWrite::Kind::Update: {
                std::vector<AttributeValue> parameters = write.values;
                parameters.emplace_back(write.rowID);
                written = runWrite(database, updateStatement(entity, write.attributes), parameters,
                                   "cannot update " + entity.name(), error);
                break;
            }
            case RowWrite::Kind::Delete:
                written = runWrite(database, deleteStatement(entity), {write.rowID},
                                   "cannot delete from " + entity.name(), error);
                deletes = true;
                break;
            }
            if (!written) {
                return false;
            }
            if (hook) {
                hook(++rowsWritten);
            }
        }
    }
    if (!transaction.commit(error)) {
        return false;
    }
    if (deletes) {
        eraseLogOfDeletedRows(database);
    }
    return true;
}

} // namespace platform
