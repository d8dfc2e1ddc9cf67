#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSpecialBillPaymentStepTwoService;

// Told the outcome of a special payment: every answer reaches exactly one of the two calls below.
class BKSpecialBillPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // Words for the customer, unchanged: the bank's refusal or notice, or "ERR_BAD_FORMAT" for an answer
    // that could not be read.
    virtual void specialBillPaymentStepTwoServiceSuccessWithString(BKSpecialBillPaymentStepTwoService&,
                                                                   const std::string& text) {
        serviceHeard("specialBillPaymentStepTwoServiceSuccessWithString", {text});
    }
    // The money moved. What the receipt shows: the sum with thousands separators, the day as
    // "yyyy/mm/dd", the trace, both numbers, the payment PIN, the card field (issuer number, then the last
    // four digits), the issuing bank, the receipt's wording (also the SMS body) and the payee kept from the
    // lookup.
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
