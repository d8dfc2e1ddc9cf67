#pragma once

#include "core/BKCommand.h"
#include "payments/BKBillPaymentReplies.h"
#include "payments/BKCardBillPaymentStepTwoServiceDelegate.h"

#include <string>
#include <string_view>
#include <vector>

// "pg2": pays the inquired bill by card. It sends the paying number and the bill's identifiers as the
// inquiry's reply gave them (not as typed), then the card's second password (5 to 12 characters); the reply
// is the receipt (see BKDecodeBillReceipt). Every fresh reply is archived with the type "bill payment".
class BKCardBillPaymentStepTwoService final
    : public BKCommand<BKCardBillPaymentStepTwoService, BKCardBillPaymentStepTwoServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"reset.wrongcard",      "card.blocked",
                                                         "bill.unknown",         "bill.paid",
                                                         "bill.account.notrial", "bill.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKCardBillPaymentStepTwoService", "pg2")
                                       .archivedAs(BKArchiving::BillPayment)
                                       .bookingAnOrderFromCard()
                                       .refusedWith(kBankRefusals);
    static constexpr auto kDelegateMessage =
        &BKCardBillPaymentStepTwoServiceDelegate::cardBillPaymentStepTwoServiceSeccessWithString;

    const std::string& CardNumber() const { return number_; }
    void setCardNumber(std::string value) { number_ = std::move(value); }
    const std::string& BillID() const { return billID_; }
    void setBillID(std::string value) { billID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    const std::string& SecondPassword() const { return password_; }
    void setSecondPassword(std::string value) { password_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {number_, billID_, paymentID_, password_}; }
    BKDecoded<BKTracedText> decode(const BKReply& reply) const {
        return BKDecodeBillReceipt(reply, BKBillReceiptKind::Card);
    }

    BKOrderParties orderParties() const {
        return {number_, billID_ + "/" + paymentID_, "", BKOrderNaming::Bill};
    }

private:
    friend BKCommand;
    BKCardBillPaymentStepTwoService() = default;

    std::string number_;
    std::string billID_;
    std::string paymentID_;
    std::string password_;
};
