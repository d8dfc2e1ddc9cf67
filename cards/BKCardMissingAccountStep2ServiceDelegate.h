#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardMissingAccountStep2Service;

// Told by "bc2" what came of it: every reply ends in this one message.
class BKCardMissingAccountStep2ServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the server's text (empty for a data reply), an HTTP failure text.
    virtual void cardMissingAccountStep2ServiceWithString(BKCardMissingAccountStep2Service&,
                                                          const std::string& text) {
        serviceHeard("cardMissingAccountStep2ServiceWithString", {text});
    }
};
