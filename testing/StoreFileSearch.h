#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The application's store file in the current data folder.
std::filesystem::path applicationStoreFile();

// Runs SQL on a connection of its own to the store file, as another process would; fails the test
// when it does not run.
void executeOnStoreFile(const std::string& sql);

// Every "table.column" of the store file whose value, in any row, contains `text`, read through
// SQLite directly: all tables, all columns, texts and blobs alike.
std::vector<std::string> storeColumnsHolding(std::string_view text);

// Every row of every table of the store file, read through SQLite directly, one text per row
// ("table: value|value|…" in column order), tables by name and rows by row id: two reads compare equal
// when nothing was written in between.
std::vector<std::string> storeRows();

// The values of `columns` in every row of `table` of the store file, read through SQLite directly on a
// connection of its own, each row's joined by "|" (a NULL written "<null>"), rows by row id: what the
// file holds, whatever a context has pending.
std::vector<std::string> storeTableRows(const std::string& table, const std::vector<std::string>& columns);

// The saved entries the store file holds, "number|name|type" each, read as storeTableRows reads them.
std::vector<std::string> savedEntriesInTheFile();

// What SQLite's integrity check finds wrong in the store file (its pages, indexes and constraints);
// empty for a sound file.
std::vector<std::string> storeIntegrityProblems();

// Whether the bytes of the store file, its write-ahead log or its shared-memory file contain `text`:
// what a copy of the data folder would show without SQLite.
bool storeFilesHoldBytes(std::string_view text);

// The files anywhere in the current data folder whose bytes contain `text`, by their path relative to
// the folder, in name order: what a copy of the whole folder would show.
std::vector<std::string> dataFolderFilesHolding(std::string_view text);

} // namespace testing_support
