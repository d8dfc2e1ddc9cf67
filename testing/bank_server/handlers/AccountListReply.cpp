/*
 * Builds and resolves the account codes a client sees. The list builder and the code lookup walk
 * accountsOf in the same order, numbering accounts from 1, so a code derived from the list maps
 * back to its account. ownAccount looks up by number instead.
 */
#include "testing/bank_server/handlers/AccountListReply.h"

#include "testing/bank_server/DigitPacking.h"

namespace test_bank {

namespace {

// The code digit of the account at this place (counted from 1) in the customer's list.
std::string codeDigitOfPosition(int position) {
    // Position 10 gives "0" and 11 gives "1", so digits repeat past ten accounts.
    return std::to_string(position % 10);
}

std::string typeLetterOf(std::string_view accountNumber) {
    const std::string_view type = accountNumber.substr(0, 2);
    if (type == "01") {
        return "j";
    }
    if (type == "02") {
        return "k";
    }
    if (type == "03") {
        return "p";
    }
    // Other types get no letter, so their code is the digit alone, such as "3".
    return "";
}

} // namespace

std::vector<std::string> accountListFields(const BankData& data, const Customer& customer) {
    std::string digits;
    int position = 0;
    for (const Account* account : data.accountsOf(customer.mobile)) {
        ++position;
        // With 13-digit numbers, each entry adds 14 digits, keeping the total even for pair
        // packing.
        digits += account->number + codeDigitOfPosition(position);
    }
    return {packDigitPairs(digits).value_or(""), "0"};
}

Account* ownAccountWithCode(BankData& data, const Customer& customer, std::string_view accountCode) {
    int position = 0;
    for (const Account* account : data.accountsOf(customer.mobile)) {
        ++position;
        if (typeLetterOf(account->number) + codeDigitOfPosition(position) == accountCode) {
            // accountsOf yields const pointers, so the account is fetched again to return a
            // mutable one.
            return data.findAccount(account->number);
        }
    }
    return nullptr;
}

Account* ownAccount(BankData& data, const Customer& customer, std::string_view number) {
    Account* account = data.findAccount(number);
    // Another customer's account returns null, just like an unknown number.
    return account != nullptr && account->ownerMobile == customer.mobile ? account : nullptr;
}

} // namespace test_bank
