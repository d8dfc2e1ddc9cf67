#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKBillPaidService;

// Told by "pgs" what came of asking for the bills paid between two days.
class BKBillPaidServiceDelegate : public virtual BKServiceDelegate {
public:
    // The list of paid bills ("" when there is none), the server's message, or "ERR_BAD_FORMAT".
    virtual void billPaidServiceSeccessWithString(BKBillPaidService&, const std::string& text) {
        serviceHeard("billPaidServiceSeccessWithString", {text});
    }
};
