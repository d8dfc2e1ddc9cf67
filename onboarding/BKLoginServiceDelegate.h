#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKLoginService;

// Told by the passcode login how the server answered.
class BKLoginServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server accepted the passcode.
    virtual void loginServiceSeccess(BKLoginService&) { serviceHeard("loginServiceSeccess", {}); }
    // The bank refused, or a server failed in its place; `text` is the localised text to show. The
    // command's refusedByTheBank() tells the two apart, and its touchId() whether the passcode came
    // from the Touch ID item.
    virtual void loginServiceSeccessFailedWithString(BKLoginService&, const std::string& text) {
        serviceHeard("loginServiceSeccessFailedWithString", {text});
    }
    // The server reports the passcode locked; the passcode reset is the way on.
    virtual void loginServiceFailedPermanent(BKLoginService&) {
        serviceHeard("loginServiceFailedPermanent", {});
    }
};
