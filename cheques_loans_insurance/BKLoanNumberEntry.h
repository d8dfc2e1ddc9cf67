#pragma once

#include <string_view>

// Keeps the loan number the customer asked about as a saved loan entry, so the forms' search list offers
// it next time; a number saved already, or an empty one, adds nothing. Run only for a fresh reply that
// decoded into a loan record: a refusal, a malformed reply or a replay keeps nothing. Always true: the
// entry is a convenience, and a store that fails to keep it must not hide the loan from the customer.
bool BKKeepInquiredLoanNumber(std::string_view loanNumber);
