#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTotalAccountsBalanceService;

// Told by "ctb" what came of it.
class BKTotalAccountsBalanceServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the total-balance sentence,
    // a server message, "ERR_BAD_FORMAT" for a reply that does not fit, or an HTTP failure text.
    virtual void totalAccountsBalanceServiceSuccessWithString(BKTotalAccountsBalanceService&,
                                                              const std::string& text) {
        serviceHeard("totalAccountsBalanceServiceSuccessWithString", {text});
    }
};
