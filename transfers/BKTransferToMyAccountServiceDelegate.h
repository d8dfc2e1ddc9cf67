#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferToMyAccountService;

// Told by "tn0" what came of a transfer to an own account. A booked transfer and a refusal end in the
// same message: only the text tells them apart.
class BKTransferToMyAccountServiceDelegate : public virtual BKServiceDelegate {
public:
    // The receipt text of a booked transfer, or the server's text (a refusal, "ERR_BAD_FORMAT" for a
    // receipt that does not fit, an HTTP failure text).
    virtual void transferToMyAccountServiceSeccessWithString(BKTransferToMyAccountService&,
                                                             const std::string& text) {
        serviceHeard("transferToMyAccountServiceSeccessWithString", {text});
    }
};
