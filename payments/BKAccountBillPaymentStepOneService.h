#pragma once

#include "core/BKCommand.h"
#include "payments/BKAccountBillPaymentStepOneServiceDelegate.h"
#include "payments/BKBillPaymentReplies.h"

#include <string>
#include <vector>

// "pg4": the inquiry of a bill to be paid from an account. It sends the paying account's `accountcode` and
// the bill's two identifiers as typed, scanned or picked; the server names the bill's type and amount (see
// BKDecodeBillInquiry). Every fresh reply is archived with the type "bill payment".
class BKAccountBillPaymentStepOneService final
    : public BKCommand<BKAccountBillPaymentStepOneService, BKAccountBillPaymentStepOneServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKAccountBillPaymentStepOneService", "pg4").archivedAs(BKArchiving::BillPayment);

    const std::string& AccountCode() const { return first_; }
    void setAccountCode(std::string value) { first_ = std::move(value); }
    const std::string& BillID() const { return billID_; }
    void setBillID(std::string value) { billID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {first_, billID_, paymentID_}; }
    BKDecoded<BKBillInquiry> decode(const BKReply& reply) const { return BKDecodeBillInquiry(reply); }
    std::string shownText(const BKBillInquiry& inquiry) const { return inquiry.text; }
    void report(BKAccountBillPaymentStepOneServiceDelegate& delegate,
                const BKDecoded<BKBillInquiry>& decoded) {
        delegate.accountBillPaymentStepOneServiceSeccessWithString(*this, parsedMessage());
        if (decoded) {
            delegate
                .accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAndPaymentid(
                    *this, decoded->billType, decoded->amount, decoded->number, decoded->billID,
                    decoded->paymentID);
        }
    }

private:
    friend BKCommand;
    BKAccountBillPaymentStepOneService() = default;

    std::string first_;
    static constexpr auto kAccountCodeField = &BKAccountBillPaymentStepOneService::first_;
    std::string billID_;
    std::string paymentID_;
};
