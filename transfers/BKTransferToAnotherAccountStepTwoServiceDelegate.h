#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferToAnotherAccountStepTwoService;

// Told by "tn2" what came of the transfer. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKTransferToAnotherAccountStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a receipt that does not fit,
    // or an HTTP failure text): the text to show.
    virtual void
    transferToAnotherAccountStepTwoServiceSeccessWithString(BKTransferToAnotherAccountStepTwoService&,
                                                            const std::string& text) {
        serviceHeard("transferToAnotherAccountStepTwoServiceSeccessWithString", {text});
    }
    // The transfer was booked: the source and destination account numbers, the owner's name the command
    // was given, the amount worded in the source's currency, the date "Y/M/D", the trace number and the
    // text for an SMS about it.
    virtual void
    transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferToAnotherAccountStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard(
            "transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerName"
            "AndAmountInTimeWithTraceNoAndSMSContent",
            {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
