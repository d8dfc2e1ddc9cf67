#pragma once

#include "core/BKCommand.h"
#include "payments/BKBillPaymentReplies.h"
#include "payments/BKCardBillPaymentStepOneServiceDelegate.h"

#include <string>
#include <vector>

// "pg1": the inquiry of a bill to be paid by card. It sends the 16 card digits without separators and the
// bill's two identifiers as typed, scanned or picked; the server names the bill's type and amount (see
// BKDecodeBillInquiry). Every fresh reply is archived with the type "bill payment".
class BKCardBillPaymentStepOneService final
    : public BKCommand<BKCardBillPaymentStepOneService, BKCardBillPaymentStepOneServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKCardBillPaymentStepOneService", "pg1").archivedAs(BKArchiving::BillPayment);

    const std::string& CardNumber() const { return first_; }
    void setCardNumber(std::string value) { first_ = std::move(value); }
    const std::string& BillID() const { return billID_; }
    void setBillID(std::string value) { billID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {first_, billID_, paymentID_}; }
    BKDecoded<BKBillInquiry> decode(const BKReply& reply) const { return BKDecodeBillInquiry(reply); }
    std::string shownText(const BKBillInquiry& inquiry) const { return inquiry.text; }
    void report(BKCardBillPaymentStepOneServiceDelegate& delegate, const BKDecoded<BKBillInquiry>& decoded) {
        delegate.cardBillPaymentStepOneServiceSeccessWithString(*this, parsedMessage());
        if (decoded) {
            delegate
                .cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid(
                    *this, decoded->billType, decoded->amount, decoded->number, decoded->billID,
                    decoded->paymentID);
        }
    }

private:
    friend BKCommand;
    BKCardBillPaymentStepOneService() = default;

    std::string first_;
    std::string billID_;
    std::string paymentID_;
};
