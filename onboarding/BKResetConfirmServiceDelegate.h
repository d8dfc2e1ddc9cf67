#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKResetConfirmService;

// Told by "rstfin" how the passcode reset ended.
class BKResetConfirmServiceDelegate : public virtual BKServiceDelegate {
public:
    // The reset is done and the new user code stored; `passcode` is the new passcode that was sent. The
    // screen then clears the saved entries, the inbox and the Touch ID item.
    virtual void resetConfirmServiceWithPassCode(BKResetConfirmService&, const std::string& passcode) {
        serviceHeard("resetConfirmServiceWithPassCode", {passcode});
    }
    // The reset failed and nothing changed; `text` is the text to show.
    virtual void resetConfirmServiceFailedWithError(BKResetConfirmService&, const std::string& text) {
        serviceHeard("resetConfirmServiceFailedWithError", {text});
    }
};
