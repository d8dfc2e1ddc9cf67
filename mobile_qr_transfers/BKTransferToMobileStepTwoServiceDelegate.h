#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferToMobileStepTwoService;

// Told by "tm2" what came of the transfer. Every reply that reaches the command ends in exactly one of
// the first two messages.
class BKTransferToMobileStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a result that does not fit,
    // or an HTTP failure text): the text to show.
    virtual void transferToMobileStepTwoServiceSeccessWithString(BKTransferToMobileStepTwoService&,
                                                                 const std::string& text) {
        serviceHeard("transferToMobileStepTwoServiceSeccessWithString", {text});
    }
    // The transfer was booked: the source and destination account numbers (13 digits each), the owner's
    // name the command was given, the grouped amount, the date "Y/M/D", the trace number and the result
    // text, which is also the body for an SMS.
    virtual void
    transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferToMobileStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard(
            "transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmount"
            "InTimeWithTraceNoAndSMSContent",
            {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
    // An offer to send a text by SMS. The command never sends it; the screen answers it all the same.
    virtual void transferToMobileStepTwoServiceSeccessNSendSMSWithStringAndSMSContent(
        BKTransferToMobileStepTwoService&, const std::string& text, const std::string& smsContent) {
        serviceHeard("transferToMobileStepTwoServiceSeccessNSendSMSWithStringAndSMSContent",
                     {text, smsContent});
    }
};
