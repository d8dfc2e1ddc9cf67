#pragma once

#include "core/BKServiceDelegate.h"

class BKLogoutService;

// Told by the logout command that the server has answered.
class BKLogoutServiceDelegate : public virtual BKServiceDelegate {
public:
    // Any reply, whatever its body or status, ends here; what logging out changes on the device is
    // the sender's to do.
    virtual void logoutServiceSeccess(BKLogoutService&) { serviceHeard("logoutServiceSeccess", {}); }
};
