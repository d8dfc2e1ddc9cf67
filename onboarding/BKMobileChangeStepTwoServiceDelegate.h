#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKMobileChangeStepTwoService;

// Told by "cm2" what the server answered.
class BKMobileChangeStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply ends here with the text to show. An accepted change has already set the new number and
    // user code: the text is the bank's once the file holds the number, otherwise the words of why it does
    // not (BKNewNumberKeeping::numberNotKept() then names the number). A refusal changed nothing. An
    // acceptance and a refusal differ only in what the settings hold.
    virtual void mobileChangeStepTwoServiceSuccessWithString(BKMobileChangeStepTwoService&,
                                                             const std::string& text) {
        serviceHeard("mobileChangeStepTwoServiceSuccessWithString", {text});
    }
};
