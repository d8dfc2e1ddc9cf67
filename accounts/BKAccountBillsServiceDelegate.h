#pragma once

#include "core/BKServiceDelegate.h"

#include <string>
#include <vector>

class BKAccountBillsService;

// Told by "trn" what came of it. A reply reaches exactly one of the two messages, or none (below).
class BKAccountBillsServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a server message, "ERR_BAD_FORMAT" for a statement that does not fit, an HTTP
    // failure text) with the text to show. A decoded statement never comes here.
    virtual void accountBillsServiceSeccessWithString(BKAccountBillsService&, const std::string& text) {
        serviceHeard("accountBillsServiceSeccessWithString", {text});
    }
    // A decoded statement when the command's `receipt` is set: three parallel lists, one entry per
    // movement in the server's order (the amount worded in the account's currency, the date "MM/DD "
    // with its trailing blank, the description), and the header with the account and its balance. The
    // lists may be empty (a statement without movements). A delegate that leaves this message out is
    // told nothing about a decoded statement.
    virtual void accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
        BKAccountBillsService&, const std::vector<std::string>& amounts,
        const std::vector<std::string>& times, const std::vector<std::string>& descreptions,
        const std::string& titleDescreption) {
        serviceHeard(
            "accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption",
            {BKHeard(amounts), BKHeard(times), BKHeard(descreptions), titleDescreption});
    }
};
