#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKGetLastResponseService;

// Told by "buz" what the server's last reply to this customer says.
class BKGetLastResponseServiceDelegate : public virtual BKServiceDelegate {
public:
    // The last reply read again by the command that produced it, or "ERR_BAD_FORMAT" when no command of
    // the table can read it.
    virtual void getLastResponseServiceSeccessWithString(BKGetLastResponseService&, const std::string& text) {
        serviceHeard("getLastResponseServiceSeccessWithString", {text});
    }
};
