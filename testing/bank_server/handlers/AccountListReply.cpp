#include "testing/bank_server/handlers/AccountListReply.h"

#include "testing/bank_server/DigitPacking.h"

namespace test_bank {

std::vector<std::string> accountListFields(const BankData& data, const Customer& customer) {
    std::string digits;
    int position = 0;
    for (const Account* account : data.accountsOf(customer.mobile)) {
        ++position;
        digits += account->number + std::to_string(position % 10);
    }
    return {packDigitPairs(digits).value_or(""), "0"};
}

Account* ownAccount(BankData& data, const Customer& customer, std::string_view number) {
    Account* account = data.findAccount(number);
    return account != nullptr && account->ownerMobile == customer.mobile ? account : nullptr;
}

} // namespace test_bank
