#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardRelationAccountService;

// Told by "cal" what came of it: every reply ends in this one message.
class BKCardRelationAccountServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the masked card and its accounts, or a server text; "ERR_BAD_FORMAT" for a data reply
    // that does not fit, an HTTP failure text.
    virtual void cardRelationAccountServiceSeccessWithString(BKCardRelationAccountService&,
                                                             const std::string& text) {
        serviceHeard("cardRelationAccountServiceSeccessWithString", {text});
    }
};
