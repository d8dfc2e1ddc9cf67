#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChargeBoughtInDateService;

// Told by "scd" what came of asking for the charge codes bought on one day.
class BKChargeBoughtInDateServiceDelegate : public virtual BKServiceDelegate {
public:
    // The codes, each followed by a blank line (empty when there are none), the server's message or
    // "ERR_BAD_FORMAT".
    virtual void chargeBoughtInDateServiceSeccessWithString(BKChargeBoughtInDateService&,
                                                            const std::string& text) {
        serviceHeard("chargeBoughtInDateServiceSeccessWithString", {text});
    }
};
