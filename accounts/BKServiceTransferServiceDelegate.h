#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKServiceTransferService;

// Told by "srp" what came of it.
class BKServiceTransferServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the worded data reply, a
    // server message or an error text alike.
    virtual void serviceTransferServiceSeccessWithString(BKServiceTransferService&, const std::string& text) {
        serviceHeard("serviceTransferServiceSeccessWithString", {text});
    }
};
