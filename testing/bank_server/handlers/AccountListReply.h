#pragma once

#include "testing/bank_server/BankData.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// The two data fields of an account-list reply for one customer: the customer's accounts in data-set
// order, each as its 13-digit number and a code digit (its position counted from 1, modulo 10), packed
// in digit pairs; then the position of the default account, which the bank keeps as the customer's
// first account ("0"; a customer without accounts gets "0" and an empty list).
std::vector<std::string> accountListFields(const BankData& data, const Customer& customer);

// The customer's own account with this number, or null.
Account* ownAccount(BankData& data, const Customer& customer, std::string_view number);

// The customer's own account that the client names by this account code, or null. The client makes the
// code from the account list: the letter of the account's type (the number's first two digits: "01" "j",
// "02" "k", "03" "p", no letter for the others) and the account's code digit in the list. With more
// than ten accounts two may share a code; the first one in the list is meant.
Account* ownAccountWithCode(BankData& data, const Customer& customer, std::string_view accountCode);

} // namespace test_bank
