// The background writer: rows handed over return at once, land in order, and every read or write
// of the store waits for them.
#include "StoreFixture.h"

#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/StoreConnection.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreSyncCounts.h"
#include "testing/FullDisk.h"
#include "testing/RefusedStoreWrites.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace store_test {
namespace background_store_writer_test {
namespace {

using platform::BackgroundStoreWriter;
using platform::FetchRequest;

FetchRequest allProbes() {
    return FetchRequest{"Probe", std::nullopt, {}, 0};
}

using testing_support::StoreFileHold;

// Keeps the writers' thread busy from its making until open(), so that every block queued for it waits.
class WriterThreadGate {
public:
    WriterThreadGate() {
        platform::DispatchQueue::serialThread("store writer").async([opened = opened_.get_future().share()] {
            opened.wait();
        });
    }
    ~WriterThreadGate() { open(); }
    WriterThreadGate(const WriterThreadGate&) = delete;
    WriterThreadGate& operator=(const WriterThreadGate&) = delete;

    void open() {
        if (!isOpen_) {
            isOpen_ = true;
            opened_.set_value();
        }
    }

private:
    std::promise<void> opened_;
    bool isOpen_ = false;
};

class BackgroundStoreWriterTest : public StoreTest {
protected:
    void TearDown() override {
        platform::shutDownDispatchQueues();
        BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
        platform::setStoreLockWaitForTesting(std::nullopt);
    }

    // Hands a new Probe of that name to the writer; `done` counts the rows written and the failures.
    bool handOver(platform::ManagedObjectContext& context, const std::string& name) {
        platform::Error error;
        const bool handed = context.saveInsertInBackground(
            insertProbe(context, name),
            [this](const platform::Error* failure) {
                if (failure == nullptr) {
                    ++written;
                    return;
                }
                std::lock_guard lock(failuresMutex);
                failures.push_back(*failure);
            },
            &error);
        EXPECT_TRUE(handed) << error.description;
        return handed;
    }

    int failed() {
        std::lock_guard lock(failuresMutex);
        return static_cast<int>(failures.size());
    }

