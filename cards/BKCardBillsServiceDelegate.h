#pragma once

#include "core/BKServiceDelegate.h"

#include <string>
#include <vector>

class BKCardBillsService;

// Told by "cts" what came of it. A reply reaches exactly one of the two messages, or none (below).
class BKCardBillsServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a server message, "ERR_BAD_FORMAT" for a statement that does not fit, an HTTP
    // failure text). A decoded statement never comes here.
    virtual void cardBillsServiceSeccessWithString(BKCardBillsService&, const std::string& text) {
        serviceHeard("cardBillsServiceSeccessWithString", {text});
    }
    // A decoded statement when the command's `receipt` is set: the amounts, the dates ("DD/DD " with its
    // trailing blank) and the descriptions, one entry per record in the server's order (possibly none),
    // and the header with the masked card. With `receipt` clear nobody is told of a decoded statement.
    virtual void cardBillsReceiptServiceSuccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
        BKCardBillsService&, const std::vector<std::string>& amounts, const std::vector<std::string>& times,
        const std::vector<std::string>& descreptions, const std::string& titleDescreption) {
        serviceHeard("cardBillsReceiptServiceSuccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption",
                     {BKHeard(amounts), BKHeard(times), BKHeard(descreptions), titleDescreption});
    }
};
