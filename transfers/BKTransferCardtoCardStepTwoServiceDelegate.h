#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferCardtoCardStepTwoService;

// Told by "ct4" what came of the transfer. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKTransferCardtoCardStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a receipt that does not fit,
    // or an HTTP failure text): the text to show.
    virtual void transferCardToCardStepTwoServiceSuccessWithString(BKTransferCardtoCardStepTwoService&,
                                                                   const std::string& text) {
        serviceHeard("transferCardToCardStepTwoServiceSuccessWithString", {text});
    }
    // The transfer was made: the source and destination cards the command sent, the owner's name ("-"
    // when none was given), the grouped amount, the time as the server wrote it, the trace number and the
    // text for an SMS about it.
    virtual void
    transferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferCardtoCardStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("transferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAnd"
                     "AmountInTimeWithTraceNoAndSMSContent",
                     {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
