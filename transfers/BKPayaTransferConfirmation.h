#pragma once

#include "banking/BKIBANConfirmationValues.h"

// What the first form of an interbank transfer by IBAN hands to its confirmation screen
// ("payaTransferStepTwoViewController") once the server has answered the inquiry: the source account's
// code, and the transfer as the server will book it.
using BKPayaTransferConfirmation = BKIBANConfirmationValues;

// The confirmation screen as the form sees it: the form makes it from the storyboard by identifier and
// gives it the values before pushing it.
class BKPayaTransferConfirmationScreen {
public:
    virtual ~BKPayaTransferConfirmationScreen() = default;
    virtual void setConfirmation(BKPayaTransferConfirmation values) = 0;
};
