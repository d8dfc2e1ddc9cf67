// The background writer: rows handed over return at once, land in order, and every read or write
// of the store waits for them.
#include "StoreFixture.h"

#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/StoreError.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>

namespace store_test {
namespace background_store_writer_test {

using platform::BackgroundStoreWriter;
using platform::FetchRequest;

FetchRequest allProbes() {
    return FetchRequest{"Probe", std::nullopt, {}, 0};
}

class BackgroundStoreWriterTest : public StoreTest {
protected:
    void TearDown() override {
        platform::shutDownDispatchQueues();
        BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
    }

    // Hands a new Probe of that name to the writer; `done` counts the rows written and the failures.
    bool handOver(platform::ManagedObjectContext& context, const std::string& name) {
        platform::Error error;
        const bool handed = context.saveInsertInBackground(
            insertProbe(context, name),
            [this](const platform::Error* failure) { ++(failure == nullptr ? written : failed); }, &error);
        EXPECT_TRUE(handed) << error.description;
        return handed;
    }

    std::atomic<int> written{0};
    std::atomic<int> failed{0};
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
    EXPECT_EQ(failed.load(), 0);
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

TEST_F(BackgroundStoreWriterTest, ARowThatCannotBeWrittenIsDroppedAndTheNextOnesStillLand) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(false);
    auto context = openContext();
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open_v2(storePath().c_str(), &outside, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(outside,
                           "CREATE TRIGGER refuse BEFORE INSERT ON Probe WHEN NEW.name = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outside);

    ASSERT_TRUE(handOver(*context, "bad"));
    EXPECT_EQ(failed.load(), 1) << "inline, the write is over when the hand-over returns";
    ASSERT_TRUE(handOver(*context, "good"));
    EXPECT_EQ(written.load(), 1);
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"good"}));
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

} // namespace background_store_writer_test
} // namespace store_test
