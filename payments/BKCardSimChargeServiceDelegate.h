#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardSimChargeService;

// Told by "scc" what came of buying a charge code by card: exactly one of the two messages per reply.
class BKCardSimChargeServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text to show in an alert: the server's message (a refusal, a wrong password, too little money)
    // or "ERR_BAD_FORMAT".
    virtual void cardSimChargeServiceSeccessWithString(BKCardSimChargeService&, const std::string& text) {
        serviceHeard("cardSimChargeServiceSeccessWithString", {text});
    }
    // The charge code bought, worded; the screen offers it as an SMS.
    virtual void cardSimChargeServiceSeccessNSendSMSWithString(BKCardSimChargeService&,
                                                               const std::string& text) {
        serviceHeard("cardSimChargeServiceSeccessNSendSMSWithString", {text});
    }
};
