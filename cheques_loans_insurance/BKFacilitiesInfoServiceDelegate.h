#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKFacilitiesInfoService;

// Hears how a loan information request ended.
class BKFacilitiesInfoServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply: the loan's text, the bank's refusal, or "ERR_BAD_FORMAT" when the record could not be
    // read.
    virtual void facilitiesInfoServiceSeccessWithString(BKFacilitiesInfoService&, const std::string& text) {
        serviceHeard("facilitiesInfoServiceSeccessWithString", {text});
    }
};
