#pragma once

#include "testing/bank_server/BankRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// Everything the test bank knows: its customers, their accounts and cards, and the newest client
// version it offers. Handlers read it and may change balances; the bank serialises every access.
struct BankData {
    std::string latestVersion;
    std::vector<Customer> customers;
    std::vector<Account> accounts;
    std::vector<Card> cards;

    // The customer registered with this mobile number, or null. The pointer lives until the customer
    // list changes.
    const Customer* findCustomer(std::string_view mobile) const;

    // The customer whose mobile number and user code both match, or null: how a request proves who sent
    // it.
    const Customer* findSignedInCustomer(std::string_view mobile, std::string_view userCode) const;

    // The account with this number, or null.
    Account* findAccount(std::string_view number);
    const Account* findAccount(std::string_view number) const;

    // The accounts of one customer, in data-set order.
    std::vector<const Account*> accountsOf(std::string_view mobile) const;

    // The card with this number, or null.
    const Card* findCard(std::string_view number) const;
};

} // namespace test_bank
