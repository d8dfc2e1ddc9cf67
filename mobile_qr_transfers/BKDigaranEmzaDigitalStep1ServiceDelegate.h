#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>

class BKDigaranEmzaDigitalStep1Service;

// Told by the multi-signatory inquiry ("pl1") what came of it: the messages of the digital-signature
// inquiry under their own names.
class BKDigaranEmzaDigitalStep1ServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply, kept as worded ("[0]" and all).
    virtual void digaranEmzaDigitalStep1ServiceSeccessWithString(BKDigaranEmzaDigitalStep1Service&,
                                                                 const std::string& text) {
        serviceHeard("digaranEmzaDigitalStep1ServiceSeccessWithString", {text});
    }
    // The source's type letter and code digit, the 13-digit destination, the grouped amount, the
    // destination's owner and the confirmation flag as it came.
    virtual void
    digaranEmzaDigitalStep1ServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKDigaranEmzaDigitalStep1Service&, const std::string& accountCode, const std::string& accountCodeNo,
        const std::string& accountNo, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin) {
        serviceHeard(
            "digaranEmzaDigitalStep1ServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmount"
            "AndDestinationAccountOwnerAndTokenOrPin",
            {accountCode, accountCodeNo, accountNo, amount.grouped(), destinationAccountOwner, tokenOrPin});
    }
};
