#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKLogin4TouchIDService;

// Told by the login of the Touch ID enrolment how the server answered.
class BKLogin4TouchIDServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server accepted the passcode; the enrolment may now store it.
    virtual void loginPasscodeSuccess(BKLogin4TouchIDService&) { serviceHeard("loginPasscodeSuccess", {}); }
    // The bank refused, or a server failed in its place (the command's refusedByTheBank() tells them
    // apart); `text` is the localised text to show.
    virtual void loginPasscodeFailedFailedWithString(BKLogin4TouchIDService&, const std::string& text) {
        serviceHeard("loginPasscodeFailedFailedWithString", {text});
    }
    // The server reports the passcode locked.
    virtual void login4TouchIDServiceFailedPermanent(BKLogin4TouchIDService&) {
        serviceHeard("login4TouchIDServiceFailedPermanent", {});
    }
};
