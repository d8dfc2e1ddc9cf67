#include "platform/store/SQLiteTransaction.h"

#include "platform/store/SQLiteStatement.h"
#include "platform/store/StoreSyncCounts.h"

namespace platform {

SQLiteTransaction::~SQLiteTransaction() {
    rollback();
}

bool SQLiteTransaction::begin(Error* error) {
    active_ = executeSQL(database_, "BEGIN IMMEDIATE", "cannot begin a transaction", error);
    return active_;
}

bool SQLiteTransaction::commit(Error* error) {
    if (!active_) {
        return false;
    }
    if (!executeSQL(database_, "COMMIT", "cannot commit", error)) {
        rollback();
        return false;
    }
    active_ = false;
    countStoreSync();
    return true;
}

void SQLiteTransaction::rollback() {
    if (active_) {
        active_ = false;
        // A failed statement may already have ended the transaction; then there is nothing left to
        // roll back and SQLite's complaint about it means nothing.
        if (sqlite3_get_autocommit(database_) == 0) {
            executeSQL(database_, "ROLLBACK", "cannot roll back", nullptr);
        }
    }
}

} // namespace platform
