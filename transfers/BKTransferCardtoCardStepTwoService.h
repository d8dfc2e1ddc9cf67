#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferCardtoCardStepTwoServiceDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

// A card-to-card transfer as the receipt shows it, with its text.
struct BKCardToCardReceipt {
    // The time of the transfer as the server wrote it.
    std::string time;
    // The amount digits grouped by thousands.
    std::string amount;
    std::string trace;
    // The owner's name the text carries: the command's, or "-" when it has none.
    std::string ownerName;
    // "ct4.a" with the reply's texts, the destination's bank, the owner, the time, the amount and the
    // trace; the SMS text too.
    std::string text;

    bool operator==(const BKCardToCardReceipt&) const = default;
};

// "ct4": the second step of a card-to-card transfer, which makes it. It sends the source card as the
// inquiry returned it, the destination card, the amount digits, the second password, the CVV2, the date
// YYMM and the settlement text ("-" when there is none).
//
// A data reply has six fields at least: two texts for the receipt, the time, the amount and the trace as
// marked packed numbers, and one more text. The text names the destination's bank by the first six
// digits of `destCard` (none for a shorter card) and the owner. Every fresh reply is archived with the
// type "transfer" and the owner's name after the class name; a replay takes the owner back from there
// (`destName`) and, having no destination card, names no bank.
class BKTransferCardtoCardStepTwoService final
    : public BKCommand<BKTransferCardtoCardStepTwoService, BKTransferCardtoCardStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferCardtoCardStepTwoService", "ct4")
                                       .archivedWithDestinationName(BKArchiving::Transfer)
                                       .bookingAnOrderFromCard()
                                       .movingMoney(BKMoneyWay::ToCard)
                                       .refusedWith(kBKCardToCardRefusals);

    // The source card as the inquiry's reply gave it.
    const std::string& srcCard() const { return srcCard_; }
    void setSrcCard(std::string value) { srcCard_ = std::move(value); }
    const std::string& destCard() const { return destCard_; }
    void setDestCard(std::string value) { destCard_ = std::move(value); }
    const BKAmount& amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& pin2() const { return pin2_; }
    void setPin2(std::string value) { pin2_ = std::move(value); }
    const std::string& cvv2() const { return cvv2_; }
    void setCvv2(std::string value) { cvv2_ = std::move(value); }
    // YYMM: the source card's expiry, or for a destination card of the bank the current Persian year and
    // month.
    const std::string& Date() const { return date_; }
    void setDate(std::string value) { date_ = std::move(value); }
    // Empty when there is none. Sent as it is given: the screen screens it first.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }
    // The destination owner's name from the inquiry: not sent; archived with the reply.
    const std::string& cardOwnerName() const { return cardOwnerName_; }
    void setCardOwnerName(std::string value) { cardOwnerName_ = std::move(value); }

    // The owner's name goes with a fresh reply into the archive, and comes back from it for a replay.
    void responseData(const std::vector<std::uint8_t>& data) override;

    std::vector<std::string> requestFields() const;
    BKDecoded<BKCardToCardReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKCardToCardReceipt& receipt) const { return receipt.text; }
    void report(BKTransferCardtoCardStepTwoServiceDelegate& delegate,
                const BKDecoded<BKCardToCardReceipt>& decoded);

    BKOrderParties orderParties() const { return {srcCard_, destCard_, amount_.digits()}; }

private:
    friend BKCommand;
    BKTransferCardtoCardStepTwoService() = default;

    std::string srcCard_;
    std::string destCard_;
    BKAmount amount_;
    std::string pin2_;
    std::string cvv2_;
    std::string date_;
    std::string settlementID_;
    std::string cardOwnerName_;
};
