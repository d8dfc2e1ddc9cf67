#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferFromAccountToCardStepTwoService;

// Told by "ct2" what came of the transfer. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKTransferFromAccountToCardStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a receipt that does not fit,
    // or an HTTP failure text): the text to show.
    virtual void
    transferFromAccountToCardStepTwoServiceSeccessWithString(BKTransferFromAccountToCardStepTwoService&,
                                                             const std::string& text) {
        serviceHeard("transferFromAccountToCardStepTwoServiceSeccessWithString", {text});
    }
    // The transfer was booked: the source account number, the card number, the owner's name the command
    // was given, the grouped amount, the date "Y/M/D", the trace number and the text for an SMS about it.
    virtual void
    transferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferFromAccountToCardStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard(
            "transferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerName"
            "AndAmountInTimeWithTraceNoAndSMSContent",
            {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
