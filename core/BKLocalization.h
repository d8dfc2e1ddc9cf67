#pragma once

#include <optional>
#include <string>
#include <string_view>

// The string table of the user's language: "en" when `Language` of the settings is 1 (any value
// but 0), otherwise "fa". Never the machine's locale.
std::string BKCurrentStringTable();

// The text of `key` in the current string table; a missing key yields the key itself.
std::string BKLocalizedString(std::string_view key);
// The text of `key` in the current string table, or nothing when the table holds none: for a name looked
// up by a code (a bank's, an account kind's), where a key must never stand in for the name.
std::optional<std::string> BKLocalizedStringIfAny(std::string_view key);
// The text of `key`, or, only when the table holds none, the text of `fallbackKey`: the fallback is
// looked up for a missing key alone, as a statement's thousand records mostly find theirs.
std::string BKLocalizedStringOr(std::string_view key, std::string_view fallbackKey);

// The bank's own name and its website's address in the current string table. Both are kept under the
// prefix of the bank's cards ("604555" and "604555.website"), as the tables name every bank.
std::string BKOwnBankName();
std::string BKOwnBankWebsite();
// The key of the website's address, for text worded through a string table other than the current one.
std::string BKOwnBankWebsiteKey();
