#include "platform/store/PersistentStoreCoordinator.h"

#include "platform/runloop/MainThread.h"
#include "platform/store/ManagedObjectModel.h"
#include "platform/store/PrivateStoreFile.h"
#include "platform/store/SQLiteStatement.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreSQLFunctions.h"
#include "platform/store/StoreSchema.h"

#include <sqlite3.h>

namespace platform {

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

bool failOpening(Error* error, sqlite3* database, const std::string& what) {
    if (error != nullptr) {
        *error = sqliteError(database, what);
        error->code = static_cast<long>(StoreErrorCode::CannotOpenStore);
    }
    return false;
}

// Write-ahead log with full synchronous writes: a save is on disk when commit returns, and the
// frames of a save that never committed are ignored when the file is opened again.
bool configure(sqlite3* database, Error* error) {
    SQLiteStatement journal(database, "PRAGMA journal_mode = WAL");
    if (!journal.ok() || journal.step() != SQLiteStatement::Step::Row) {
        return failOpening(error, database, "cannot open the store");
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
        return failOpening(error, database, "cannot register the store's functions");
    }
    return true;
}

} // namespace

PersistentStoreCoordinator::PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model)
    : model_(model ? std::move(model) : std::make_shared<const ManagedObjectModel>()) {}

PersistentStoreCoordinator::~PersistentStoreCoordinator() {
    sqlite3_close_v2(database_);
}

bool PersistentStoreCoordinator::addSQLiteStoreAtPath(const std::string& path, Error* error) {
    assertMainThread("PersistentStoreCoordinator::addSQLiteStoreAtPath");
    if (database_ != nullptr) {
        reportStoreError(error, StoreErrorCode::CannotOpenStore, "the coordinator already has a store");
        return false;
    }
    if (!preparePrivateStoreFile(path, error)) {
        return false;
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE, nullptr);
    Connection connection(opened);
    if (result != SQLITE_OK) {
        return failOpening(error, connection.get(), "cannot open the store " + path);
    }
    // Files may be handed around; the schema they carry gets no say over the connection.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (!configure(connection.get(), error)) {
        return false;
    }
    if (!prepareStoreSchema(connection.get(), *model_, error)) {
        if (error != nullptr) {
            error->code = static_cast<long>(StoreErrorCode::CannotOpenStore);
        }
        return false;
    }
    database_ = connection.release();
    path_ = path;
    return true;
}

} // namespace platform
