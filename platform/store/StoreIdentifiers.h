#pragma once

#include <string>
#include <string_view>

namespace platform {

// The column that holds a row's identity in every entity table. It never reuses an identity, so
// rows order by it in the order they were inserted.
inline constexpr std::string_view kRowIdentityColumn = "_pk";

// [A-Za-z_][A-Za-z0-9_]*: the only names the model lets into SQL text.
bool isPlainIdentifier(std::string_view name);

// Equality of names as SQLite sees them (ASCII letters without regard to case).
bool sameSQLName(std::string_view a, std::string_view b);

// The name in double quotes, for SQL text. Only ever given identifiers that passed
// isPlainIdentifier; quotes are still doubled so that the quoting can never be escaped.
std::string quoteIdentifier(std::string_view name);

} // namespace platform
