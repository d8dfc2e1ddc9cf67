#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKGetAccountPasswordService;

// Told by "gap" what came of it. Every reply that reaches the command ends in exactly one of the two
// messages, with "[0]" in the text already replaced.
class BKGetAccountPasswordServiceDelegate : public virtual BKServiceDelegate {
public:
    // Any reply but a success: a server message, an HTTP failure text, "ERR_BAD_FORMAT".
    virtual void getAccountPasswordServiceSeccessWithString(BKGetAccountPasswordService& /*service*/,
                                                            const std::string& /*text*/) {}
    // A reply whose action code is "0" (the password was issued): the screen offers to go on to the
    // change of the account password. A delegate that leaves it out gets the plain message instead.
    virtual void getAccountPasswordServiceAndShowAlertSeccessWithString(BKGetAccountPasswordService& service,
                                                                        const std::string& text) {
        getAccountPasswordServiceSeccessWithString(service, text);
    }
};
