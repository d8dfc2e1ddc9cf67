#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSpecialBillPaymentStepTwoService;

// Hears how a special payment ended. Each reply ends in one of the two calls below, never both.
class BKSpecialBillPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text to show as it stands: the bank's refusal or notice, or "ERR_BAD_FORMAT" when the reply
    // could not be read.
    virtual void specialBillPaymentStepTwoServiceSuccessWithString(BKSpecialBillPaymentStepTwoService&,
                                                                   const std::string& text) {
        serviceHeard("specialBillPaymentStepTwoServiceSuccessWithString", {text});
    }
    // The payment went through. The receipt's values: the grouped amount, the day as "yyyy/mm/dd", the
    // trace, both identifiers, the payment PIN, the card as the issuer's six digits and its last four, the
    // issuer's name, the receipt text (which also serves as the text message), and the organisation
    // carried over from the inquiry.
    virtual void
    specialBillPaymentStepTwoSuccessNShareFromAmountInDateWithTraceAndServiceIdAndSettlementIdWithPaymentPinAndCardNoAndBanknameAndSMSContentAndOrgName(
        BKSpecialBillPaymentStepTwoService&, const std::string& amount, const std::string& date,
        const std::string& trace, const std::string& serviceID, const std::string& settlementID,
        const std::string& paymentPin, const std::string& cardNo, const std::string& bankName,
        const std::string& smsContent, const std::string& orgName) {
        serviceHeard(
            "specialBillPaymentStepTwoSuccessNShareFromAmountInDateWithTraceAndServiceIdAndSettlementId"
            "WithPaymentPinAndCardNoAndBanknameAndSMSContentAndOrgName",
            {amount, date, trace, serviceID, settlementID, paymentPin, cardNo, bankName, smsContent,
             orgName});
    }
};
