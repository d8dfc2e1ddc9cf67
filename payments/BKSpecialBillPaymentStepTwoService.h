#pragma once

#include "core/BKCommand.h"
#include "payments/BKSpecialBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKSpecialPaymentReplies.h"

#include <string>
#include <string_view>
#include <vector>

// Pays what the lookup found. The card and both numbers are echoed exactly as the lookup's answer gave
// them, so the bank charges what the customer saw before confirming; the card's second PIN follows. The
// answer is the receipt (BKDecodeSpecialPaymentReceipt). Archived answers carry no service type, as the
// lookup's do.
class BKSpecialBillPaymentStepTwoService final
    : public BKCommand<BKSpecialBillPaymentStepTwoService, BKSpecialBillPaymentStepTwoServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"reset.wrongcard",
                                                         "card.blocked",
                                                         "special.card.credit",
                                                         "special.unknown",
                                                         "special.paid",
                                                         "special.account.notrial",
                                                         "special.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKSpecialBillPaymentStepTwoService", "sp2")
                                       .bookingAnOrderFromCard()
                                       .refusedWith(kBankRefusals);

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& ServiceID() const { return serviceID_; }
    void setServiceID(std::string value) { serviceID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    const std::string& SecondPassword() const { return secondPassword_; }
    void setSecondPassword(std::string value) { secondPassword_ = std::move(value); }
    // The payee, kept only so that the receipt can name it; the bank knows it already and it never goes
    // out.
    const std::string& orgName() const { return orgName_; }
    void setOrgName(std::string value) { orgName_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {cardNumber_, serviceID_, paymentID_, secondPassword_};
    }
    BKDecoded<BKSpecialPaymentReceiptReply> decode(const BKReply& reply) const {
        return BKDecodeSpecialPaymentReceipt(reply);
    }
    std::string shownText(const BKSpecialPaymentReceiptReply& receipt) const { return receipt.text; }
    void report(BKSpecialBillPaymentStepTwoServiceDelegate& delegate,
                const BKDecoded<BKSpecialPaymentReceiptReply>& decoded) {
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

    BKOrderParties orderParties() const {
        return {cardNumber_, serviceID_ + "/" + paymentID_, "", BKOrderNaming::Bill};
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
