#pragma once

#include <cstdint>
#include <string>

namespace test_bank {

// A customer registered for mobile banking. The mobile number and user code are what every request
// carries; the passcode is what the login commands check.
struct Customer {
    std::string mobile;
    std::string userCode;
    std::string passcode;
    std::string name;
};

// One of the bank's 13-digit accounts. Characters 10 and 11 of the number are its currency code ("00"
// the rial). The balance is in the currency's smallest unit (rials, cents, fils) and may be negative.
struct Account {
    std::string number;
    std::string ownerMobile;
    std::string password;
    std::int64_t balance = 0;

    std::string currencyCode() const { return number.size() == 13 ? number.substr(10, 2) : std::string(); }
};

// A debit card of the bank, tied to one account of its owner. The expiry is YYMM in the Persian calendar.
struct Card {
    std::string number;
    std::string ownerMobile;
    std::string accountNumber;
    std::string secondPin;
    std::string expiry;
};

} // namespace test_bank
