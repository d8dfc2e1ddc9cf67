#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKMobileChangeStepOneService;

// Told by "cm1" whether the server sent a code to the new number.
class BKMobileChangeStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // The reply's action code is "0": the code is on its way; `text` is the server's text.
    virtual void mobileChangeStepOneServiceSuccessWithString(BKMobileChangeStepOneService&,
                                                             const std::string& text) {
        serviceHeard("mobileChangeStepOneServiceSuccessWithString", {text});
    }
    // Any other reply, HTTP failures included; `text` is the text to show.
    virtual void mobileChangeStepOneServiceWithString(BKMobileChangeStepOneService&,
                                                      const std::string& text) {
        serviceHeard("mobileChangeStepOneServiceWithString", {text});
    }
};
