#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKRegisterService;

// Told by the registration command how its step ended. Refusals and HTTP failures arrive through
// serviceFailedWithError (domain "BKServiceResponseErrorDomain", code 11 or 400), firewall pages and
// unusable user codes through serviceWafFailedAndGoMobilePage.
class BKRegisterServiceDelegate : public virtual BKServiceDelegate {
public:
    // The step succeeded; `mobile` is the registered mobile number of the settings. After "save" the new
    // user code is already stored.
    virtual void registerServiceRegisterMobile(BKRegisterService&, const std::string& mobile) {
        serviceHeard("registerServiceRegisterMobile", {mobile});
    }
    // The server reports the registration or the passcode locked for good; nothing was stored.
    virtual void registerServiceFailedPermanent(BKRegisterService&) {
        serviceHeard("registerServiceFailedPermanent", {});
    }
};
