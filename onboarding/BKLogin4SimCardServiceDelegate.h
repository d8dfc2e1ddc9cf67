#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKLogin4SimCardService;

// Told by the SIM-card login how the server answered. HTTP failures arrive through
// serviceFailedWithError (domain "BKServiceResponseErrorDomain", code 400, localised text).
class BKLogin4SimCardServiceDelegate : public virtual BKServiceDelegate {
public:
    // The login is accepted.
    virtual void loginSimCardSuccess(BKLogin4SimCardService&) { serviceHeard("loginSimCardSuccess", {}); }
    // The server wants the application passcode with this login ("NOTACTIVATED").
    virtual void loginSimCardNeedPasscode(BKLogin4SimCardService&) {
        serviceHeard("loginSimCardNeedPasscode", {});
    }
    // The login is refused; `text` is the localised text to show.
    virtual void loginSimCardPasscodeFailedFailedWithString(BKLogin4SimCardService&,
                                                            const std::string& text) {
        serviceHeard("loginSimCardPasscodeFailedFailedWithString", {text});
    }
    // The first login after installation succeeded and the new user code is stored; `mobile` is the
    // registered mobile number.
    virtual void loginSimCardAfterInstallationRegisterMobile(BKLogin4SimCardService&,
                                                             const std::string& mobile) {
        serviceHeard("loginSimCardAfterInstallationRegisterMobile", {mobile});
    }
};
