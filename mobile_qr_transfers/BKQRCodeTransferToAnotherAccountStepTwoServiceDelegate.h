#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferToAnotherAccountStepTwoService;

// Told by "tq2" what came of the execution of a transfer to another account of the bank. Both messages are
// optional: the defaults only record that they were heard.
class BKQRCodeTransferToAnotherAccountStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void QRCodeTransferToAnotherAccountStepTwoServiceSeccessWithString(
        BKQRCodeTransferToAnotherAccountStepTwoService&, const std::string& text) {
        serviceHeard("QRCodeTransferToAnotherAccountStepTwoServiceSeccessWithString", {text});
    }
    // The transfer was booked: the two account numbers, the owner's name the command was given, the amount
    // grouped, the date "Y/M/D", the trace and the text for an SMS.
    virtual void
    QRCodeTransferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKQRCodeTransferToAnotherAccountStepTwoService&, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("QRCodeTransferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOw"
                     "nerNameAndAmountInTimeWithTraceNoAndSMSContent",
                     {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
