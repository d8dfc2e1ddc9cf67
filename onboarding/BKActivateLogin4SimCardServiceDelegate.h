#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKActivateLogin4SimCardService;

// Told by the SIM-card login activation how the server answered.
class BKActivateLogin4SimCardServiceDelegate : public virtual BKServiceDelegate {
public:
    // The activation is accepted.
    virtual void loginServiceSeccess(BKActivateLogin4SimCardService&) {
        serviceHeard("loginServiceSeccess", {});
    }
    // The activation is refused; `text` is the localised text to show.
    virtual void loginServiceSeccessFailedWithString(BKActivateLogin4SimCardService&,
                                                     const std::string& text) {
        serviceHeard("loginServiceSeccessFailedWithString", {text});
    }
};
