#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKInsurancePayoutService;

// Hears how an insurance premium payment ended. Each reply ends in exactly one of the two messages.
class BKInsurancePayoutServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text to show: the bank's refusal, an HTTP failure's text or "ERR_BAD_FORMAT".
    virtual void insurancePayoutServiceSuccessWithString(BKInsurancePayoutService&, const std::string& text) {
        serviceHeard("insurancePayoutServiceSuccessWithString", {text});
    }
    // The payment went through: the paying account's 13 digits, the insurance's name and identifier as
    // the bank names them, the amount the bank booked (bare digits), the day ("yyyy/mm/dd"), the trace
    // number and the confirmation text, which is also the text for an SMS.
    virtual void
    insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTimeWithTraceNoAndSMSContent(
        BKInsurancePayoutService&, const std::string& source, const std::string& insuranceName,
        const std::string& insuranceId, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
        serviceHeard("insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTime"
                     "WithTraceNoAndSMSContent",
                     {source, insuranceName, insuranceId, amount, time, traceNo, smsContent});
    }
};
