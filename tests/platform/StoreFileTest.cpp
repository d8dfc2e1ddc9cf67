// The store file: private to the user, brought to the model, and refused when it cannot be used.
#include "StoreFixture.h"

#include "platform/store/StoreConnection.h"
#include "platform/store/StoreError.h"
#include "testing/FullDisk.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace store_test {
namespace store_file_test {
namespace {

mode_t permissions(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

void writeFile(const std::string& path, const std::string& contents, mode_t mode) {
    std::ofstream(path, std::ios::binary) << contents;
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Restores the process's umask when the test ends.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : previous_(umask(mask)) {}
    ~UmaskScope() { umask(previous_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t previous_;
};

std::shared_ptr<const platform::ManagedObjectModel>
modelWith(std::vector<platform::AttributeDescription> attributes) {
    auto model = std::make_shared<platform::ManagedObjectModel>();
    EXPECT_TRUE(model->addEntity(platform::EntityDescription("Probe", std::move(attributes))));
    return model;
}

TEST_F(StoreTest, ANewStoreIsPrivateWhateverTheUmask) {
    // An open umask must not widen the files; one that takes the owner's bits must not lock them.
    for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        const std::string top = folder_.path() + "/umask-" + std::to_string(mask);
        const std::string path = top + "/inner/store.sqlite";
        {
            UmaskScope scope(mask);
            auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
            platform::Error error;
            ASSERT_TRUE(coordinator->addSQLiteStoreAtPath(path, &error)) << error.description;
            auto context = platform::ManagedObjectContext::create(coordinator);
            insertProbe(*context, "secret", 1);
            ASSERT_TRUE(context->save(&error)) << error.description;

            EXPECT_EQ(permissions(top), 0700u);
            EXPECT_EQ(permissions(top + "/inner"), 0700u);
            EXPECT_EQ(permissions(path), 0600u);
            // The journal files exist while the store is open; they are no more open than the file.
            EXPECT_EQ(permissions(path + "-wal"), 0600u);
            EXPECT_EQ(permissions(path + "-shm"), 0600u);
        }
    }
}

TEST_F(StoreTest, AnExistingStoreAndItsJournalAreTightened) {
    writeFile(storePath(), "", 0644);
    writeFile(storePath() + "-wal", "", 0666);
    ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);

    auto context = openContext();
    EXPECT_EQ(permissions(storePath()), 0600u);
    EXPECT_EQ(permissions(storePath() + "-wal"), 0600u);
    EXPECT_EQ(permissions(folder_.path()), 0755u); // the caller's folder is left as it is
    insertProbe(*context, "row", 1);
    EXPECT_TRUE(context->save(nullptr));
}

TEST_F(StoreTest, AStoreThatCannotBeOpenedReportsAnError) {
    writeFile(folder_.path() + "/plain-file", "x", 0600);
    std::string notADatabase(4096, 'x');
    writeFile(folder_.path() + "/not-a-database.sqlite", notADatabase, 0600);

    const std::vector<std::pair<const char*, std::string>> paths = {
        {"folder that is a file", folder_.path() + "/plain-file/store.sqlite"},
        {"not a database", folder_.path() + "/not-a-database.sqlite"},
        {"a folder", folder_.path()},
        {"empty path", ""},
    };
    for (const auto& [label, path] : paths) {
        SCOPED_TRACE(label);
        auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
        platform::Error error;
        EXPECT_FALSE(coordinator->addSQLiteStoreAtPath(path, &error));
        EXPECT_EQ(error.domain, "platform.store");
        EXPECT_EQ(error.code, 2);
        EXPECT_FALSE(error.description.empty());
        EXPECT_FALSE(platform::isStoreFullFailure(error)) << "not a full disk";
        EXPECT_FALSE(coordinator->hasStore());
    }

    auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
    ASSERT_TRUE(coordinator->addSQLiteStoreAtPath(storePath(), nullptr));
    platform::Error error;
    EXPECT_FALSE(coordinator->addSQLiteStoreAtPath(storePath(), &error));
    EXPECT_EQ(error.domain, "platform.store");
}

// A folder of the store that the disk has no room for is a full disk, as SQLite's own writes report it.
TEST_F(StoreTest, AStoreWhoseFolderFindsNoRoomReportsAFullDisk) {
    testing_support::FullDisk disk;
    disk.refuseNewFolders();
    auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
    platform::Error error;
    EXPECT_FALSE(coordinator->addSQLiteStoreAtPath(folder_.path() + "/new/store.sqlite", &error));
    EXPECT_TRUE(platform::isStoreFullFailure(error)) << error.description;
    EXPECT_NE(error.description.find("No space left on device"), std::string::npos) << error.description;
}

// SQLite's file access, the default while it lives, whose sleep (the wait of a connection between two
// tries for a lock) first runs `onFirstSleep`: a test frees a lock there once a connection waits for
// it, so that the wait's outcome hangs on no clock.
class SleepHookedFileAccess {
public:
    explicit SleepHookedFileAccess(std::function<void()> onFirstSleep)
        : onFirstSleep_(std::move(onFirstSleep)) {
        system_ = sqlite3_vfs_find("unix");
        hooked_ = *system_;
        hooked_.zName = "store-test-sleep-hook";
        hooked_.xSleep = &sleep;
        current = this;
        EXPECT_EQ(sqlite3_vfs_register(&hooked_, 1), SQLITE_OK);
    }
    ~SleepHookedFileAccess() {
        sqlite3_vfs_unregister(&hooked_);
        current = nullptr;
    }
    SleepHookedFileAccess(const SleepHookedFileAccess&) = delete;
    SleepHookedFileAccess& operator=(const SleepHookedFileAccess&) = delete;

    bool slept() const { return slept_; }

private:
    static int sleep(sqlite3_vfs*, int microseconds) {
        if (!current->slept_) {
            current->slept_ = true;
            current->onFirstSleep_();
        }
        return current->system_->xSleep(current->system_, microseconds);
    }

    static inline SleepHookedFileAccess* current = nullptr;
    std::function<void()> onFirstSleep_;
    sqlite3_vfs* system_ = nullptr;
    sqlite3_vfs hooked_{};
    bool slept_ = false;
};

// Another connection may hold the whole file for a moment: the last one to close does while it writes
// the log back, and a tool may. Every connection of the store waits for it from its very first statement
// rather than fail the opening.
TEST_F(StoreTest, AConnectionOpenedWhileAnotherHoldsTheFileWaitsForIt) {
    openContext();
    const std::vector<std::pair<const char*, std::function<bool(platform::Error*)>>> openings = {
        {"the coordinator's",
         [this](platform::Error* error) {
             return std::make_shared<platform::PersistentStoreCoordinator>(probeModel())
                 ->addSQLiteStoreAtPath(storePath(), error);
         }},
        {"the writer's",
         [this](platform::Error* error) {
             return platform::openStoreConnection(storePath(), platform::StoreConnectionUse::Writer, error) !=
                    nullptr;
         }},
    };
    for (const auto& [label, open] : openings) {
        SCOPED_TRACE(label);
        testing_support::StoreFileHold hold(storePath(), testing_support::StoreFileHold::Reach::WholeFile);
        ASSERT_TRUE(hold.held());
        SleepHookedFileAccess access([&hold] { hold.release(); });
        platform::Error error;
        EXPECT_TRUE(open(&error)) << error.description;
        EXPECT_TRUE(access.slept()) << "the opening met the hold and waited";
    }
}

TEST_F(StoreTest, ATableNotMadeByTheStoreIsRefused) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "CREATE TABLE Probe (name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
    platform::Error error;
    EXPECT_FALSE(coordinator->addSQLiteStoreAtPath(storePath(), &error));
    EXPECT_EQ(error.domain, "platform.store");
}

TEST_F(StoreTest, AddedAttributesAreMigratedWithTheirDefaults) {
    using platform::AttributeType;
    {
        auto context = openContext(modelWith({{"name", AttributeType::String}}));
        insertProbe(*context, "old");
        ASSERT_TRUE(context->save(nullptr));
    }
    const auto wider = modelWith({{"name", AttributeType::String},
                                  {"type", AttributeType::Int16, std::int64_t{7}},
                                  {"note", AttributeType::String}});
    {
        auto context = openContext(wider);
        const auto rows =
            context->executeFetchRequest(platform::FetchRequest{"Probe", std::nullopt, {}, 0}, nullptr);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->valueForKey("type"), platform::AttributeValue(std::int64_t{7}));
        EXPECT_EQ(rows[0]->valueForKey("note"), platform::AttributeValue(platform::NullValue{}));
        insertProbe(*context, "new", 3);
        ASSERT_TRUE(context->save(nullptr));
    }
    // A model without the new columns still opens, reads and writes the file.
    auto narrow = openContext(modelWith({{"name", AttributeType::String}}));
    insertProbe(*narrow, "narrow");
    ASSERT_TRUE(narrow->save(nullptr));
    EXPECT_EQ(fetchNames(*narrow, platform::FetchRequest{"Probe", std::nullopt, {}, 0}),
              (std::vector<std::string>{"old", "new", "narrow"}));
}

// The files of the store folder whose bytes contain `text`.
std::vector<std::string> filesHolding(const std::string& folder, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos)
            found.push_back(entry.path().filename().string());
    }
    return found;
}

