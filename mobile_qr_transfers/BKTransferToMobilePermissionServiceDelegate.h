#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferToMobilePermissionService;

// Told by "tmp" what came of it.
class BKTransferToMobilePermissionServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the server's text, "" for a
    // data reply, or an HTTP failure text.
    virtual void transferToMobilePermissionServiceSuccessWithString(BKTransferToMobilePermissionService&,
                                                                    const std::string& text) {
        serviceHeard("transferToMobilePermissionServiceSuccessWithString", {text});
    }
};
