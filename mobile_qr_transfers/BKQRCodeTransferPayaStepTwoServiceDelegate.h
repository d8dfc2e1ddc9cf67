#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferPayaStepTwoService;

// Told by "tq5" what came of the execution of a transfer from an account to an IBAN of another bank. Both
// messages are optional: the defaults only record that they were heard.
class BKQRCodeTransferPayaStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void QRCodeTransferBetweenBankServiceSeccessWithString(BKQRCodeTransferPayaStepTwoService&,
                                                                   const std::string& text) {
        serviceHeard("QRCodeTransferBetweenBankServiceSeccessWithString", {text});
    }
    // The transfer was ordered: the source's `accountcode` the command sent, the IBAN, the owner's name it
    // was given, the amount grouped, no time (empty: the reply carries none), the trace and the text for an
    // SMS.
    virtual void
    QRCodeTransferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKQRCodeTransferPayaStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("QRCodeTransferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAm"
                     "ountInTimeWithTraceNoAndSMSContent",
                     {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
