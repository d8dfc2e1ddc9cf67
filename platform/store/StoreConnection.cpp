#include "platform/store/StoreConnection.h"

#include "platform/store/SQLiteStatement.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreSQLFunctions.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// The wait a test asked every connection to use, or none (negative).
std::atomic<int> storeLockWaitForTestingMs{-1};

int storeLockWaitMs(StoreConnectionUse use) {
    const int forTesting = storeLockWaitForTestingMs.load();
    if (forTesting >= 0) {
        return forTesting;
    }
    return use == StoreConnectionUse::Main ? kMainConnectionLockWaitMs : kWriterConnectionLockWaitMs;
}

StoreConnection failOpening(Error* error, sqlite3* database, const std::string& what) {
    if (error != nullptr) {
        *error = sqliteError(database, what);
        error->code = static_cast<long>(StoreErrorCode::CannotOpenStore);
    }
    return nullptr;
}

bool configure(sqlite3* database, Error* error) {
    SQLiteStatement journal(database, "PRAGMA journal_mode = WAL");
    if (!journal.ok() || journal.step() != SQLiteStatement::Step::Row) {
        failOpening(error, database, "cannot open the store");
        return false;
    }
    if (journal.columnText(0) != "wal") {
        reportStoreError(error, StoreErrorCode::CannotOpenStore,
                         "the store cannot keep a write-ahead log: journal mode " + journal.columnText(0));
        return false;
    }
    for (const char* pragma : {"PRAGMA synchronous = FULL", "PRAGMA secure_delete = ON"}) {
        if (!executeSQL(database, pragma, "cannot configure the store", error)) {
            if (error != nullptr) {
                error->code = static_cast<long>(StoreErrorCode::CannotOpenStore);
            }
            return false;
        }
    }
    if (registerStoreSQLFunctions(database) != SQLITE_OK) {
        failOpening(error, database, "cannot register the store's functions");
        return false;
    }
    return true;
}

} // namespace

void StoreConnectionCloser::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

StoreConnection openStoreConnection(const std::string& path, StoreConnectionUse use, Error* error) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE, nullptr);
    StoreConnection connection(opened);
    if (result != SQLITE_OK) {
        return failOpening(error, connection.get(), "cannot open the store " + path);
    }
    // Before the first statement: the opening reads the file, and another connection may hold all of
    // it for a moment (the last one to close does while it writes the log back).
    sqlite3_busy_timeout(connection.get(), storeLockWaitMs(use));
    // Files may be handed around; the schema they carry gets no say over the connection.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (!configure(connection.get(), error)) {
        return nullptr;
    }
    return connection;
}

void setStoreLockWaitForTesting(std::optional<int> milliseconds) {
    storeLockWaitForTestingMs = milliseconds ? std::max(*milliseconds, 0) : -1;
}

} // namespace platform
