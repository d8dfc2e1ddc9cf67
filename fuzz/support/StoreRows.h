#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fuzz_support {

// Every row of every table of a store file, as saved: the table's name to its rows in row order,
// each row its columns' values as text joined by tabs. SQLite's own tables (the last row identity
// given out, say) are left out: they are not the application's rows.
using StoreRows = std::map<std::string, std::vector<std::string>>;

// Reads the file on a connection of its own (what the application has saved, not what its context
// still holds); empty when the file cannot be read.
StoreRows readStoreRows(const std::filesystem::path& storeFile);

// Deletes from the file every row of `table` but the first `kept` ones in row order; false when it
// cannot.
bool keepFirstRows(const std::filesystem::path& storeFile, const std::string& table, std::size_t kept);

} // namespace fuzz_support
