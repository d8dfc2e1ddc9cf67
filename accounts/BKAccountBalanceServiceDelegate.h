#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKAccountBalanceService;

// Told by "bal" what came of it.
class BKAccountBalanceServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the balance sentence, a
    // server message, "ERR_BAD_FORMAT" for a balance reply that does not fit, or an HTTP failure text.
    virtual void accountBalanceServiceSeccessWithString(BKAccountBalanceService&, const std::string& text) {
        serviceHeard("accountBalanceServiceSeccessWithString", {text});
    }
};
