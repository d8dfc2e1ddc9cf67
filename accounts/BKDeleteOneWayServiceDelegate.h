#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKDeleteOneWayService;

// Told by "dis" what came of it.
class BKDeleteOneWayServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: the worded data reply, a
    // server message or an error text alike.
    virtual void deleteOneWayServiceSeccessWithString(BKDeleteOneWayService&, const std::string& text) {
        serviceHeard("deleteOneWayServiceSeccessWithString", {text});
    }
};
