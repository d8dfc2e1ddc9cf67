#pragma once

#include "platform/store/AttributeValue.h"

#include <sqlite3.h>

namespace platform {

// How attribute values live in SQLite: strings as TEXT, integers and booleans (0/1) as INTEGER,
// doubles and dates (seconds since 1970) as REAL, binary data as BLOB (an empty one stays an
// empty BLOB, not NULL), NullValue as NULL.

// Binds `value` to the 1-based parameter `index`. Returns SQLite's result code.
int bindAttributeValue(sqlite3_stmt* statement, int index, const AttributeValue& value);

// Reads a value of an attribute of `type`. A value stored in another form (a file written by other
// means) is converted as SQLite converts it; NULL gives NullValue.
AttributeValue decodeAttributeValue(sqlite3_value* value, AttributeType type);

// The SQL declared type of a column that holds attributes of `type`.
const char* sqlColumnType(AttributeType type);

} // namespace platform
