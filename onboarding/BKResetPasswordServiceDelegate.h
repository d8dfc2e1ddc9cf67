#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKResetPasswordService;

// Told by "reset+" whether the server started the passcode reset.
class BKResetPasswordServiceDelegate : public virtual BKServiceDelegate {
public:
    // Status 200: the reset is started; `text` is the reply body as it came (the screens do not use it).
    virtual void resetPasswordServiceWithString(BKResetPasswordService&, const std::string& text) {
        serviceHeard("resetPasswordServiceWithString", {text});
    }
    // Any other status; `text` is the base's parsed message.
    virtual void resetPasswordServiceFailedWithError(BKResetPasswordService&, const std::string& text) {
        serviceHeard("resetPasswordServiceFailedWithError", {text});
    }
};
