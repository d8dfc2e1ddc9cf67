#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardChargeTopupService;

// Told by "tcc" what came of a top-up.
class BKCardChargeTopupServiceDelegate : public virtual BKServiceDelegate {
public:
    // The top-up's text, the server's message or "ERR_BAD_FORMAT": the screen shows each in the same alert.
    virtual void cardChargeTopupServiceSeccessWithString(BKCardChargeTopupService&, const std::string& text) {
        serviceHeard("cardChargeTopupServiceSeccessWithString", {text});
    }
};
