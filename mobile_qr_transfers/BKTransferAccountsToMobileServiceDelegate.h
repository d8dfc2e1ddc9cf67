#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferAccountsToMobileService;

// Told by "rep", sent from the registration of accounts for transfers to a mobile number, what came of it.
class BKTransferAccountsToMobileServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the registration's text, a
    // server message, "ERR_BAD_FORMAT" for an account list that does not fit, "ERR_NOT_SAVED" when the
    // list could not be stored (the previous rows stay), or an HTTP failure text. After a fresh data
    // reply the `Account` rows are already rebuilt.
    virtual void transferAccountsToMobileServiceSuccessWithString(BKTransferAccountsToMobileService&,
                                                                  const std::string& text) {
        serviceHeard("transferAccountsToMobileServiceSuccessWithString", {text});
    }
};
