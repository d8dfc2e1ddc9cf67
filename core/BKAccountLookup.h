#pragma once

#include <memory>
#include <string_view>

class Account;

// Her accounts as the bank's commands name them: by `accountcode`, the type letter and one digit of each
// account's place in the list the bank sent. A customer with more than ten accounts of a type holds a code
// twice, and such a code names none of them: the client cannot tell which one the bank will read it as.
// Both read the application's store context, on the main thread.

// The one registered `Account` row whose `accountcode` begins with `code`, letters compared without case
// and "%" and "_" taken as themselves; null when none does or more than one does (a code two of her
// accounts share), when there is no store, or when the fetch fails.
std::shared_ptr<Account> getAccountNumberFromAccCode(std::string_view code);

// True when two or more of her `Account` rows hold exactly `code` as their `accountcode`. False for an
// empty code, without a store, and when the rows cannot be read (nothing then says the code is shared).
bool BKIsSharedAccountCode(std::string_view code);
