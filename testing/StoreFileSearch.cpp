#include "testing/StoreFileSearch.h"

#include "core/model/NumberStorage.h"
#include "core/model/VellumarModel.h"
#include "platform/foundation/DataFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>

namespace testing_support {

namespace {

// Each value is read as a blob with its length from sqlite3_column_bytes, so texts and blobs keep
// any embedded NUL bytes, and numbers come back in their text form. A NULL value gives a null
// pointer and a length of 0, which becomes an empty string. A statement that cannot be prepared
// fails the test and yields no values.
std::vector<std::string> queryColumn(sqlite3* db, const std::string& sql, int column) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        values.emplace_back(bytes ? bytes : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    sqlite3_finalize(statement);
    return values;
}

// Double quotes make SQLite read the name as an identifier, so a table or column whose name is a
// keyword or holds spaces still works.
std::string quotedName(const std::string& name) {
    return "\"" + name + "\"";
}

// A read-only connection of its own to the store file; null (and a failed test) when it cannot open.
sqlite3* openStoreForReading() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(applicationStoreFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << applicationStoreFile();
        // SQLite usually hands back a handle even when opening fails, so it is closed here as
        // well.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to a second for a lock held by the application's writer instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 1000);
    return db;
}

} // namespace

std::filesystem::path applicationStoreFile() {
    return platform::DataFolder::documents() / kVellumarStoreFileName;
}

// ASSERT_EQ returns from this void function on failure, so no SQL runs on a file that could not be
// opened.
void executeOnStoreFile(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(applicationStoreFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    sqlite3_busy_timeout(db, 1000);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Reads every value of every column of every table, so its cost grows with the whole file. Tables
// come in sqlite_master order, and column 1 of table_info is the column's name.
std::vector<std::string> storeColumnsHolding(std::string_view text) {
    std::vector<std::string> found;
    sqlite3* db = openStoreForReading();
    if (db == nullptr)
        return found;
    const auto tables = queryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table'", 0);
    EXPECT_FALSE(tables.empty()) << "the store has no tables";
    for (const auto& table : tables) {
        for (const auto& column : queryColumn(db, "PRAGMA table_info(" + quotedName(table) + ")", 1)) {
            for (const auto& value :
                 queryColumn(db, "SELECT " + quotedName(column) + " FROM " + quotedName(table), 0)) {
                if (value.find(text) != std::string::npos) {
                    found.push_back(table + "." + column);
                    // One match is enough to list the column, so each "table.column" appears once.
                    break;
                }
            }
        }
    }
    sqlite3_close(db);
    return found;
}

// quote() renders each value as an SQL literal, so types stay apart: the row (1, 'x', NULL)
// becomes "1|'x'|NULL", and the text '1' reads differently from the number 1.
std::vector<std::string> storeRows() {
    std::vector<std::string> rows;
    sqlite3* db = openStoreForReading();
    if (db == nullptr)
        return rows;
    const auto tables =
        queryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", 0);
    EXPECT_FALSE(tables.empty()) << "the store has no tables";
    for (const auto& table : tables) {
        std::string columns;
        for (const auto& column : queryColumn(db, "PRAGMA table_info(" + quotedName(table) + ")", 1))
            columns += (columns.empty() ? "" : " || '|' || ") + ("quote(" + quotedName(column) + ")");
        if (columns.empty())
            continue;
        for (const auto& row :
             queryColumn(db, "SELECT " + columns + " FROM " + quotedName(table) + " ORDER BY rowid", 0))
            rows.push_back(table + ": " + row);
    }
    sqlite3_close(db);
    return rows;
}

// Unlike storeRows, every value is cast to text, so the row (5, 'Ann', NULL) reads "5|Ann|<null>"
// with no quotes.
std::vector<std::string> storeTableRows(const std::string& table, const std::vector<std::string>& columns) {
    sqlite3* db = openStoreForReading();
    if (db == nullptr)
        return {};
    std::string values;
    for (const auto& column : columns)
        values += (values.empty() ? "" : " || '|' || ") +
                  ("coalesce(CAST(" + quotedName(column) + " AS TEXT), '<null>')");
    auto rows = queryColumn(db, "SELECT " + values + " FROM " + quotedName(table) + " ORDER BY rowid", 0);
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> storeIntegrityProblems() {
    sqlite3* db = openStoreForReading();
    if (db == nullptr)
        return {"cannot open the store file"};
    auto problems = queryColumn(db, "PRAGMA integrity_check", 0);
    sqlite3_close(db);
    if (problems == std::vector<std::string>{"ok"})
        problems.clear();
    return problems;
}

std::vector<std::string> dataFolderFilesHolding(std::string_view text) {
    std::vector<std::string> found;
    const auto root = platform::DataFolder::root();
    std::error_code error;
    // An error while walking ends the loop and is reported once below; a file that cannot be read
    // gives no bytes and so no match.
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        std::ifstream file(it->path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos)
            found.push_back(std::filesystem::relative(it->path(), root).string());
    }
    EXPECT_FALSE(error) << "cannot walk " << root << ": " << error.message();
    std::sort(found.begin(), found.end());
    return found;
}

// The log and shared-memory files are searched too, so text not yet checkpointed into the main
// file is still found. A missing file reads as empty and simply does not match.
bool storeFilesHoldBytes(std::string_view text) {
    const auto store = applicationStoreFile();
    for (const auto& path : {store, std::filesystem::path(store.string() + "-wal"),
                             std::filesystem::path(store.string() + "-shm")}) {
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// The entity name is used as the table name.
std::vector<std::string> savedEntriesInTheFile() {
    return storeTableRows(NumberStorage::kEntityName, {"number", "name", "type"});
}

} // namespace testing_support