    // Makes the store refuse every write of that operation to a Probe that meets the condition, as it
    // would a row that breaks a constraint, until allowAgain().
    void refuse(const std::string& operation, const std::string& condition) {
        executeOnStore("CREATE TRIGGER refuse BEFORE " + operation + " ON Probe WHEN " + condition +
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    void allowAgain() { executeOnStore("DROP TRIGGER refuse"); }

    void executeOnStore(const std::string& sql) {
        sqlite3* outside = nullptr;
        ASSERT_EQ(sqlite3_open_v2(storePath().c_str(), &outside, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(outside, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(outside);
    }

    static constexpr std::int64_t kDeleted = -1; // what landedTags holds for a deletion

    // Saves a Probe of each name, and answers their row identities.
    static std::vector<std::int64_t> saveProbes(platform::ManagedObjectContext& context,
                                                const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<platform::ManagedObject>> rows;
        for (const auto& name : names)
            rows.push_back(insertProbe(context, name));
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
        std::vector<std::int64_t> ids;
        for (const auto& row : rows)
            ids.push_back(row->rowID().value_or(0));
        return ids;
    }

    // Hands over a change of one Probe's tag (or its deletion, for kDeleted) that must land; what
    // lands goes to landedTags, row by row, and what is dropped to droppedTags.
    bool changeTag(platform::ManagedObjectContext& context, std::int64_t id, std::int64_t tag) {
        platform::Error error;
        platform::ManagedObjectContext::RowChange change{id, tag == kDeleted, {}};
        if (tag != kDeleted)
            change.values.emplace_back("tag", tag);
        const bool handed = context.saveRowChangesInBackground(
            "Probe", {change},
            [this, id, tag](const platform::Error* failure) {
                std::lock_guard lock(failuresMutex);
                (failure == nullptr ? landedTags : droppedTags)[id].push_back(tag);
            },
            &error, platform::WriteKeeping::UntilLanded);
        EXPECT_TRUE(handed) << error.description;
        return handed;
    }

    std::map<std::int64_t, std::vector<std::int64_t>> landed() {
        std::lock_guard lock(failuresMutex);
        return landedTags;
    }
    std::map<std::int64_t, std::vector<std::int64_t>> dropped() {
        std::lock_guard lock(failuresMutex);
        return droppedTags;
    }

    // The tag of every Probe in the file, by row identity.
    std::map<std::int64_t, std::int64_t> storedTags(platform::ManagedObjectContext& context) {
        std::map<std::int64_t, std::int64_t> tags;
        platform::Error error;
        for (const auto& row : context.executeFetchRequest(allProbes(), &error))
            tags[row->rowID().value_or(0)] = row->int64ForKey("tag");
        EXPECT_EQ(error, platform::Error{}) << error.description;
        return tags;
    }

    std::atomic<int> written{0};
    std::mutex failuresMutex;
    std::vector<platform::Error> failures;
    std::map<std::int64_t, std::vector<std::int64_t>> landedTags;
    std::map<std::int64_t, std::vector<std::int64_t>> droppedTags;
};

TEST_F(BackgroundStoreWriterTest, RowsHandedOverReturnBeforeTheirWriteAndEveryReadWaitsForThem) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(true);
    auto context = openContext();
    auto* writer = context->persistentStoreCoordinator()->backgroundWriter(nullptr);
    ASSERT_NE(writer, nullptr);
    // The writer's first transaction waits inside until the main thread is back from handing over:
    // were the hand-over to wait for the disk, it would never come back (the wait gives up after a
    // while only so that such a fault fails instead of hanging).
    std::promise<void> handedOver;
    std::shared_future<void> back = handedOver.get_future().share();
    std::atomic<bool> waitedForMain{false};
    writer->setStepHookForTesting([&](std::size_t) {
        if (!waitedForMain.exchange(true)) {
            EXPECT_EQ(back.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        }
    });
    ASSERT_TRUE(handOver(*context, "a"));
    ASSERT_TRUE(handOver(*context, "b"));
    ASSERT_TRUE(handOver(*context, "c"));
    EXPECT_FALSE(context->hasChanges()) << "the rows left the context";
    handedOver.set_value();

    EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 3u);
    EXPECT_EQ(written.load(), 3) << "a read returns once every row handed over is written";
    auto rows = context->executeFetchRequest(allProbes(), nullptr);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"a", "b", "c"}));

    // A deletion saved after a hand-over comes after it, and its checkpoint still empties the log.
    ASSERT_TRUE(handOver(*context, "d"));
    context->deleteObject(rows.at(0));
    platform::Error error;
    ASSERT_TRUE(context->save(&error)) << error.description;
    EXPECT_EQ(std::filesystem::file_size(storePath() + "-wal"), 0u);
    EXPECT_EQ(fetchNames(*openContext(), allProbes()), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(failed(), 0);
}

TEST_F(BackgroundStoreWriterTest, TheCoordinatorWritesEveryRowHandedOverBeforeItCloses) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(true);
    std::vector<std::string> expected;
    {
        auto context = openContext();
        for (int i = 0; i < 40; ++i) {
            expected.push_back("row " + std::to_string(i));
            ASSERT_TRUE(handOver(*context, expected.back()));
        }
    }
    EXPECT_EQ(written.load(), 40);
    EXPECT_EQ(fetchNames(*openContext(), allProbes()), expected);
}

// Closed just after its last hand-overs, with the writer on its thread, the store opens again at once,
// every time, and holds every row.
TEST_F(BackgroundStoreWriterTest, AStoreClosedJustAfterItsHandOversOpensAgainWithEveryRow) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(true);
    std::vector<std::string> expected;
    for (int opening = 0; opening < 200; ++opening) {
        auto context = openContext();
        ASSERT_TRUE(context->persistentStoreCoordinator()->hasStore()) << "opening " << opening;
        for (int row = 0; row < 2; ++row) {
            expected.push_back(std::to_string(opening) + "." + std::to_string(row));
            ASSERT_TRUE(handOver(*context, expected.back()));
        }
    }
    EXPECT_EQ(written.load(), static_cast<int>(expected.size()));
    EXPECT_EQ(failed(), 0);
    EXPECT_EQ(fetchNames(*openContext(), allProbes()), expected);
}

// The blocks a hand-over queues on the writer's thread hold the writer; when the coordinator goes, the
// writer's connection closes with it all the same, what it still keeps is told as dropped, and the
// blocks do nothing when they run.
TEST_F(BackgroundStoreWriterTest, TheWritersConnectionClosesWithTheCoordinatorThoughItsThreadHoldsIt) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(true);
    platform::setStoreLockWaitForTesting(0);
    WriterThreadGate gate;
    auto context = openContext();
    ASSERT_TRUE(handOver(*context, "landed"));
    EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 1u);
    EXPECT_FALSE(StoreFileHold(storePath(), StoreFileHold::Reach::WholeFile).held())
        << "the store's connections are open";
    {
        StoreFileHold lock(storePath(), StoreFileHold::Reach::Writes);
        ASSERT_TRUE(handOver(*context, "kept"));
        context.reset();
    }
    EXPECT_EQ(written.load(), 1);
    ASSERT_EQ(failed(), 1) << "the row kept after its write failed is told as dropped";
    EXPECT_EQ(failures.at(0).underlyingCode & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(StoreFileHold(storePath(), StoreFileHold::Reach::WholeFile).held())
        << "no connection of the store is left open";

    gate.open();
    platform::shutDownDispatchQueues();
    EXPECT_EQ(written.load(), 1);
    EXPECT_EQ(failed(), 1);
    EXPECT_EQ(fetchNames(*openContext(), allProbes()), (std::vector<std::string>{"landed"}));
}

TEST_F(BackgroundStoreWriterTest, ARowThatCannotBeWrittenIsDroppedAndTheNextOnesStillLand) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(false);
    platform::setStoreLockWaitForTesting(0);
    auto context = openContext();
    refuse("INSERT", "NEW.name = 'bad'");

