#pragma once

#include "core/BKServiceDelegate.h"

#include <optional>
#include <string>

class BKTransferPayaStepTwoService;

// Told by "tn5" what came of the IBAN transfer. Every reply that reaches the command ends in exactly one
// of the two messages.
class BKTransferPayaStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a receipt that does not fit,
    // or an HTTP failure text): the text to show.
    virtual void transferBetweenBankServiceSeccessWithString(BKTransferPayaStepTwoService&,
                                                             const std::string& text) {
        serviceHeard("transferBetweenBankServiceSeccessWithString", {text});
    }
    // The transfer was ordered: the source's account code (not a number), the IBAN ("IR" and 24 digits),
    // the owner's name the command was given (nothing when none), the grouped amount, no time (the reply
    // carries none, so the receipt shows the moment it appears), the 6-digit trace and the SMS text.
    virtual void
    transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferPayaStepTwoService&, const std::string& source, const std::string& destination,
        const std::optional<std::string>& ownerName, const std::string& amount,
        const std::optional<std::string>& time, const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountIn"
                     "TimeWithTraceNoAndSMSContent",
                     {source, destination, BKHeard(ownerName), amount, BKHeard(time), traceNo, smsContent});
    }
};
