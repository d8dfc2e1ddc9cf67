#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSpecialBillPaymentStepTwoService;

// Told by "sp2" what came of a special payment: exactly one of the two messages per reply.
class BKSpecialBillPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a reply that does not fit):
    // the text to show.
    virtual void specialBillPaymentStepTwoServiceSuccessWithString(BKSpecialBillPaymentStepTwoService&,
                                                                   const std::string& text) {
        serviceHeard("specialBillPaymentStepTwoServiceSuccessWithString", {text});
    }
    // The payment was made: the grouped amount, the date "yyyy/mm/dd", the trace, the service and
    // settlement identifiers, the payment PIN, the card field (the issuer's six digits and the card's last
    // four), the issuer's name, the receipt text (also the SMS body) and the organisation the command was
    // given.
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
