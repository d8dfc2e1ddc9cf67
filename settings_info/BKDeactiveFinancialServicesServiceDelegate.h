#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKDeactiveFinancialServicesService;

// Told by "dfs" what the bank answered to deactivating the customer's financial services.
class BKDeactiveFinancialServicesServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server's text, acceptance and refusal alike; for a data reply the text of its reply key.
    virtual void deactiveFinancialServicesServiceSuccessWithString(BKDeactiveFinancialServicesService&,
                                                                   const std::string& text) {
        serviceHeard("deactiveFinancialServicesServiceSuccessWithString", {text});
    }
};
