/*
 * Installs and drops SQLite triggers in a store file, each named from its operation and entity. A
 * trigger makes every write of that kind abort with a 'disk full' error until it is dropped.
 */
#include "testing/RefusedStoreWrites.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

namespace {

std::string triggerName(const std::string& entity, const std::string& operation) {
    // Example: entity OrderNote with operation INSERT gives refuse_INSERT_OrderNote, so refusing
    // the same pair twice makes CREATE fail and the expectation report it.
    return "refuse_" + operation + "_" + entity;
}

// Runs the statement on a connection of its own, as another process would.
void executeOnStore(const std::string& storePath, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << storePath;
        // sqlite3_open_v2 may hand back a handle even when it fails, and that handle must still be
        // closed.
        sqlite3_close(db);
        return;
    }
    // Waits up to 1000 ms for a lock held by another connection instead of failing at once as
    // busy.
    sqlite3_busy_timeout(db, 1000);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

void refuseStoreWrites(const std::string& storePath, const std::string& entity,
                       const std::string& operation) {
    executeOnStore(storePath, "CREATE TRIGGER " + triggerName(entity, operation) + " BEFORE " + operation +
                                  " ON \"" + entity + "\" BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
}

void allowStoreWrites(const std::string& storePath, const std::string& entity, const std::string& operation) {
    // Dropping a trigger that was never created fails the expectation.
    executeOnStore(storePath, "DROP TRIGGER " + triggerName(entity, operation));
}

} // namespace testing_support
