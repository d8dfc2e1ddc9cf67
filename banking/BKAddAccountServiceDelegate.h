#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKAddAccountService;

// Told by "new" what came of it.
class BKAddAccountServiceDelegate : public virtual BKServiceDelegate {
public:
    // Every reply that reaches the command ends here with the text to show: a success text, a server
    // message or an error text alike. After a data reply the `Account` rows are already rebuilt.
    virtual void addAccountServiceSeccessWithString(BKAddAccountService&, const std::string& text) {
        serviceHeard("addAccountServiceSeccessWithString", {text});
    }
};
