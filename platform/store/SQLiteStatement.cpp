/*
 * Wraps one SQLite prepared statement: the constructor prepares it, bindAll fills its parameters,
 * step advances it, and the column readers read the current row. sqliteError turns the
 * connection's latest message and extended code into a store error. A failed prepare leaves the
 * handle null, so callers test ok() before anything else and ask lastError for the reason.
 * executeSQL chains these steps for a statement that takes no parameters and whose rows are not
 * read.
 */
#include "platform/store/SQLiteStatement.h"

#include "platform/store/SQLiteValueCodec.h"
#include "platform/store/StoreError.h"

#include <climits>

namespace platform {

// With no connection there is no message to read, so the error says out of memory and carries
// SQLITE_NOMEM.
Error sqliteError(sqlite3* database, std::string_view what) {
    const char* message = database != nullptr ? sqlite3_errmsg(database) : "out of memory";
    Error error = makeStoreError(StoreErrorCode::SQLiteFailure, std::string(what) + ": " + message);
    error.underlyingCode = database != nullptr ? sqlite3_extended_errcode(database) : SQLITE_NOMEM;
    return error;
}

SQLiteStatement::SQLiteStatement(sqlite3* database, std::string_view sql) : database_(database) {
    // SQLite takes the length as an int; a longer text is never prepared, which leaves statement_
    // null and ok() false.
    if (sql.size() > INT_MAX) {
        return;
    }
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        // Finalizing a null handle does nothing; resetting to null is what makes ok() report the
        // failure.
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SQLiteStatement::~SQLiteStatement() {
    sqlite3_finalize(statement_);
}

bool SQLiteStatement::bindAll(const std::vector<AttributeValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Parameters are 1-based, so value i goes to parameter i + 1. A refusal stops the loop,
        // and the values bound before it stay bound.
        if (i >= INT_MAX || bindAttributeValue(statement_, static_cast<int>(i + 1), values[i]) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

SQLiteStatement::Step SQLiteStatement::step() {
    // Any code other than ROW or DONE counts as Failed, for example busy or a constraint; the
    // reason stays on the connection for lastError.
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

std::int64_t SQLiteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SQLiteStatement::columnText(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The byte count is taken after the text, so it counts the UTF-8 form just produced. NULL
    // gives a null pointer, and empty text gives zero bytes; both read as an empty string.
    const int length = sqlite3_column_bytes(statement_, column);
    if (text == nullptr || length <= 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

AttributeValue SQLiteStatement::columnValue(int column, AttributeType type) const {
    return decodeAttributeValue(sqlite3_column_value(statement_, column), type);
}

Error SQLiteStatement::lastError(std::string_view what) const {
    return sqliteError(database_, what);
}

bool executeSQL(sqlite3* database, std::string_view sql, std::string_view what, Error* error) {
    SQLiteStatement statement(database, sql);
    // The statement is stepped once, and a Row result counts as success just as Done does.
    if (!statement.ok() || statement.step() == SQLiteStatement::Step::Failed) {
        if (error != nullptr) {
            *error = sqliteError(database, what);
        }
        return false;
    }
    return true;
}

} // namespace platform
