#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChangeAccountPasswordService;

// Told by "pin" what the server answered.
class BKChangeAccountPasswordServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply ends here with the text to show: an accepted change, a refusal and an HTTP failure
    // alike (the empty text for a data reply).
    virtual void changeAccountPasswordServiceSeccessWithString(BKChangeAccountPasswordService&,
                                                               const std::string& text) {
        serviceHeard("changeAccountPasswordServiceSeccessWithString", {text});
    }
};
