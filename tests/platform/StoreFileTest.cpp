// The store file: private to the user, brought to the model, and refused when it cannot be used.
#include "StoreFixture.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

namespace store_test {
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
        EXPECT_FALSE(coordinator->hasStore());
    }

    auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
    ASSERT_TRUE(coordinator->addSQLiteStoreAtPath(storePath(), nullptr));
    platform::Error error;
    EXPECT_FALSE(coordinator->addSQLiteStoreAtPath(storePath(), &error));
    EXPECT_EQ(error.domain, "platform.store");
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

} // namespace
} // namespace store_test
