#pragma once

#include "core/BKAmount.h"

#include <optional>
#include <string>
#include <vector>

// What the first form of a transfer from an account to a card hands to its confirmation screen
// ("transferAccountToCardStepTwoViewController") once the server has answered the inquiry: the source
// account's number and code, and the transfer as the server will book it.
struct BKAccountToCardConfirmation {
    std::string accountNumber;
    std::string accountCode;
    // The 13-digit account number the inquiry returned; sent back with the transfer.
    std::string destinationAccountNumber;
    std::string destinationCardNumber;
    BKAmount amount;
    std::string tokenOrPin;
    std::string destinationCardOwner;
    // Set only when a token confirms the transfer ("1").
    std::optional<std::vector<std::string>> tokenArray;
};

// The confirmation screen as the form sees it: the form makes it from the storyboard by identifier and
// gives it the values before pushing it.
class BKAccountToCardConfirmationScreen {
public:
    virtual ~BKAccountToCardConfirmationScreen() = default;
    virtual void setConfirmation(BKAccountToCardConfirmation values) = 0;
};
