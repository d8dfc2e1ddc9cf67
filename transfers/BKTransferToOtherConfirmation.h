#pragma once

#include "core/BKAmount.h"

#include <optional>
#include <string>
#include <vector>

// What the first form of a transfer to another account hands to its confirmation screen
// ("transfertoothertwoViewController") once the server has answered the inquiry: the source account's
// number and code, and the transfer as the server will book it.
struct BKTransferToOtherConfirmation {
    std::string accountNumber;
    std::string accountCode;
    std::string destinationAccountNumber;
    BKAmount amount;
    std::string tokenOrPin;
    std::string destAccountOwner;
    std::optional<std::vector<std::string>> tokenArray;
};

// The confirmation screen as the form sees it: the form makes it from the storyboard by identifier and
// gives it the values before pushing it.
class BKTransferToOtherConfirmationScreen {
public:
    virtual ~BKTransferToOtherConfirmationScreen() = default;
    virtual void setConfirmation(BKTransferToOtherConfirmation values) = 0;
};
