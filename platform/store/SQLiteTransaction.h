#pragma once

#include "platform/foundation/Error.h"

#include <sqlite3.h>

namespace platform {

// One write transaction on a connection, as a guard: begin() takes the write lock at once
// (BEGIN IMMEDIATE), commit() makes the work durable, and a transaction that was begun and not
// committed is rolled back when the guard goes, so a failure on any path leaves the file as it was.
class SQLiteTransaction {
public:
    explicit SQLiteTransaction(sqlite3* database) : database_(database) {}
    ~SQLiteTransaction();
    SQLiteTransaction(const SQLiteTransaction&) = delete;
    SQLiteTransaction& operator=(const SQLiteTransaction&) = delete;

    bool begin(Error* error);
    // On failure the transaction is rolled back (now, not later) and `error` says why.
    bool commit(Error* error);

private:
    void rollback();

    sqlite3* database_;
    bool active_ = false;
};

} // namespace platform
