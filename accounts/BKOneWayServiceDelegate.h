#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKOneWayService;

// Told by "srv" what came of it.
class BKOneWayServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the worded data reply, a
    // server message or an error text alike.
    virtual void oneWayServiceSeccessWithString(BKOneWayService&, const std::string& text) {
        serviceHeard("oneWayServiceSeccessWithString", {text});
    }
};
