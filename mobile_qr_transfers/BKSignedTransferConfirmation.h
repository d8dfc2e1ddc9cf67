#pragma once

#include "core/BKAmount.h"

#include <memory>
#include <string>

class Account;

// What a signed transfer's form hands to its confirmation once the server has answered the inquiry:
// the source and the transfer as the server will book it.
struct BKSignedTransferConfirmation {
    // The source account's code digit as the inquiry gave it (kept; the order sends the account's code).
    std::string AccountCode;
    // The source account's 13-digit number.
    std::string AccountNumber;
    // As the inquiry gave it.
    BKAmount Amount;
    std::shared_ptr<::Account> Accuont;
    // The 13-digit destination of the inquiry.
    std::string DestinationAccountNumber;
    // The server's confirmation flag (kept; the order is signed on the device whatever it says).
    std::string tokenOrPin;
    std::string destAccountOwner;
};

// The confirmation as its form sees it: made from the storyboard by its identifier and given the
// values before the push.
class BKSignedTransferConfirmationScreen {
public:
    virtual ~BKSignedTransferConfirmationScreen() = default;
    virtual void setTransfer(BKSignedTransferConfirmation values) = 0;
};
