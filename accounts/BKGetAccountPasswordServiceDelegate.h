#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKGetAccountPasswordService;

// Told by "gap" what came of it. Every reply that reaches the command ends in exactly one of the two
// messages, with "[0]" in the text already replaced.
class BKGetAccountPasswordServiceDelegate : public virtual BKServiceDelegate {
public:
    // Any reply but a success: a server message, an HTTP failure text, "ERR_BAD_FORMAT".
    virtual void getAccountPasswordServiceSeccessWithString(BKGetAccountPasswordService&,
                                                            const std::string& text) {
        serviceHeard("getAccountPasswordServiceSeccessWithString", {text});
    }
    // A reply whose action code is "0" (the password was issued): the screen offers to go on to the
    // change of the account password. A delegate that leaves it out gets the plain message instead (an
    // observer of every message hears this one and then the plain one).
    virtual void getAccountPasswordServiceAndShowAlertSeccessWithString(BKGetAccountPasswordService& service,
                                                                        const std::string& text) {
        serviceHeard("getAccountPasswordServiceAndShowAlertSeccessWithString", {text});
        getAccountPasswordServiceSeccessWithString(service, text);
    }
};
