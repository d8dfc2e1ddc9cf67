#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSpecialBillPaymentStepOneService;

// Told the outcome of a special-payment lookup: every answer reaches exactly one of the two calls below.
class BKSpecialBillPaymentStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // Words for the customer, unchanged: the bank's refusal or notice, or "ERR_BAD_FORMAT" for an answer
    // that could not be read.
    virtual void specialBillPaymentStepOneServiceSuccessWithString(BKSpecialBillPaymentStepOneService&,
                                                                   const std::string& text) {
        serviceHeard("specialBillPaymentStepOneServiceSuccessWithString", {text});
    }
    // What the bank found: the sum untouched, the card and both numbers to echo when paying, and the
    // payee, purpose and note already in reading order.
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
