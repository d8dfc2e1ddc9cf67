#include "platform/store/BackgroundStoreWriter.h"

#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/EntityDescription.h"
#include "platform/store/RowWrites.h"
#include "platform/store/SQLiteTransaction.h"

#include <sqlite3.h>

#include <atomic>

namespace platform {

namespace {

// 0: by the clock; 1: inline; 2: own thread.
std::atomic<int> threadChoice{0};

// Another connection may hold the write lock for a moment (a tool reading the file checkpoints it);
// the writer waits for it rather than drop the row.
constexpr int kBusyTimeoutMs = 5000;

} // namespace

std::shared_ptr<BackgroundStoreWriter> BackgroundStoreWriter::open(const std::string& path, Error* error) {
    auto connection = openStoreConnection(path, error);
    if (connection == nullptr) {
        return nullptr;
    }
    sqlite3_busy_timeout(connection.get(), kBusyTimeoutMs);
    const int choice = threadChoice.load();
    const bool onOwnThread = choice == 0 ? !RunLoop::main().clock().isVirtual() : choice == 2;
    return std::make_shared<BackgroundStoreWriter>(ConstructionKey{}, std::move(connection), onOwnThread);
}

BackgroundStoreWriter::BackgroundStoreWriter(ConstructionKey, StoreConnection connection, bool onOwnThread)
    : connection_(std::move(connection)),
      queue_(onOwnThread ? &DispatchQueue::serialThread("store writer") : nullptr) {}

// Blocks queued on the thread hold the writer, so it goes only when none is left to run.
BackgroundStoreWriter::~BackgroundStoreWriter() = default;

void BackgroundStoreWriter::insert(std::shared_ptr<const EntityDescription> entity,
                                   std::vector<AttributeValue> values, Done done) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({std::move(entity), std::move(values), std::move(done)});
    }
    if (queue_ == nullptr) {
        writeQueued();
        return;
    }
    queue_->async([self = shared_from_this()] { self->writeQueued(); });
}

void BackgroundStoreWriter::waitUntilIdle() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Called from a row's `done` or the step hook, the write under way is this very call's.
            if (writing_ && writingThread_ == std::this_thread::get_id()) {
                return;
            }
            idle_.wait(lock, [this] { return !writing_; });
            if (queued_.empty()) {
                return;
            }
        }
        // Queued but not yet picked up: writing it here saves the wait for the thread.
        writeQueued();
    }
}

void BackgroundStoreWriter::setStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook) {
    std::lock_guard lock(mutex_);
    stepHook_ = std::move(hook);
}

void BackgroundStoreWriter::setOnOwnThreadForTesting(std::optional<bool> onOwnThread) {
    threadChoice = onOwnThread ? (*onOwnThread ? 2 : 1) : 0;
}

void BackgroundStoreWriter::writeQueued() {
    for (;;) {
        std::vector<Row> rows;
        std::function<void(std::size_t)> hook;
        {
            std::lock_guard lock(mutex_);
            if (writing_ || queued_.empty()) {
                return;
            }
            writing_ = true;
            writingThread_ = std::this_thread::get_id();
            rows.swap(queued_);
            hook = stepHook_;
        }
        Error failure;
        const bool written = writeRows(rows, hook, &failure);
        for (const auto& row : rows) {
            if (row.done) {
                row.done(written ? nullptr : &failure);
            }
        }
        {
            std::lock_guard lock(mutex_);
            writing_ = false;
        }
        idle_.notify_all();
    }
}

bool BackgroundStoreWriter::writeRows(const std::vector<Row>& rows,
                                      const std::function<void(std::size_t)>& hook, Error* error) {
    sqlite3* database = connection_.get();
    SQLiteTransaction transaction(database);
    if (!transaction.begin(error)) {
        return false;
    }
    std::size_t rowsWritten = 0;
    for (const auto& row : rows) {
        if (!runWrite(database, insertStatement(*row.entity), row.values,
                      "cannot insert into " + row.entity->name(), error)) {
            return false;
        }
        if (hook) {
            hook(++rowsWritten);
        }
    }
    return transaction.commit(error);
}

} // namespace platform