// A deleted row leaves nothing in any file of the store: the file's pages are zeroed where it stood, and
// the write-ahead log, which still held it, is written back and emptied. Rows deleted with others kept
// and a whole table emptied alike.
TEST_F(StoreTest, ADeletedRowLeavesNoBytesInTheStoreFiles) {
    auto context = openContext();
    std::vector<std::shared_ptr<platform::ManagedObject>> rows;
    for (const char* name : {"kept-row-name", "first-deleted-name", "second-deleted-name"}) {
        rows.push_back(insertProbe(*context, name));
        const std::string blob = std::string(name) + "-blob";
        ASSERT_TRUE(rows.back()->setValueForKey("blob", std::vector<std::uint8_t>(blob.begin(), blob.end())));
    }
    ASSERT_TRUE(context->save(nullptr));
    for (const auto& row : rows)
        ASSERT_FALSE(filesHolding(folder_.path(), row->stringForKey("name")).empty())
            << "the search sees the files";

    context->deleteObject(rows[1]);
    ASSERT_TRUE(context->save(nullptr));
    EXPECT_EQ(filesHolding(folder_.path(), "first-deleted"), std::vector<std::string>{});
    EXPECT_FALSE(filesHolding(folder_.path(), "kept-row-name").empty());

    context->deleteObject(rows[0]);
    context->deleteObject(rows[2]);
    ASSERT_TRUE(context->save(nullptr));
    for (const char* text : {"kept-row", "second-deleted"})
        EXPECT_EQ(filesHolding(folder_.path(), text), std::vector<std::string>{}) << text;
    EXPECT_TRUE(fetchNames(*openContext(), platform::FetchRequest{"Probe", std::nullopt, {}, 0}).empty());
}

} // namespace
} // namespace store_file_test
} // namespace store_test
