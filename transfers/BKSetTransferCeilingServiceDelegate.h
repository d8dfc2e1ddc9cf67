#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSetTransferCeilingService;

// Told by "mtn" what the server answered.
class BKSetTransferCeilingServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server's text, whether it reports the new ceiling or a refusal; empty for a reply without a
    // text.
    virtual void setTransferCeilingServiceSeccessWithString(BKSetTransferCeilingService&,
                                                            const std::string& text) {
        serviceHeard("setTransferCeilingServiceSeccessWithString", {text});
    }
};
