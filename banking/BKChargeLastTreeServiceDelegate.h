#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChargeLastTreeService;

// Told by "sci" what came of asking for the last charge codes bought.
class BKChargeLastTreeServiceDelegate : public virtual BKServiceDelegate {
public:
    // The codes, each followed by a blank line (empty when there are none), the server's message or
    // "ERR_BAD_FORMAT".
    virtual void chargeLastTreeServiceSeccessWithString(BKChargeLastTreeService&, const std::string& text) {
        serviceHeard("chargeLastTreeServiceSeccessWithString", {text});
    }
};
