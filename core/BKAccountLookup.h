#pragma once

#include <memory>
#include <string_view>

class Account;

// The first registered `Account` row whose `accountcode` begins with `code`, letters compared without
// case and "%" and "_" taken as themselves; null when none does, when there is no store, or when the
// fetch fails. Reads the application's store context, on the main thread.
std::shared_ptr<Account> getAccountNumberFromAccCode(std::string_view code);
