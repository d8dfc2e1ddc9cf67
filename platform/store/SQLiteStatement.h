#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One prepared statement, finalized when the object goes. Made and used on the thread that owns
// the connection; the connection must outlive it.
class SQLiteStatement {
public:
    enum class Step { Row, Done, Failed };

    // Prepares `sql`; check ok() (and lastError()) before use.
    SQLiteStatement(sqlite3* database, std::string_view sql);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    bool ok() const { return statement_ != nullptr; }

    // Binds the values to parameters 1, 2, ...; false when SQLite refuses one.
    bool bindAll(const std::vector<AttributeValue>& values);

    Step step();

    // Column readers for the current row (0-based).
    std::int64_t columnInt64(int column) const;
    std::string columnText(int column) const;
    AttributeValue columnValue(int column, AttributeType type) const;

    // The error of the last failed prepare or step, as a store error saying what was being done.
    Error lastError(std::string_view what) const;

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

// SQLite's current message and extended result code for the connection, as a store error saying
// what was being done.
Error sqliteError(sqlite3* database, std::string_view what);

// Runs statements without parameters or results (DDL, pragmas, transaction control).
bool executeSQL(sqlite3* database, std::string_view sql, std::string_view what, Error* error);

} // namespace platform
