#pragma once

#include "core/BKAmount.h"

#include <optional>
#include <string>
#include <vector>

// What the inquiry of an order to another bank's account named by its IBAN (an interbank transfer, the
// payment of a loan held in another bank) hands to its confirmation once the server has answered: the
// paying account's code, and the order as the bank will make it.
struct BKIBANConfirmationValues {
    // "IR" and the 24 digits, as the server decoded them.
    std::string destinationSHEBA;
    // As the server echoed it.
    std::string paymentid;
    BKAmount amount;
    // The paying account's number as booked, and its code.
    std::string accountNo;
    std::string AccountCode;
    // The destination's owner; "-" when the server named nobody.
    std::string customerName;
    // "1" a token, "0" the account password, anything else either.
    std::string tokenOrPin;
    // Set only in token mode.
    std::optional<std::vector<std::string>> tokenArray;

    bool operator==(const BKIBANConfirmationValues&) const = default;
};
