#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardBalanceService;

// Told by "blc" what came of it: every reply ends in this one message.
class BKCardBalanceServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the balance text, or a server text; "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text.
    virtual void cardBalanceServiceSeccessWithString(BKCardBalanceService&, const std::string& text) {
        serviceHeard("cardBalanceServiceSeccessWithString", {text});
    }
};
