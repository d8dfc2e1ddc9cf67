#pragma once

#include "core/BKCommand.h"
#include "payments/BKAccountBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKBillPaymentReplies.h"

#include <string>
#include <string_view>
#include <vector>

// "pg5": pays the inquired bill from an account. It sends the paying number and the bill's identifiers as the
// inquiry's reply gave them (not as typed), then the account's 4-character password; the reply is the receipt
// (see BKDecodeBillReceipt). Every fresh reply is archived with the type "bill payment".
class BKAccountBillPaymentStepTwoService final
    : public BKCommand<BKAccountBillPaymentStepTwoService, BKAccountBillPaymentStepTwoServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"acc.unknown",          "acc.wrongpassword",
                                                         "bill.unknown",         "bill.paid",
                                                         "bill.account.notrial", "bill.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKAccountBillPaymentStepTwoService", "pg5")
                                       .archivedAs(BKArchiving::BillPayment)
                                       .bookingAnOrder()
                                       .refusedWith(kBankRefusals);
    static constexpr auto kDelegateMessage =
        &BKAccountBillPaymentStepTwoServiceDelegate::accountBillPaymentStepTwoServiceSeccessWithString;

    const std::string& AccountNumber() const { return number_; }
    void setAccountNumber(std::string value) { number_ = std::move(value); }
    const std::string& BillID() const { return billID_; }
    void setBillID(std::string value) { billID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    const std::string& AccountPassword() const { return password_; }
    void setAccountPassword(std::string value) { password_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {number_, billID_, paymentID_, password_}; }
    BKDecoded<BKTracedText> decode(const BKReply& reply) const {
        return BKDecodeBillReceipt(reply, BKBillReceiptKind::Account);
    }

    BKOrderParties orderParties() const {
        return {number_, billID_ + "/" + paymentID_, "", BKOrderNaming::Bill};
    }

private:
    friend BKCommand;
    BKAccountBillPaymentStepTwoService() = default;

    std::string number_;
    std::string billID_;
    std::string paymentID_;
    std::string password_;
};
