#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSpecialBillPaymentStepOneService;

// Hears how a special-payment inquiry ended. Each reply ends in one of the two calls below, never both.
class BKSpecialBillPaymentStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text to show as it stands: the bank's refusal or notice, or "ERR_BAD_FORMAT" when the reply
    // could not be read.
    virtual void specialBillPaymentStepOneServiceSuccessWithString(BKSpecialBillPaymentStepOneService&,
                                                                   const std::string& text) {
        serviceHeard("specialBillPaymentStepOneServiceSuccessWithString", {text});
    }
    // The charge the bank found: its amount as the bank wrote it, the card and identifiers to send back
    // when paying, and the organisation, service and note, already turned the right way round.
    virtual void
    specialBillPaymentStepOneServiceSuccessAndAmountAndCardnumberAndServiceidAndPaymentidAndOrgNameAndServiceNameAndCustomerDesc(
        BKSpecialBillPaymentStepOneService&, const std::string& amount, const std::string& cardNumber,
        const std::string& serviceID, const std::string& paymentID, const std::string& orgName,
        const std::string& serviceName, const std::string& customerDesc) {
        serviceHeard("specialBillPaymentStepOneServiceSuccessAndAmountAndCardnumberAndServiceidAndPaymentid"
                     "AndOrgNameAndServiceNameAndCustomerDesc",
                     {amount, cardNumber, serviceID, paymentID, orgName, serviceName, customerDesc});
    }
};