    ASSERT_TRUE(handOver(*context, "bad"));
    ASSERT_EQ(failed(), 1) << "inline, the write is over when the hand-over returns";
    EXPECT_EQ(failures.at(0).underlyingCode & 0xff, SQLITE_CONSTRAINT);
    ASSERT_TRUE(handOver(*context, "good"));
    EXPECT_EQ(written.load(), 1);

    // Refused inside a batch that failed for the file's sake, it sinks none of the rows around it.
    {
        StoreFileHold lock(storePath(), StoreFileHold::Reach::Writes);
        for (const char* name : {"before", "bad", "after"}) {
            ASSERT_TRUE(handOver(*context, name));
        }
        EXPECT_EQ(failed(), 1);
    }
    ASSERT_TRUE(handOver(*context, "last"));
    EXPECT_EQ(failed(), 2);
    EXPECT_EQ(written.load(), 4);
    EXPECT_EQ(fetchNames(*context, allProbes()),
              (std::vector<std::string>{"good", "before", "after", "last"}));
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(BackgroundStoreWriterTest, OnlyAPendingInsertOfAContextWithAStoreIsHandedOver) {
    auto context = openContext();
    auto saved = insertProbe(*context, "saved");
    ASSERT_TRUE(context->save(nullptr));
    platform::Error error;
    EXPECT_FALSE(context->saveInsertInBackground(saved, {}, &error));
    EXPECT_EQ(error.code, static_cast<long>(platform::StoreErrorCode::InvalidRequest));

    auto storeless = platform::ManagedObjectContext::create(
        std::make_shared<platform::PersistentStoreCoordinator>(probeModel()));
    auto pending = insertProbe(*storeless, "pending");
    error = {};
    EXPECT_FALSE(storeless->saveInsertInBackground(pending, {}, &error));
    EXPECT_EQ(error.code, static_cast<long>(platform::StoreErrorCode::NoStore));
    EXPECT_TRUE(storeless->hasChanges()) << "the row stays pending";
}

// Saved rows change in the background by their identity, together: a live object of the context
// follows at once and keeps its own pending changes of other attributes, the main thread makes no
// sync of it, every read waits for it, an update writes only the attributes it names, and a deletion's
// checkpoint empties the log.
TEST_F(BackgroundStoreWriterTest, ChangesOfSavedRowsGoInTheBackgroundTogether) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(true);
    auto context = openContext();
    for (const char* name : {"a", "b", "c"})
        insertProbe(*context, name);
    ASSERT_TRUE(context->save(nullptr));
    const auto rows = context->executeFetchRequest(allProbes(), nullptr);
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::int64_t> ids;
    for (const auto& row : rows)
        ids.push_back(row->rowID().value_or(0));
    const auto done = [this](const platform::Error* failure) {
        if (failure == nullptr)
            ++written;
    };
    using Change = platform::ManagedObjectContext::RowChange;
    using platform::StoreErrorCode;
    platform::Error error;

