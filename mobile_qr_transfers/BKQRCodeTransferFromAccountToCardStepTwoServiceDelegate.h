#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferFromAccountToCardStepTwoService;

// Told by "cq2" what came of the execution of a transfer from an account to a card. Both messages are
// optional: the defaults only record that they were heard.
class BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void QRCodeTransferFromAccountToCardStepTwoServiceSeccessWithString(
        BKQRCodeTransferFromAccountToCardStepTwoService&, const std::string& text) {
        serviceHeard("QRCodeTransferFromAccountToCardStepTwoServiceSeccessWithString", {text});
    }
    // The transfer was booked: the account, the 16-digit card, the owner's name the command was given, the
    // amount grouped, the date "Y/M/D", the trace and the text for an SMS.
    virtual void
    QRCodeTransferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKQRCodeTransferFromAccountToCardStepTwoService&, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("QRCodeTransferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithO"
                     "wnerNameAndAmountInTimeWithTraceNoAndSMSContent",
                     {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
