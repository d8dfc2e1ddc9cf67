#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCheckVersionService;

// Told by the version check what the server said about the client's version.
class BKCheckVersionServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply ends here with the text to show: the server's version text, a server message or an
    // error text alike. Offering the update is the sender's to do.
    virtual void checkVersionServiceSeccessWithString(BKCheckVersionService&, const std::string& text) {
        serviceHeard("checkVersionServiceSeccessWithString", {text});
    }
};
