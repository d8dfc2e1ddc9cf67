#pragma once

#include "core/BKAmount.h"

#include <optional>
#include <string>
#include <vector>

// What the first form of an interbank transfer by IBAN hands to its confirmation screen
// ("payaTransferStepTwoViewController") once the server has answered the inquiry: the source account's
// code, and the transfer as the server will book it.
struct BKPayaTransferConfirmation {
    // "IR" and the 24 digits, as the server decoded them.
    std::string destinationSHEBA;
    // As the server echoed it.
    std::string paymentid;
    BKAmount amount;
    // The source account number as booked.
    std::string accountNo;
    std::string AccountCode;
    // "-" when the server named nobody.
    std::string customerName;
    std::string tokenOrPin;
    // Set only when the customer confirms with a token ("1").
    std::optional<std::vector<std::string>> tokenArray;

    bool operator==(const BKPayaTransferConfirmation&) const = default;
};

// The confirmation screen as the form sees it: the form makes it from the storyboard by identifier and
// gives it the values before pushing it.
class BKPayaTransferConfirmationScreen {
public:
    virtual ~BKPayaTransferConfirmationScreen() = default;
    virtual void setConfirmation(BKPayaTransferConfirmation values) = 0;
};