    // Nothing goes when one change cannot be made.
    struct Refusal {
        const char* entity;
        Change change;
        StoreErrorCode code;
    };
    for (const auto& refusal : std::vector<Refusal>{
             {"Nowhere", {ids[0], false, {{"name", std::string("x")}}}, StoreErrorCode::UnknownEntity},
             {"Probe", {ids[0], false, {{"colour", std::string("x")}}}, StoreErrorCode::InvalidValue},
             {"Probe",
              {ids[0], false, {{"type", std::string("not a number")}}},
              StoreErrorCode::InvalidValue},
         }) {
        error = {};
        EXPECT_FALSE(context->saveRowChangesInBackground(refusal.entity, {{ids[1], true, {}}, refusal.change},
                                                         done, &error));
        EXPECT_EQ(error.code, static_cast<long>(refusal.code)) << refusal.entity;
        EXPECT_EQ(rows[1]->managedObjectContext(), context);
    }

    // Another context gives the first row a value this one has not read: the update leaves it be.
    {
        auto other = openContext();
        auto first = other->executeFetchRequest(allProbes(), nullptr).at(0);
        ASSERT_TRUE(first->setValueForKey("big", std::int64_t{42}));
        ASSERT_TRUE(other->save(&error)) << error.description;
    }
    // Pending here: a tag and a name of the first row, a tag of the second.
    ASSERT_TRUE(rows[0]->setValueForKey("tag", std::int64_t{5}));
    ASSERT_TRUE(rows[0]->setValueForKey("name", std::string("pending")));
    ASSERT_TRUE(rows[1]->setValueForKey("tag", std::int64_t{9}));

    const auto mainSyncs = platform::storeSyncCounts().onMainThread;
    ASSERT_TRUE(context->saveRowChangesInBackground(
        "Probe", {{ids[0], false, {{"name", std::string("A")}}}, {ids[1], true, {}}}, done, &error))
        << error.description;
    EXPECT_EQ(platform::storeSyncCounts().onMainThread, mainSyncs);
    EXPECT_EQ(rows[0]->stringForKey("name"), "A") << "the change replaces a pending value of its attribute";
    EXPECT_EQ(rows[0]->int64ForKey("tag"), 5) << "and keeps the others";
    EXPECT_EQ(rows[1]->managedObjectContext(), nullptr)
        << "the deleted row left the context, pending change and all";
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"A", "c"}));
    EXPECT_EQ(written.load(), 1) << "one write for both";
    EXPECT_EQ(std::filesystem::file_size(storePath() + "-wal"), 0u);
    const auto stored = openContext()->executeFetchRequest(allProbes(), nullptr);
    EXPECT_EQ(names(stored), (std::vector<std::string>{"A", "c"}));
    EXPECT_EQ(stored.at(0)->int64ForKey("big"), 42);

    // The new name is the saved one too: a rollback keeps it and undoes the pending tag alone.
    context->rollback();
    EXPECT_EQ(rows[0]->stringForKey("name"), "A");
    EXPECT_EQ(rows[0]->int64ForKey("tag"), 0);
    EXPECT_FALSE(context->hasChanges());
}

