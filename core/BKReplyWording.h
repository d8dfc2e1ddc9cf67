#pragma once

#include "core/BKReplyParser.h"

#include <functional>
#include <string>
#include <string_view>

// Gives the text of a key in the user's string table, or the key itself when the table has none.
using BKLocalizer = std::function<std::string(std::string_view key)>;

// Words a split status-200 reply through the string tables; the result is what the command base
// appends to its parsed message, and it is empty for a data reply (action "0" with data fields) and
// for an action code other than "0" and "1". Texts from the tables and from the server are used as
// formats only through the project's bounded formatter, and a template that names more elements
// than the reply carries gets empty texts for them.
//
// Action "0": the localised key, or, with parameters and no data fields, the localised key as a
// format over the parameters followed by the localised "604555.website".
// Action "1": the localised key as a template over the parameters (or, without parameters, over the
// data fields); "[i]" in the template stands for element i, which is localised first; when that
// yields nothing, the localised "noservice".
std::string BKWordReply(const BKReplyParts& reply, const BKLocalizer& localize);
