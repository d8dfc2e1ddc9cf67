#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKGetCustomerIDService;

// Told by "aci" what came of it.
class BKGetCustomerIDServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the customer-number
    // sentence, a server message, "ERR_BAD_FORMAT" for a data reply without the number, or an HTTP
    // failure text.
    virtual void getCustomerIDServiceSuccessWithString(BKGetCustomerIDService&, const std::string& text) {
        serviceHeard("getCustomerIDServiceSuccessWithString", {text});
    }
};
