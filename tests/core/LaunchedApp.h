#pragma once

#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

// A test environment with the application launched in it, plus ways to look at and break the store
// from the outside.
class LaunchedApp : public ::testing::Test {
protected:
    explicit LaunchedApp(testing_support::TestEnvironment::Options options = {}) : env(std::move(options)) {}

    void SetUp() override { launch(); }

    void launch() {
        startLaunch();
        env.runLoop().runUntilIdle(); // the keychain's answer about the user code
    }
    // The launch alone, before the keychain has answered.
    void startLaunch() {
        BKAssembleApplication();
        delegate = BKAppDelegate::create();
        ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
    }

    // Ends this "process" and starts a new one on the same data folder.
    void relaunch() {
        endRun();
        launch();
    }
    // Ends this "process"; the data folder and the keychain stay.
    void endRun() {
        delegate->applicationWillTerminate();
        delegate.reset();
        env.simulateRelaunch();
    }

    BKUtility& utility() { return BKUtility::sharedUtility(); }
    platform::ManagedObjectContext& context() { return *delegate->managedObjectContext(); }

    // Runs SQL on a second connection to the store file, as another process would.
    void executeOnFile(const std::string& sql) {
        sqlite3* db = nullptr;
        const auto path = delegate->persistentStoreCoordinator()->storePath();
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_busy_timeout(db, 1000);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Rows of the entity in the file itself, whatever the context holds.
    int rowsInFile(const std::string& entity) {
        sqlite3* db = nullptr;
        const auto path = delegate->persistentStoreCoordinator()->storePath();
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT COUNT(*) FROM \"" + entity + "\"";
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        int count = -1;
        if (sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return count;
    }

    // Counts the rows the context writes from now on.
    void countRowsWritten() {
        rowsWritten = 0;
        context().setSaveStepHookForTesting([this](std::size_t) { ++rowsWritten; });
    }

    // Makes every write of that kind to the entity's table fail, as a full disk would.
    void refuseWrites(const std::string& entity, const std::string& operation = "INSERT") {
        testing_support::refuseStoreWrites(delegate->persistentStoreCoordinator()->storePath(), entity,
                                           operation);
    }
    void allowWrites(const std::string& entity, const std::string& operation = "INSERT") {
        testing_support::allowStoreWrites(delegate->persistentStoreCoordinator()->storePath(), entity,
                                          operation);
    }

    int rowsWritten = 0;
    testing_support::TestEnvironment env;
    std::shared_ptr<BKAppDelegate> delegate;
};
