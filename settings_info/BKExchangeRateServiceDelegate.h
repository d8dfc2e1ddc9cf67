#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKExchangeRateService;

// Told by "cur" what came of asking for a currency's rates.
class BKExchangeRateServiceDelegate : public virtual BKServiceDelegate {
public:
    // The rates laid into "cur.a", the server's text (a refusal, for example) or "ERR_BAD_FORMAT".
    virtual void exchangeRateServiceSeccessWithString(BKExchangeRateService&, const std::string& text) {
        serviceHeard("exchangeRateServiceSeccessWithString", {text});
    }
};
