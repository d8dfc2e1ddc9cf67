#include "testing/bank_server/BankData.h"

#include <algorithm>

namespace test_bank {

const Customer* BankData::findCustomer(std::string_view mobile) const {
    const auto it = std::find_if(customers.begin(), customers.end(),
                                 [&](const Customer& c) { return c.mobile == mobile; });
    return it == customers.end() ? nullptr : &*it;
}

const Customer* BankData::findSignedInCustomer(std::string_view mobile, std::string_view userCode) const {
    const Customer* customer = mobile.empty() ? nullptr : findCustomer(mobile);
    if (customer == nullptr || userCode.empty() || customer->userCode != userCode) {
        return nullptr;
    }
    return customer;
}

Account* BankData::findAccount(std::string_view number) {
    const auto it =
        std::find_if(accounts.begin(), accounts.end(), [&](const Account& a) { return a.number == number; });
    return it == accounts.end() ? nullptr : &*it;
}

const Account* BankData::findAccount(std::string_view number) const {
    return const_cast<BankData*>(this)->findAccount(number);
}

std::vector<const Account*> BankData::accountsOf(std::string_view mobile) const {
    std::vector<const Account*> result;
    for (const Account& account : accounts) {
        if (account.ownerMobile == mobile) {
            result.push_back(&account);
        }
    }
    return result;
}

const Card* BankData::findCard(std::string_view number) const {
    const auto it =
        std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.number == number; });
    return it == cards.end() ? nullptr : &*it;
}

} // namespace test_bank
