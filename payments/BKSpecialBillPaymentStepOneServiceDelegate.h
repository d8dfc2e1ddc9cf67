#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSpecialBillPaymentStepOneService;

// Told by "sp1" what came of a special payment's inquiry: exactly one of the two messages per reply.
class BKSpecialBillPaymentStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server refused or answered with a text (or "ERR_BAD_FORMAT" for a reply that does not fit):
    // the text to show.
    virtual void specialBillPaymentStepOneServiceSuccessWithString(BKSpecialBillPaymentStepOneService&,
                                                                   const std::string& text) {
        serviceHeard("specialBillPaymentStepOneServiceSuccessWithString", {text});
    }
    // The inquiry: the amount as received, the card and the two identifiers the payment must send, and
    // the organisation, the service and the note for the customer in reading order.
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
