#pragma once

#include "core/BKServiceDelegate.h"

#include <string>
#include <vector>

class BKCardMissingAccountStep1Service;

// Told by "bc1" what came of it: the account's cards when the reply lists them, then always a text.
class BKCardMissingAccountStep1ServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the reply key's text, a server text or an HTTP failure text.
    virtual void cardMissingAccountStep1ServiceWithString(BKCardMissingAccountStep1Service&,
                                                          const std::string& text) {
        serviceHeard("cardMissingAccountStep1ServiceWithString", {text});
    }
    // The card numbers of the account, in the reply's order; sent before the text.
    virtual void cardMissingAccountStep1ServiceWithCards(BKCardMissingAccountStep1Service&,
                                                         const std::vector<std::string>& cards) {
        std::string joined;
        for (const auto& card : cards) {
            joined += (joined.empty() ? "" : ",") + card;
        }
        serviceHeard("cardMissingAccountStep1ServiceWithCards", {joined});
    }
};
