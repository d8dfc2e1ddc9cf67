#pragma once

#include "core/BKReplyParser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ManagedObjectContext;
}

// One account of an account-list reply, as it becomes an `Account` row.
struct BKAccountRecord {
    std::string accountnumber;
    std::string accountcode;
    std::string name;
    bool defaultaccount = false;

    bool operator==(const BKAccountRecord&) const = default;
};

// The letter of an account's type code: "01" gives "j", "02" "k", "03" "p", any other code "".
std::string accountTypeLetter(std::string_view typeCode);

// The localised name of an account's type, read from its first two digits: the text of its letter, or ""
// for a code without one.
std::string accountTypeName(std::string_view account);

// Reads the account list of a data reply: data field 0 holds the records packed in digit pairs (14
// digits each: the 13-digit account number, then the code digit), data field 1 the 0-based position of
// the default account, read from its leading digits (none reads as 0; a position past the records
// marks no account). Nothing when the reply does not fit: fewer than two data fields, or a list that
// does not unpack into whole records. Every read is bounded.
std::optional<std::vector<BKAccountRecord>> BKDecodeAccountList(const BKReplyParts& parts);

// Replaces every `Account` row by the records, in one save: either the new list is stored whole or
// the previous one stays. Changes that others left pending are saved first; when they cannot be,
// nothing is rebuilt and they stay pending. When the rebuild cannot be saved, only the rebuild is
// rolled back. True when the new list is stored.
bool BKReplaceAccountRows(platform::ManagedObjectContext& context,
                          const std::vector<BKAccountRecord>& records);

// Replaces the application store's `Account` rows by the records, as BKReplaceAccountRows does; false
// when they could not be stored, which BKStoreContext::accountListNotSaved then tells for the rest of
// the run (until a list is stored). Without a store nothing is stored and the result is true.
bool BKStoreAccountRows(const std::vector<BKAccountRecord>& records);
