#pragma once

#include "core/BKAmount.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Account;

// What the first step of a transfer to a mobile number hands to its second step
// ("transferToMobileStepTwoViewController") once the server has answered the inquiry: the source
// account, the owner of the number, the owner's accounts that may receive the money and how the
// transfer is to be confirmed.
struct BKTransferToMobileConfirmation {
    std::string accountCode;
    std::string accountNumber;
    std::shared_ptr<::Account> account;
    std::string destinationMobileNumber;
    std::string destinationMobileOwner;
    std::vector<std::string> destinationAccounts;
    BKAmount amount;
    std::string tokenOrPinFlag;
    // The token types offered; given only when the flag is "1".
    std::optional<std::vector<std::string>> tokenArray;
};

// The second step as the first sees it: made from the storyboard by kIdentifier and given the values
// before the push.
class BKTransferToMobileConfirmationScreen {
public:
    static constexpr const char* kIdentifier = "transferToMobileStepTwoViewController";
    virtual ~BKTransferToMobileConfirmationScreen() = default;
    virtual void setConfirmation(BKTransferToMobileConfirmation values) = 0;
};
