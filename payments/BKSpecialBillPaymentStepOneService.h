#pragma once

#include "core/BKCommand.h"
#include "payments/BKSpecialBillPaymentStepOneServiceDelegate.h"
#include "payments/BKSpecialPaymentReplies.h"

#include <string>
#include <vector>

// "sp1": the inquiry of a special payment, an organisation's charge named by a service identifier and a
// payment identifier, paid by card. It sends the 16 card digits without separators and the two
// identifiers as typed or scanned; the server names the amount, the organisation, the service and a note
// for the customer (see BKDecodeSpecialPaymentInquiry). Fresh replies are archived with no type.
class BKSpecialBillPaymentStepOneService final
    : public BKCommand<BKSpecialBillPaymentStepOneService, BKSpecialBillPaymentStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKSpecialBillPaymentStepOneService", "sp1");

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& ServiceID() const { return serviceID_; }
    void setServiceID(std::string value) { serviceID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {cardNumber_, serviceID_, paymentID_}; }
    BKDecoded<BKSpecialPaymentInquiry> decode(const BKReply& reply) const {
        return BKDecodeSpecialPaymentInquiry(reply);
    }
    std::string shownText(const BKSpecialPaymentInquiry& inquiry) const { return inquiry.text; }
    void report(BKSpecialBillPaymentStepOneServiceDelegate& delegate,
                const BKDecoded<BKSpecialPaymentInquiry>& decoded) {
        if (!decoded) {
            delegate.specialBillPaymentStepOneServiceSuccessWithString(*this, decoded.error().text);
            return;
        }
        delegate
            .specialBillPaymentStepOneServiceSuccessAndAmountAndCardnumberAndServiceidAndPaymentidAndOrgNameAndServiceNameAndCustomerDesc(
                *this, decoded->amount, decoded->cardNumber, decoded->serviceID, decoded->paymentID,
                decoded->orgName, decoded->serviceName, decoded->customerDesc);
    }

private:
    friend BKCommand;
    BKSpecialBillPaymentStepOneService() = default;

    std::string cardNumber_;
    std::string serviceID_;
    std::string paymentID_;
};
