#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "payments/BKCardChargeTopupServiceDelegate.h"

#include <string>
#include <string_view>
#include <vector>

// "tcc": tops up a mobile line's credit from a bank card. It sends the 16 card digits without separators,
// the amount's digits, the card's second password, the mobile number ("09" and nine digits) and, when the
// customer chose the operator (`tarabord`), the operator's index. A data reply of two fields or more is
// worded with "tcc.a.card" over field 0 and field 1 as they came, field 1 grouped in thousands when the
// operator was chosen; fewer fields are "ERR_BAD_FORMAT". The reply names no trace. Every fresh reply is
// archived with the type "charge"; a replay words field 1 ungrouped, as the stored reply does not tell
// how it was sent.
class BKCardChargeTopupService final
    : public BKCommand<BKCardChargeTopupService, BKCardChargeTopupServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {
        "reset.wrongcard", "card.blocked",           "tcc.mobile.bad",
        "tn.amount.bad",   "charge.account.notrial", "charge.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKCardChargeTopupService", "tcc")
                                       .archivedAs(BKArchiving::Charge)
                                       .bookingAnOrderFromCard()
                                       .refusedWith(kBankRefusals);
    static constexpr auto kDelegateMessage =
        &BKCardChargeTopupServiceDelegate::cardChargeTopupServiceSeccessWithString;

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& CardSecondPassword() const { return secondPassword_; }
    void setCardSecondPassword(std::string value) { secondPassword_ = std::move(value); }
    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string value) { mobileNumber_ = std::move(value); }
    // The operator's index as "%d"; sent only with `tarabord`.
    const std::string& SIMType() const { return simType_; }
    void setSIMType(std::string value) { simType_ = std::move(value); }
    // Set when the customer named the operator (the line may have moved to another one).
    bool tarabord() const { return tarabord_; }
    void setTarabord(bool value) { tarabord_ = value; }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKTracedText> decode(const BKReply& reply) const;

    BKOrderParties orderParties() const { return {cardNumber_, mobileNumber_, amount_.digits()}; }

private:
    friend BKCommand;
    BKCardChargeTopupService() = default;

    std::string cardNumber_;
    BKAmount amount_;
    std::string secondPassword_;
    std::string mobileNumber_;
    std::string simType_;
    bool tarabord_ = false;
};
