#pragma once

#include "banking/BKChargeReplies.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "payments/BKCardSimChargeServiceDelegate.h"

#include <string>
#include <string_view>
#include <vector>

// "scc": buys a charge code of one operator and amount, paid by card. It sends the 16 card digits without
// separators, the operator's index ("0" to "3"), the price's digits and the card's second password; the
// reply is the code bought and the paying card (see BKDecodeChargePurchase). Every fresh reply is archived
// with the type "charge".
class BKCardSimChargeService final
    : public BKCommand<BKCardSimChargeService, BKCardSimChargeServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"reset.wrongcard", "card.blocked",
                                                         "charge.price.unknown", "charge.account.notrial",
                                                         "charge.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKCardSimChargeService", "scc")
                                       .archivedAs(BKArchiving::Charge)
                                       .bookingAnOrderFromCard()
                                       .refusedWith(kBankRefusals);

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& SIMType() const { return simType_; }
    void setSIMType(std::string value) { simType_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& SecondPassword() const { return secondPassword_; }
    void setSecondPassword(std::string value) { secondPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {cardNumber_, simType_, amount_.digits(), secondPassword_};
    }
    BKDecoded<BKTracedText> decode(const BKReply& reply) const {
        return BKDecodeChargePurchase(reply, BKChargePayment::Card);
    }
    // A bought code goes to the message that offers it as an SMS; any other text to the plain one.
    void report(BKCardSimChargeServiceDelegate& delegate, const BKDecoded<BKTracedText>& decoded) {
        if (decoded) {
            delegate.cardSimChargeServiceSeccessNSendSMSWithString(*this, parsedMessage());
        } else {
            delegate.cardSimChargeServiceSeccessWithString(*this, parsedMessage());
        }
    }

    BKOrderParties orderParties() const {
        return {cardNumber_, simType_, amount_.digits(), BKOrderNaming::ChargeCode};
    }

private:
    friend BKCommand;
    BKCardSimChargeService() = default;

    std::string cardNumber_;
    std::string simType_;
    BKAmount amount_;
    std::string secondPassword_;
};