class BackgroundStoreWriterRetryTest : public BackgroundStoreWriterTest,
                                       public ::testing::WithParamInterface<bool> {};

TEST_P(BackgroundStoreWriterRetryTest, AFailedWriteIsKeptAndWrittenAgainAheadOfLaterRows) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(GetParam());
    platform::setStoreLockWaitForTesting(0);
    auto context = openContext();
    {
        StoreFileHold lock(storePath(), StoreFileHold::Reach::Writes);
        ASSERT_TRUE(handOver(*context, "a"));
        ASSERT_TRUE(handOver(*context, "b"));
        // Every read waits for the writer; while the file stays locked it must still come back.
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 0u);
        }
        EXPECT_EQ(written.load() + failed(), 0) << "a kept row is not told";
    }
    // The next read writes them.
    EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 2u);
    {
        StoreFileHold lock(storePath(), StoreFileHold::Reach::Writes);
        ASSERT_TRUE(handOver(*context, "c"));
        EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 2u);
    }
    // The next hand-over writes the kept row ahead of its own.
    ASSERT_TRUE(handOver(*context, "d"));
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(written.load(), 4);
    EXPECT_EQ(failed(), 0);
}

INSTANTIATE_TEST_SUITE_P(InlineAndOnItsThread, BackgroundStoreWriterRetryTest, ::testing::Bool());

TEST_F(BackgroundStoreWriterTest, ARowThatKeepsFailingIsDroppedAndTheRowsBehindItLand) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(false);
    platform::setStoreLockWaitForTesting(0);
    auto context = openContext();
    {
        StoreFileHold lock(storePath(), StoreFileHold::Reach::Writes);
        ASSERT_TRUE(handOver(*context, "stuck"));  // fails with its batch: kept, not counted
        ASSERT_TRUE(handOver(*context, "behind")); // the first try of "stuck" on its own
        // Each read tries it once more.
        for (int attempt = 2; attempt < BackgroundStoreWriter::kMaxFailedAttempts; ++attempt) {
            context->countForFetchRequest(allProbes(), nullptr);
        }
        EXPECT_EQ(failed(), 0);
        context->countForFetchRequest(allProbes(), nullptr);
        ASSERT_EQ(failed(), 1);
        EXPECT_EQ(failures.at(0).underlyingCode & 0xff, SQLITE_BUSY);
    }
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"behind"}));
    EXPECT_EQ(written.load(), 1);
}

TEST_F(BackgroundStoreWriterTest, TheRowsKeptAreBoundedAndEveryRowIsToldOnce) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(false);
    platform::setStoreLockWaitForTesting(0);
    const int kept = static_cast<int>(BackgroundStoreWriter::kMaxKeptRows);
    const int handedOver = 2 * kept;
    std::vector<std::string> expected;
    std::optional<StoreFileHold> lock;
    {
        auto context = openContext();
        lock.emplace(storePath(), StoreFileHold::Reach::Writes);
        for (int i = 0; i < handedOver; ++i) {
            expected.push_back("row " + std::to_string(i));
            ASSERT_TRUE(handOver(*context, expected.back()));
        }
        EXPECT_GE(failed(), handedOver - kept);
        lock.reset();

        ASSERT_TRUE(handOver(*context, "last"));
        expected.push_back("last");
        EXPECT_EQ(written.load() + failed(), handedOver + 1);
        // Only the oldest rows are ever dropped.
        expected.erase(expected.begin(), expected.begin() + failed());
        EXPECT_EQ(fetchNames(*context, allProbes()), expected);

        // A row still kept when the store closes is told as dropped.
        lock.emplace(storePath(), StoreFileHold::Reach::Writes);
        ASSERT_TRUE(handOver(*context, "closing"));
        EXPECT_EQ(written.load() + failed(), handedOver + 1);
    }
    EXPECT_EQ(written.load() + failed(), handedOver + 2);
    EXPECT_EQ(failures.back().underlyingCode & 0xff, SQLITE_BUSY);
}

