#pragma once

#include "core/BKCommand.h"
#include "payments/BKSpecialBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKSpecialPaymentReplies.h"

#include <string>
#include <vector>

// "sp2": pays the inquired special payment by card. It sends the card and the two identifiers as the
// inquiry's reply gave them (not as typed), then the card's second password (5 to 12 characters); the
// reply is the receipt (see BKDecodeSpecialPaymentReceipt). Fresh replies are archived with no type.
class BKSpecialBillPaymentStepTwoService final
    : public BKCommand<BKSpecialBillPaymentStepTwoService, BKSpecialBillPaymentStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKSpecialBillPaymentStepTwoService", "sp2");

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& ServiceID() const { return serviceID_; }
    void setServiceID(std::string value) { serviceID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    const std::string& SecondPassword() const { return secondPassword_; }
    void setSecondPassword(std::string value) { secondPassword_ = std::move(value); }
    // The organisation's name from the inquiry: never sent, handed back with the receipt.
    const std::string& orgName() const { return orgName_; }
    void setOrgName(std::string value) { orgName_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {cardNumber_, serviceID_, paymentID_, secondPassword_};
    }
    BKDecoded<BKSpecialPaymentReceipt> decode(const BKReply& reply) const {
        return BKDecodeSpecialPaymentReceipt(reply);
    }
    std::string shownText(const BKSpecialPaymentReceipt& receipt) const { return receipt.text; }
    void report(BKSpecialBillPaymentStepTwoServiceDelegate& delegate,
                const BKDecoded<BKSpecialPaymentReceipt>& decoded) {
        if (!decoded) {
            delegate.specialBillPaymentStepTwoServiceSuccessWithString(*this, decoded.error().text);
            return;
        }
        const auto& receipt = *decoded;
        delegate
            .specialBillPaymentStepTwoSuccessNShareFromAmountInDateWithTraceAndServiceIdAndSettlementIdWithPaymentPinAndCardNoAndBanknameAndSMSContentAndOrgName(
                *this, receipt.amount, receipt.date, receipt.trace, receipt.serviceID, receipt.settlementID,
                receipt.paymentPin, receipt.cardField, receipt.bankName, receipt.text, orgName_);
    }

private:
    friend BKCommand;
    BKSpecialBillPaymentStepTwoService() = default;

    std::string cardNumber_;
    std::string serviceID_;
    std::string paymentID_;
    std::string secondPassword_;
    std::string orgName_;
};
