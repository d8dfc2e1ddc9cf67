#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKDigaranEmzaDigitalStep2Service;

// Told by the multi-signatory execution ("pl2") what came of it: the messages of the digital-signature
// execution under their own names. Every reply ends in exactly one of the first two.
class BKDigaranEmzaDigitalStep2ServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply, each "[0]" in it replaced by the bank's web address.
    virtual void digaranEmzaDigitalStep2ServiceSeccessWithString(BKDigaranEmzaDigitalStep2Service&,
                                                                 const std::string& text) {
        serviceHeard("digaranEmzaDigitalStep2ServiceSeccessWithString", {text});
    }
    // Source and destination (13 digits each), the owner's name the command was given, the grouped
    // amount, the date "Y/M/D", the trace number and the body for an SMS.
    virtual void
    digaranEmzaDigitalStep2ServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKDigaranEmzaDigitalStep2Service&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard(
            "digaranEmzaDigitalStep2ServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmount"
            "InTimeWithTraceNoAndSMSContent",
            {source, destination, ownerName, amount, time, traceNo, smsContent});
    }
    // An offer to send a text by SMS. The command never sends it; the screen answers it all the same.
    virtual void digaranEmzaDigitalStep2ServiceSeccessNSendSMSWithStringAndSMSContent(
        BKDigaranEmzaDigitalStep2Service&, const std::string& text, const std::string& smsContent) {
        serviceHeard("digaranEmzaDigitalStep2ServiceSeccessNSendSMSWithStringAndSMSContent",
                     {text, smsContent});
    }
};