// Rows that must land, on the writer's thread and inline. The disk is made before the store opens, so
// that its files go through it.
class BackgroundStoreWriterMustLandTest : public BackgroundStoreWriterTest,
                                          public ::testing::WithParamInterface<bool> {
protected:
    std::shared_ptr<platform::ManagedObjectContext> openWriterContext() {
        BackgroundStoreWriter::setOnOwnThreadForTesting(GetParam());
        return openContext();
    }

    testing_support::FullDisk disk;
};

// Refused by the store for itself, a change that must land is kept however often it fails, and the
// later deletion of its row waits behind it; the deletion of another row and an archived reply go past.
TEST_P(BackgroundStoreWriterMustLandTest, ARefusedRowThatMustLandWaitsInItsLaneAndHoldsBackNoOther) {
    auto context = openWriterContext();
    const auto ids = saveProbes(*context, {"a", "b"});
    testing_support::refuseStoreWrites(storePath(), "Probe", "UPDATE");
    ASSERT_TRUE(changeTag(*context, ids[0], 1));
    ASSERT_TRUE(changeTag(*context, ids[0], kDeleted));
    ASSERT_TRUE(changeTag(*context, ids[1], kDeleted));
    ASSERT_TRUE(handOver(*context, "reply"));
    for (int read = 0; read <= BackgroundStoreWriter::kMaxFailedAttempts; ++read)
        EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"a", "reply"}));
    EXPECT_EQ(written.load(), 1);
    EXPECT_EQ(landed(), (std::map<std::int64_t, std::vector<std::int64_t>>{{ids[1], {kDeleted}}}));
    EXPECT_TRUE(dropped().empty());

    testing_support::allowStoreWrites(storePath(), "Probe", "UPDATE");
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"reply"}));
    EXPECT_EQ(landed()[ids[0]], (std::vector<std::int64_t>{1, kDeleted})) << "in the order handed over";
    EXPECT_TRUE(dropped().empty());
}

// A full disk fails every write for the file's sake: changes that must land outlast any number of
// attempts and the bound on kept rows, which costs only what may be dropped, and once there is room
// each row takes its changes in order.
TEST_P(BackgroundStoreWriterMustLandTest, RowsThatMustLandOutlastAFullDiskAndLandInOrder) {
    auto context = openWriterContext();
    const auto ids = saveProbes(*context, {"a", "b", "c"});
    disk.fill();
    const int mustLand = static_cast<int>(BackgroundStoreWriter::kMaxKeptRows) + 10;
    std::map<std::int64_t, std::vector<std::int64_t>> expected;
    for (int i = 0; i < mustLand; ++i) {
        const auto id = ids[static_cast<std::size_t>(i) % ids.size()];
        ASSERT_TRUE(changeTag(*context, id, i));
        expected[id].push_back(i);
    }
    ASSERT_TRUE(handOver(*context, "reply"));
    for (int read = 0; read <= BackgroundStoreWriter::kMaxFailedAttempts; ++read)
        EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 3u);
    EXPECT_EQ(failed(), 1) << "the reply, past the bound";
    EXPECT_TRUE(landed().empty());
    EXPECT_TRUE(dropped().empty());

    disk.makeRoom();
    const auto tags = storedTags(*context);
    for (const auto id : ids)
        EXPECT_EQ(tags.at(id), expected[id].back());
    EXPECT_EQ(landed(), expected);
    EXPECT_TRUE(dropped().empty());
}

