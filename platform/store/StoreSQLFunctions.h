#pragma once

#include <sqlite3.h>

namespace platform {

// The SQL functions through which predicates run inside SQLite. They call the same C++ code that
// judges unsaved objects (predicateValuesEqual, StringPrefixMatcher), so a row is judged the same
// saved or unsaved. Both return 0 or 1, never NULL, which keeps SQL's logic two-valued like the
// in-memory one.
//
//   store_equals(column, columnType, constant, constantType) -- the column value read as an
//       attribute of AttributeType columnType, the bound constant as constantType.
//   store_begins_with(column, prefix, options) -- options is StringCompareOptions as an integer;
//       a NULL column gives 0.
inline constexpr const char* kStoreEqualsFunction = "store_equals";
inline constexpr const char* kStoreBeginsWithFunction = "store_begins_with";

// Registers both on the connection; they may be used only in statements the store itself runs
// (not from triggers or views that a file might carry). Returns SQLite's result code.
int registerStoreSQLFunctions(sqlite3* database);

} // namespace platform
