/*
 * Holds the inputs of the "cq4" card-to-card execution and joins them to BKCommand, which takes
 * this class and its delegate as template arguments. A caller fills the fields through the
 * setters. requestFields, decode, shownText and report then turn the fields into a request and the
 * reply into a BKQRCodeCardReceipt or an error for the delegate. orderParties gives the order's
 * two ends and its amount.
 */
#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <string>
#include <vector>

// "cq4": the execution of a card-to-card transfer, started from a QR transfer request (see
// BKQRCodeTransferReplies.h for its reply). No screen sends it yet.
class BKQRCodeTransferCardtoCardStepTwoService final
    : public BKCommand<BKQRCodeTransferCardtoCardStepTwoService,
                       BKQRCodeTransferCardtoCardStepTwoServiceDelegate> {
public:
    // Unlike "cq2", this books with bookingAnOrderFromCard. Both move money to a card, but each is
    // refused with its own refusal table.
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferCardtoCardStepTwoService", "cq4")
                                       .bookingAnOrderFromCard()
                                       .movingMoney(BKMoneyWay::ToCard)
                                       .refusedWith(kBKCardToCardRefusals);

    const std::string& pin2() const { return pin2_; }
    void setPin2(std::string value) { pin2_ = std::move(value); }
    const std::string& cvv2() const { return cvv2_; }
    void setCvv2(std::string value) { cvv2_ = std::move(value); }
    const std::string& Date() const { return date_; }
    void setDate(std::string value) { date_ = std::move(value); }
    // The source card as the inquiry named it.
    const std::string& srcCardToken() const { return srcCardToken_; }
    void setSrcCardToken(std::string value) { srcCardToken_ = std::move(value); }
    const std::string& destCard() const { return destCard_; }
    void setDestCard(std::string value) { destCard_ = std::move(value); }
    const BKAmount& amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Not sent: handed back with the receipt.
    const std::string& cardOwnerName() const { return cardOwnerName_; }
    void setCardOwnerName(std::string value) { cardOwnerName_ = std::move(value); }
    // Empty when there is none; then "-" is sent.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKQRCodeCardReceipt> decode(const BKReply& reply) const;
    // The text shown is the receipt's own worded text, not a string built here.
    std::string shownText(const BKQRCodeCardReceipt& value) const { return value.text; }
    void report(BKQRCodeTransferCardtoCardStepTwoServiceDelegate& delegate,
                const BKDecoded<BKQRCodeCardReceipt>& decoded);

    // The order's source is the card token, not a card number. Its amount is the BKAmount's bare
    // digits, not the grouped form the delegate later hears.
    BKOrderParties orderParties() const { return {srcCardToken_, destCard_, amount_.digits()}; }

private:
    friend BKCommand;
    // The constructor is private and BKCommand is a friend, so only BKCommand can create an
    // instance.
    BKQRCodeTransferCardtoCardStepTwoService() = default;

    std::string pin2_;
    std::string cvv2_;
    std::string date_;
    std::string srcCardToken_;
    std::string destCard_;
    BKAmount amount_;
    std::string cardOwnerName_;
    std::string settlementID_;
    std::string mobileNo_;
};