// The change lands after a save of the context that gave the row another name: it writes its tag
// alone, and the name stays.
TEST_P(BackgroundStoreWriterMustLandTest, AChangeLandingLateLeavesWhatALaterSaveChanged) {
    auto context = openWriterContext();
    const auto id = saveProbes(*context, {"a"}).at(0);
    refuse("UPDATE", "NEW.tag = 7");
    ASSERT_TRUE(changeTag(*context, id, 7));
    {
        const auto row = context->executeFetchRequest(allProbes(), nullptr).at(0);
        EXPECT_EQ(row->int64ForKey("tag"), 0) << "the file's value while the change waits";
        ASSERT_TRUE(row->setValueForKey("name", std::string("renamed")));
        platform::Error error;
        ASSERT_TRUE(context->save(&error)) << error.description;
    }
    EXPECT_TRUE(landed().empty());

    allowAgain();
    context->countForFetchRequest(allProbes(), nullptr);
    EXPECT_EQ(landed()[id], (std::vector<std::int64_t>{7}));
    const auto stored = openContext()->executeFetchRequest(allProbes(), nullptr);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->stringForKey("name"), "renamed");
    EXPECT_EQ(stored[0]->int64ForKey("tag"), 7);
}

INSTANTIATE_TEST_SUITE_P(InlineAndOnItsThread, BackgroundStoreWriterMustLandTest, ::testing::Bool());

// Hears the writer's failures and holds its answer until the test gives it.
class HeldFailureObserver final : public platform::BackgroundWriteFailureObserver {
public:
    void backgroundWritesFailed(const platform::Error& failure, std::function<void()> told) override {
        std::lock_guard lock(mutex_);
        failures_.push_back(failure);
        told_ = std::move(told);
    }

    void mustLandWritesFailing(const platform::Error& failure) override {
        std::lock_guard lock(mutex_);
        mustLandFailures_.push_back(failure);
    }

    std::vector<platform::Error> failures() {
        std::lock_guard lock(mutex_);
        return failures_;
    }
    std::vector<platform::Error> mustLandFailures() {
        std::lock_guard lock(mutex_);
        return mustLandFailures_;
    }
    void tell() {
        std::function<void()> told;
        {
            std::lock_guard lock(mutex_);
            told = told_;
        }
        ASSERT_TRUE(told) << "the writer reported no failure";
        told();
    }

private:
    std::mutex mutex_;
    std::vector<platform::Error> failures_;
    std::vector<platform::Error> mustLandFailures_;
    std::function<void()> told_;
};

class BackgroundStoreWriterObserverTest : public BackgroundStoreWriterTest,
                                          public ::testing::WithParamInterface<bool> {
protected:
    std::shared_ptr<platform::ManagedObjectContext> openObservedContext() {
        BackgroundStoreWriter::setOnOwnThreadForTesting(GetParam());
        auto context = openContext();
        context->persistentStoreCoordinator()->setBackgroundWriteFailureObserver(observer);
        return context;
    }

    // Before the store opens, so that its files go through it.
    testing_support::FullDisk disk;
    std::shared_ptr<HeldFailureObserver> observer = std::make_shared<HeldFailureObserver>();
};

TEST_P(BackgroundStoreWriterObserverTest, NoRowIsDroppedBeforeTheFailureIsToldAndAllLandOnceThereIsRoom) {
    auto context = openObservedContext();
    disk.fill();
    const int handedOver = static_cast<int>(BackgroundStoreWriter::kMaxKeptRows) + 10;
    std::vector<std::string> expected;
    for (int i = 0; i < handedOver; ++i) {
        expected.push_back("row " + std::to_string(i));
        ASSERT_TRUE(handOver(*context, expected.back()));
    }
    for (int read = 0; read <= BackgroundStoreWriter::kMaxFailedAttempts; ++read) {
        EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 0u);
    }
    const auto heard = observer->failures();
    ASSERT_EQ(heard.size(), 1u) << "the first failure only";
    EXPECT_TRUE(platform::isStoreFullFailure(heard[0])) << heard[0].description;
    EXPECT_EQ(failed(), 0) << "past both bounds, and still nothing dropped";

    disk.makeRoom();
    EXPECT_EQ(fetchNames(*context, allProbes()), expected);
    EXPECT_EQ(written.load(), handedOver);
    EXPECT_EQ(observer->failures().size(), 1u);
}

