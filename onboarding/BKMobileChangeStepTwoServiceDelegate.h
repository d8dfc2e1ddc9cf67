#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKMobileChangeStepTwoService;

// Told by "cm2" what the server answered.
class BKMobileChangeStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply ends here with the text to show. An accepted change has already stored the new number
    // and user code; a refusal changed nothing. The two differ only in what the settings hold.
    virtual void mobileChangeStepTwoServiceSuccessWithString(BKMobileChangeStepTwoService&,
                                                             const std::string& text) {
        serviceHeard("mobileChangeStepTwoServiceSuccessWithString", {text});
    }
};
