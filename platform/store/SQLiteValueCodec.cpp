/*
 * Converts between AttributeValue and SQLite. bindAttributeValue picks the bind call by the
 * variant's alternative. decodeAttributeValue reads a stored value as the requested attribute
 * type. sqlColumnType gives the declared type used when tables and columns are made. The three
 * agree on each type's storage form, so a value bound into a column reads back as the same
 * alternative when it is read with its attribute's own type.
 */
#include "platform/store/SQLiteValueCodec.h"

#include <cstring>

namespace platform {

int bindAttributeValue(sqlite3_stmt* statement, int index, const AttributeValue& value) {
    struct Visitor {
        sqlite3_stmt* statement;
        int index;
        int operator()(const NullValue&) const { return sqlite3_bind_null(statement, index); }
        int operator()(const std::string& text) const {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the
            // bind call.
            return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        }
        int operator()(std::int64_t integer) const { return sqlite3_bind_int64(statement, index, integer); }
        int operator()(double real) const { return sqlite3_bind_double(statement, index, real); }
        int operator()(bool boolean) const { return sqlite3_bind_int64(statement, index, boolean ? 1 : 0); }
        int operator()(const Date& date) const {
            // Fractions of a second survive because the seconds are stored as a REAL.
            return sqlite3_bind_double(statement, index, date.secondsSince1970);
        }
        int operator()(const std::vector<std::uint8_t>& bytes) const {
            if (bytes.empty()) {
                // An empty vector's data() may be null, and a null blob pointer binds as NULL; a
                // zero-length zeroblob avoids that.
                return sqlite3_bind_zeroblob(statement, index, 0);
            }
            return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        }
    };
    return std::visit(Visitor{statement, index}, value);
}

AttributeValue decodeAttributeValue(sqlite3_value* value, AttributeType type) {
    // SQL NULL becomes NullValue whatever the type, before any conversion could turn it into 0 or
    // an empty string.
    if (value == nullptr || sqlite3_value_type(value) == SQLITE_NULL) {
        return NullValue{};
    }
    switch (type) {
    case AttributeType::String: {
        const auto* text = sqlite3_value_text(value);
        // The byte count is read after the text, so it measures the UTF-8 form.
        const int length = sqlite3_value_bytes(value);
        if (text == nullptr || length <= 0) {
            return std::string();
        }
        return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
    }
    case AttributeType::Int16:
    case AttributeType::Int32:
    case AttributeType::Int64:
        // All three integer widths come back as int64, and nothing is narrowed here.
        return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case AttributeType::Boolean:
        // Any non-zero integer reads as true; for example, 2 gives true.
        return sqlite3_value_int64(value) != 0;
    case AttributeType::Double:
        return sqlite3_value_double(value);
    case AttributeType::Date:
        return Date{sqlite3_value_double(value)};
    case AttributeType::Binary: {
        const void* bytes = sqlite3_value_blob(value);
        const int length = sqlite3_value_bytes(value);
        std::vector<std::uint8_t> data;
        // A zero-length blob may give a null pointer; either way the result is an empty vector,
        // not NullValue.
        if (bytes != nullptr && length > 0) {
            data.resize(static_cast<std::size_t>(length));
            std::memcpy(data.data(), bytes, data.size());
        }
        return data;
    }
    }
    // This is reached only for a type value outside the enumeration, which reads as NULL.
    return NullValue{};
}

const char* sqlColumnType(AttributeType type) {
    switch (type) {
    case AttributeType::String:
        return "TEXT";
    case AttributeType::Int16:
    case AttributeType::Int32:
    case AttributeType::Int64:
    case AttributeType::Boolean:
        return "INTEGER";
    case AttributeType::Double:
    case AttributeType::Date:
        return "REAL";
    case AttributeType::Binary:
        return "BLOB";
    }
    // Likewise, a type outside the enumeration is declared BLOB.
    return "BLOB";
}

} // namespace platform
