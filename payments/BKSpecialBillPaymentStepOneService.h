#pragma once

#include "core/BKCommand.h"
#include "payments/BKSpecialBillPaymentStepOneServiceDelegate.h"
#include "payments/BKSpecialPaymentReplies.h"

#include <string>
#include <vector>

// Looks up a charge that is not an ordinary bill before anything is paid: the bank finds it by the two
// numbers the payer was handed and answers with the sum and, beside it, the payee and the purpose, so
// the customer sees what she is about to pay (BKDecodeSpecialPaymentInquiry). Card digits travel without
// separators. Archived answers carry no service type: the inbox lists them under no filter of their own.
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
