#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKDigitalSignatureFundTransferStep2Service;

// Told by "ps2" what came of the transfer. Every reply that reaches the command ends in exactly one of
// the first two messages.
class BKDigitalSignatureFundTransferStep2ServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply, each "[0]" in it replaced by the bank's web address ("ERR_BAD_FORMAT" for a result
    // that does not fit; an HTTP failure text).
    virtual void
    digitalSignatureFundTransferStep2SuccessWithString(BKDigitalSignatureFundTransferStep2Service&,
                                                       const std::string& text) {
        serviceHeard("digitalSignatureFundTransferStep2SuccessWithString", {text});
    }
    // The transfer was booked: source and destination (13 digits each), the owner's name the command
    // was given, the grouped amount, the date "Y/M/D", the trace number and the body for an SMS.
    virtual void
    digitalSignatureFundTransferStep2SuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKDigitalSignatureFundTransferStep2Service&, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("digitalSignatureFundTransferStep2SuccessNShareFromSourceToDestionationWithOwnerNameAnd"
                     "AmountInTimeWithTraceNoAndSMSContent",
                     {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
    // An offer to send a text by SMS. The command never sends it; the screen answers it all the same.
    virtual void digitalSignatureFundTransferStep2SuccessNSendSMSWithStringAndSMSContent(
        BKDigitalSignatureFundTransferStep2Service&, const std::string& text, const std::string& smsContent) {
        serviceHeard("digitalSignatureFundTransferStep2SuccessNSendSMSWithStringAndSMSContent",
                     {text, smsContent});
    }
};
