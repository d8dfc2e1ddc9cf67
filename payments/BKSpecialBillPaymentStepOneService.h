#pragma once

#include "core/BKCommand.h"
#include "payments/BKSpecialBillPaymentStepOneServiceDelegate.h"
#include "payments/BKSpecialPaymentReplies.h"

#include <string>
#include <vector>

// "sp1" asks the bank what an organisation's charge costs before the customer pays it by card. The bank
// finds the charge by its service and payment identifiers and answers with the amount and, so that the
// customer can recognise the charge, who is charging and what for (BKDecodeSpecialPaymentInquiry). The
// card goes as bare digits. The archive keeps these replies without a service type.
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
    BKDecoded<BKSpecialPaymentInquiryReply> decode(const BKReply& reply) const {
        return BKDecodeSpecialPaymentInquiry(reply);
    }
    std::string shownText(const BKSpecialPaymentInquiryReply& inquiry) const { return inquiry.text; }
    void report(BKSpecialBillPaymentStepOneServiceDelegate& delegate,
                const BKDecoded<BKSpecialPaymentInquiryReply>& decoded) {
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
