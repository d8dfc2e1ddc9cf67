#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferCardtoCardStepTwoService;

// Told by "cq4" what came of the execution of a card-to-card transfer. Both messages are optional: the
// defaults only record that they were heard.
class BKQRCodeTransferCardtoCardStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void
    QRCodeTransferCardToCardStepTwoServiceSuccessWithString(BKQRCodeTransferCardtoCardStepTwoService&,
                                                            const std::string& text) {
        serviceHeard("QRCodeTransferCardToCardStepTwoServiceSuccessWithString", {text});
    }
    // The transfer was booked: the source card token and the destination card the command sent, the owner's
    // name it was given, the amount grouped, the server's time text, the trace and the text for an SMS.
    virtual void
    QRCodeTransferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKQRCodeTransferCardtoCardStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("QRCodeTransferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNam"
                     "eAndAmountInTimeWithTraceNoAndSMSContent",
                     {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
};
