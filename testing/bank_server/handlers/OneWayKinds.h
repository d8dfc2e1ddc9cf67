#pragma once

#include "testing/bank_server/CommandContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// Whether the text is one of the type words the client sends for a kind of one-way service: "max",
// "spl" or "trn".
bool isOneWayKind(std::string_view word);

// The key of the client's string table that names a kind ("srv.kind.max", ...); "srv.kind.all" for the
// empty kind (every kind).
std::string oneWayKindKey(std::string_view kind);

// Removes the account's one-way services of this kind (every kind when `kind` is empty); how many went.
std::size_t stopOneWayServices(BankData& data, std::string_view accountNumber, std::string_view kind);

} // namespace test_bank
