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

namespace platform {

namespace {

// Where writers opened from now on write.
enum class WriterThread { ByClock, Inline, OwnThread };
std::atomic<WriterThread> writerThread{WriterThread::ByClock};

// Another connection may hold the write lock for a moment (a tool reading the file checkpoints it);
// the writer waits for it rather than drop the row.
constexpr int kBusyTimeoutMs = 5000;
std::atomic<int> busyTimeoutMs{kBusyTimeoutMs};

} // namespace

std::shared_ptr<BackgroundStoreWriter> BackgroundStoreWriter::open(const std::string& path, Error* error) {
    auto connection = openStoreConnection(path, error);
    if (connection == nullptr) {
        return nullptr;
    }
    sqlite3_busy_timeout(connection.get(), busyTimeoutMs.load());
    const WriterThread choice = writerThread.load();
    const bool onOwnThread = choice == WriterThread::ByClock ? !RunLoop::main().clock().isVirtual()
                                                             : choice == WriterThread::OwnThread;
    return std::make_shared<BackgroundStoreWriter>(ConstructionKey{}, std::move(connection), onOwnThread);
}

BackgroundStoreWriter::BackgroundStoreWriter(ConstructionKey, StoreConnection connection, bool onOwnThread)
    : connection_(std::move(connection)),
      queue_(onOwnThread ? &DispatchQueue::serialThread("store writer") : nullptr) {}

// Blocks queued on the thread hold the writer, so it goes only when none is left to run; the rows
// it still keeps then go with it.
BackgroundStoreWriter::~BackgroundStoreWriter() {
    for (auto& row : kept_) {
        drop(row);
    }
}

void BackgroundStoreWriter::insert(std::shared_ptr<const EntityDescription> entity,
                                   std::vector<AttributeValue> values, Done done) {
    std::vector<RowWrite> writes;
    writes.push_back({RowWrite::Kind::Insert, std::move(entity), std::move(values), 0, {}});
    write(std::move(writes), std::move(done));
}

void BackgroundStoreWriter::write(std::vector<RowWrite> writes, Done done, WriteKeeping keeping) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({std::move(writes), std::move(done), keeping});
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
            // Rows kept after this call's turn failed again: another turn now would only fail too.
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

void BackgroundStoreWriter::setBusyTimeoutForTesting(std::optional<int> milliseconds) {
    busyTimeoutMs = milliseconds.value_or(kBusyTimeoutMs);
}

void BackgroundStoreWriter::writeTurn(bool retryKept) {
    {
        std::lock_guard lock(mutex_);
        if (writing_ || (queued_.empty() && (!retryKept || kept_.empty()))) {
            return;
        }
        writing_ = true;
        writingThread_ = std::this_thread::get_id();
    }
    std::optional<Error> failedForNow;
    while (!failedForNow) {
        std::vector<Row> rows;
        std::function<void(std::size_t)> hook;
        {
            std::lock_guard lock(mutex_);
            hook = stepHook_;
            if (kept_.empty()) {
                rows.swap(queued_);
            }
        }
        if (!kept_.empty()) {
            if (!writeOldestKept(hook)) {
                failedForNow = kept_.front().failure;
            }
            continue;
        }
        if (rows.empty()) {
            break;
        }
        Error failure;
        if (writeRows(rows, hook, &failure)) {
            for (auto& row : rows) {
                if (row.done) {
                    row.done(nullptr);
                }
            }
            continue;
        }
        // A refused row is found by writing the rows one at a time, at once; a file that refuses
        // every write is left alone until the next turn.
        if (isTransientStoreFailure(failure)) {
            failedForNow = failure;
        }
        keepQueued(std::move(rows), failure);
    }
    if (failedForNow) {
        // What was handed over meanwhile may not go ahead of the kept rows.
        std::vector<Row> rows;
        {
            std::lock_guard lock(mutex_);
            rows.swap(queued_);
        }
        keepQueued(std::move(rows), *failedForNow);
    }
    // Before the turn ends, so that whoever waited for it finds the observer told.
    if (failedForNow) {
        reportFailure(*failedForNow);
    }
    {
        std::lock_guard lock(mutex_);
        writing_ = false;
    }
    idle_.notify_all();
}

bool BackgroundStoreWriter::writeOldestKept(const std::function<void(std::size_t)>& hook) {
    Row& row = kept_.front();
    Error failure;
    if (writeRows(std::span(&row, 1), hook, &failure)) {
        Done done = std::move(row.done);
        kept_.pop_front();
        if (done) {
            done(nullptr);
        }
        return true;
    }
    row.failure = failure;
    ++row.failedAttempts;
    const bool givenUp = !isTransientStoreFailure(failure) ||
                         (row.keeping == WriteKeeping::MayDrop && row.failedAttempts >= kMaxFailedAttempts);
    if (!givenUp || !mayDrop()) {
        return false;
    }
    Row dropped = std::move(row);
    kept_.pop_front();
    drop(dropped);
    return true;
}

void BackgroundStoreWriter::keepQueued(std::vector<Row> rows, const Error& failure) {
    for (auto& row : rows) {
        row.failure = failure;
        kept_.push_back(std::move(row));
    }
    // The oldest rows that may be dropped go first; rows that must land stay, whatever their number.
    auto next = kept_.begin();
    while (kept_.size() > kMaxKeptRows && mayDrop()) {
        next = std::find_if(next, kept_.end(),
                            [](const Row& row) { return row.keeping == WriteKeeping::MayDrop; });
        if (next == kept_.end()) {
            break;
        }
        Row dropped = std::move(*next);
        next = kept_.erase(next);
        drop(dropped);
    }
}

bool BackgroundStoreWriter::mayDrop() {
    std::lock_guard lock(mutex_);
    return failureObserver_ == nullptr || failureTold_;
}

void BackgroundStoreWriter::reportFailure(const Error& failure) {
    std::shared_ptr<BackgroundWriteFailureObserver> observer;
    {
        std::lock_guard lock(mutex_);
        observer = failureObserver_;
    }
    if (observer == nullptr || failureReported_.exchange(true)) {
        return;
    }
    observer->backgroundWritesFailed(failure, [writer = weak_from_this()] {
        if (auto self = writer.lock()) {
            self->failureTold_ = true;
        }
    });
}

void BackgroundStoreWriter::drop(Row& row) {
    if (row.done) {
        row.done(&row.failure);
    }
}

bool BackgroundStoreWriter::writeRows(std::span<const Row> rows, const std::function<void(std::size_t)>& hook,
                                      Error* error) {
    sqlite3* database = connection_.get();
    SQLiteTransaction transaction(database);
    if (!transaction.begin(error)) {
        return false;
    }
    std::size_t rowsWritten = 0;
    bool deletes = false;
    for (const auto& row : rows) {
        for (const auto& write : row.writes) {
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
