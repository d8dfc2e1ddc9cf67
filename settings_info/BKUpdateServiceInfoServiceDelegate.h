#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKUpdateServiceInfoService;

// Told by the service-information command the text of its reply.
class BKUpdateServiceInfoServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply ends here with the text to show, a server message or an error text alike.
    virtual void updateServiceInfoServiceSeccessWithString(BKUpdateServiceInfoService&,
                                                           const std::string& text) {
        serviceHeard("updateServiceInfoServiceSeccessWithString", {text});
    }
};
