#pragma once

#include "core/BKServiceDelegate.h"

#include <string>
#include <vector>

class BKGetTransferLimitService;

// Told by "gtl" what came of the request. Every reply that reaches the command ends in exactly one of the
// two messages.
class BKGetTransferLimitServiceDelegate : public virtual BKServiceDelegate {
public:
    // The limits, one record per account in the reply's order (see BKGetTransferLimitService); an empty
    // list for a data reply without fields.
    virtual void getTransferLimitServiceSuccessInList(BKGetTransferLimitService&,
                                                      const std::vector<std::vector<std::string>>& list) {
        std::vector<std::string> records;
        for (const auto& record : list) {
            records.push_back(BKHeard(record));
        }
        serviceHeard("getTransferLimitServiceSuccessInList", {BKHeard(records)});
    }
    // A text reply (a refusal or any other server message, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void getTransferLimitServiceSuccessWithString(BKGetTransferLimitService&,
                                                          const std::string& text) {
        serviceHeard("getTransferLimitServiceSuccessWithString", {text});
    }
};
