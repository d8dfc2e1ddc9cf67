#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferAccountService;

// Told by "rep" what came of it.
class BKTransferAccountServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the success text, a server
    // message, "ERR_BAD_FORMAT" for an account list that does not fit, or an HTTP failure text. After a
    // fresh data reply the `Account` rows are already rebuilt.
    virtual void transferAccountServiceSeccessWithString(BKTransferAccountService&, const std::string& text) {
        serviceHeard("transferAccountServiceSeccessWithString", {text});
    }
};
