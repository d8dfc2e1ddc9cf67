#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKEraseAllServerDataService;

// Told by "rmd" what came of asking the bank to erase the customer's mobile-banking data.
class BKEraseAllServerDataServiceDelegate : public virtual BKServiceDelegate {
public:
    // The confirmation laid into "rmd.a" (the device's accounts are gone), the server's text (a refusal:
    // nothing changed), "ERR_BAD_FORMAT" (nothing changed) or "rmd.notsaved" (the bank erased its data
    // but the device still holds its accounts).
    virtual void eraseAllServerDataServiceSuccessWithString(BKEraseAllServerDataService&,
                                                            const std::string& text) {
        serviceHeard("eraseAllServerDataServiceSuccessWithString", {text});
    }
};