TEST_P(BackgroundStoreWriterObserverTest, OnceToldTheWriterDropsByItsBoundsAgain) {
    auto context = openObservedContext();
    // A row the store refuses for itself waits too, and the rows behind it.
    refuse("INSERT", "NEW.name = 'bad'");
    ASSERT_TRUE(handOver(*context, "bad"));
    ASSERT_TRUE(handOver(*context, "good"));
    EXPECT_EQ(context->countForFetchRequest(allProbes(), nullptr), 0u);
    ASSERT_EQ(observer->failures().size(), 1u);
    EXPECT_EQ(observer->failures()[0].underlyingCode & 0xff, SQLITE_CONSTRAINT);
    EXPECT_EQ(failed(), 0);

    observer->tell();
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"good"}));
    ASSERT_EQ(failed(), 1);

    // From now on a full disk costs rows again, the oldest first.
    disk.fill();
    std::vector<std::string> expected{"good"};
    const int more = static_cast<int>(BackgroundStoreWriter::kMaxKeptRows) + 1;
    for (int i = 0; i < more; ++i) {
        expected.push_back("row " + std::to_string(i));
        ASSERT_TRUE(handOver(*context, expected.back()));
    }
    context->countForFetchRequest(allProbes(), nullptr);
    const int dropped = failed() - 1;
    EXPECT_GT(dropped, 0);
    disk.makeRoom();
    expected.erase(expected.begin() + 1, expected.begin() + 1 + dropped);
    EXPECT_EQ(fetchNames(*context, allProbes()), expected);
    EXPECT_EQ(written.load() + failed(), more + 2);
    EXPECT_EQ(observer->failures().size(), 1u) << "told once in the writer's life";
}

// The observer hears once in the writer's life that a row that must land cannot be written for a
// lasting reason: at once when the store refuses it, once it has failed kMaxFailedAttempts times on a
// full disk. The rows stay kept all the same, and land once they can.
TEST_P(BackgroundStoreWriterObserverTest, ALastingFailureOfARowThatMustLandIsToldOnce) {
    struct Case {
        const char* name;
        std::function<void(bool failing)> setFailing;
        int primaryCode;
        bool toldAtOnce;
    };
    const std::vector<Case> cases = {
        {"refused",
         [this](bool failing) {
             if (failing)
                 testing_support::refuseStoreWrites(storePath(), "Probe", "UPDATE");
             else
                 testing_support::allowStoreWrites(storePath(), "Probe", "UPDATE");
         },
         SQLITE_CONSTRAINT, true},
        {"full disk",
         [this](bool failing) {
             if (failing)
                 disk.fill();
             else
                 disk.makeRoom();
         },
         SQLITE_FULL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        observer = std::make_shared<HeldFailureObserver>();
        auto context = openObservedContext();
        const auto ids = saveProbes(*context, {"a", "b"});
        c.setFailing(true);
        ASSERT_TRUE(changeTag(*context, ids[0], 1));
        context->countForFetchRequest(allProbes(), nullptr);
        EXPECT_EQ(observer->mustLandFailures().size(), c.toldAtOnce ? 1u : 0u);
        for (int read = 0; read < 2 * BackgroundStoreWriter::kMaxFailedAttempts; ++read)
            context->countForFetchRequest(allProbes(), nullptr);
        ASSERT_TRUE(changeTag(*context, ids[1], 1));
        for (int read = 0; read < 2 * BackgroundStoreWriter::kMaxFailedAttempts; ++read)
            context->countForFetchRequest(allProbes(), nullptr);
        const auto heard = observer->mustLandFailures();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].underlyingCode & 0xff, c.primaryCode) << heard[0].description;
        EXPECT_EQ(observer->failures().size(), 1u);

        c.setFailing(false);
        context->countForFetchRequest(allProbes(), nullptr);
        EXPECT_EQ(landed()[ids[0]], std::vector<std::int64_t>{1});
        EXPECT_EQ(landed()[ids[1]], std::vector<std::int64_t>{1});
        EXPECT_TRUE(dropped().empty());
        EXPECT_EQ(observer->mustLandFailures().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(InlineAndOnItsThread, BackgroundStoreWriterObserverTest, ::testing::Bool());

} // namespace
} // namespace background_store_writer_test
} // namespace store_test
