#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>

class BKDigitalSignatureFundTransferStep1Service;

// Told by the digital-signature inquiry ("ps1", or "tn6" when made with type 1) what came of it. Every
// reply that reaches the command ends in exactly one of the two messages.
class BKDigitalSignatureFundTransferStep1ServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, kept as worded, "[0]" and all; "ERR_BAD_FORMAT"
    // for a data reply that does not fit; an HTTP failure text).
    virtual void
    digitalSignatureFundTransferStep1SuccessWithString(BKDigitalSignatureFundTransferStep1Service&,
                                                       const std::string& text) {
        serviceHeard("digitalSignatureFundTransferStep1SuccessWithString", {text});
    }
    // The inquiry as the server will book it: the source's type letter and code digit, the 13-digit
    // destination, the grouped amount, the destination's owner and the confirmation flag as it came.
    virtual void
    digitalSignatureFundTransferStep1SuccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKDigitalSignatureFundTransferStep1Service&, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const BKAmount& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin) {
        serviceHeard(
            "digitalSignatureFundTransferStep1SuccessWithAccountCodeAndAccountCodeNoAndAccountNoAnd"
            "AmountAndDestinationAccountOwnerAndTokenOrPin",
            {accountCode, accountCodeNo, accountNo, amount.grouped(), destinationAccountOwner, tokenOrPin});
    }
};
