#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKFacilitiesBankPaymentStepTwoService;

// Hears how a loan payment ended.
class BKFacilitiesBankPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply: the confirmation, the bank's refusal, or "ERR_BAD_FORMAT".
    virtual void facilitiesBankPaymentStepTwoServiceSuccessWithString(BKFacilitiesBankPaymentStepTwoService&,
                                                                      const std::string& text) {
        serviceHeard("facilitiesBankPaymentStepTwoServiceSuccessWithString", {text});
    }
};
