#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKAccountSimChargeService;

// Told by "sca" what came of buying a charge code from an account: exactly one of the two messages per
// reply.
class BKAccountSimChargeServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text to show in an alert: the server's message or "ERR_BAD_FORMAT".
    virtual void accountSimChargeServiceSeccessWithString(BKAccountSimChargeService&,
                                                          const std::string& text) {
        serviceHeard("accountSimChargeServiceSeccessWithString", {text});
    }
    // The charge code bought, worded; the screen offers it as an SMS.
    virtual void accountSimChargeServiceSeccessNSendSMSWithString(BKAccountSimChargeService&,
                                                                  const std::string& text) {
        serviceHeard("accountSimChargeServiceSeccessNSendSMSWithString", {text});
    }
};
