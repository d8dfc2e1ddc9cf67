#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardMissingService;

// Told by "lca" what came of it: every reply ends in this one message.
class BKCardMissingServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the server's text (empty for a data reply); "ERR_BAD_FORMAT" for a data reply that
    // does not fit, an HTTP failure text.
    virtual void cardMissingServiceSeccessWithString(BKCardMissingService&, const std::string& text) {
        serviceHeard("cardMissingServiceSeccessWithString", {text});
    }
};
