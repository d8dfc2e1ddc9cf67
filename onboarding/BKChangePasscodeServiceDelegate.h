#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChangePasscodeService;

// Told by "cpw" what the server answered.
class BKChangePasscodeServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply but the lock: an accepted change, a refusal or an HTTP failure alike; `text` is the
    // text to show.
    virtual void changePasscodeServiceSeccessWithString(BKChangePasscodeService&, const std::string& text) {
        serviceHeard("changePasscodeServiceSeccessWithString", {text});
    }
    // The reply's message key is "password.locked"; the passcode reset is the way on.
    virtual void changePasscodeServiceFailedPermanent(BKChangePasscodeService&) {
        serviceHeard("changePasscodeServiceFailedPermanent", {});
    }
};
