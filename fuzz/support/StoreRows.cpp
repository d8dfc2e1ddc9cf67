/*
 * Reads and trims a SQLite store file for fuzz checks. readStoreRows opens the file read-only,
 * lists its user tables by name and turns each one, through rowsOf, into tab-joined text rows in
 * rowid order. keepFirstRows opens the file read-write and deletes every row of one table past the
 * first `kept`. Each call opens and closes a connection of its own, so no state is shared between
 * calls, and both wait up to one second on a locked file.
 */
#include "fuzz/support/StoreRows.h"

#include <sqlite3.h>

namespace fuzz_support {

namespace {

// Runs one statement and renders each result row as its columns' text joined by tabs. A statement
// that fails to prepare yields no rows, and a step that ends in an error stops the loop, keeping
// the rows read so far. A NULL column adds empty text, so the row (1, NULL, 'x') becomes "1\t\tx".
std::vector<std::string> rowsOf(sqlite3* db, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = sqlite3_column_text(statement, column);
            // Appending by byte count rather than up to a terminator keeps any NUL bytes inside
            // the value.
            const int size = sqlite3_column_bytes(statement, column);
            if (column > 0) {
                row.push_back('\t');
            }
            if (text != nullptr) {
                row.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

StoreRows readStoreRows(const std::filesystem::path& storeFile) {
    StoreRows tables;
    sqlite3* db = nullptr;
    // A failed open can still hand back a handle, so it is closed before the empty map is
    // returned.
    if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return tables;
    }
    sqlite3_busy_timeout(db, 1000);
    // The underscore is escaped because LIKE treats a bare '_' as "any character"; only names that
    // begin with the literal "sqlite_" are skipped.
    for (const auto& name : rowsOf(
             db,
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
             "ORDER BY name")) {
        // Rows come in rowid order, so two reads of the same saved data give equal vectors.
        tables[name] = rowsOf(db, "SELECT * FROM \"" + name + "\" ORDER BY rowid");
    }
    sqlite3_close(db);
    return tables;
}

bool keepFirstRows(const std::filesystem::path& storeFile, const std::string& table, std::size_t kept) {
    sqlite3* db = nullptr;
    // Without the create flag, a missing file fails here rather than being made empty. With kept =
    // 2 and rowids 1, 3 and 7, only rowid 7 is deleted; with kept = 0, every row is deleted.
    bool done = sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (done) {
        sqlite3_busy_timeout(db, 1000);
        const std::string quoted = "\"" + table + "\"";
        const std::string sql = "DELETE FROM " + quoted + " WHERE rowid NOT IN (SELECT rowid FROM " + quoted +
                                " ORDER BY rowid LIMIT " + std::to_string(kept) + ")";
        done = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The close runs on both paths, because a failed open may still have produced a handle.
    sqlite3_close(db);
    return done;
}

} // namespace fuzz_support
