/*
 * Declares the "cq3" card-to-card inquiry as a final BKCommand. Its setters fill the two card
 * numbers, the amount and a mobile number that is kept but not sent. requestFields, decode,
 * shownText and report define what it sends, how it reads the reply and what its delegate hears.
 */
#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepOneServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <string>
#include <vector>

// "cq3": the inquiry of a card-to-card transfer, started from a QR transfer request (see
// BKQRCodeTransferReplies.h for its reply). No screen sends it yet.
class BKQRCodeTransferCardtoCardStepOneService final
    : public BKCommand<BKQRCodeTransferCardtoCardStepOneService,
                       BKQRCodeTransferCardtoCardStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferCardtoCardStepOneService", "cq3");

    const std::string& SrcCardNumber() const { return srcCardNumber_; }
    void setSrcCardNumber(std::string value) { srcCardNumber_ = std::move(value); }
    const std::string& DestCardNumber() const { return destCardNumber_; }
    void setDestCardNumber(std::string value) { destCardNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Kept for the caller; never sent.
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKQRCodeCardInquiry> decode(const BKReply& reply) const;
    std::string shownText(const BKQRCodeCardInquiry& value) const { return value.text; }
    void report(BKQRCodeTransferCardtoCardStepOneServiceDelegate& delegate,
                const BKDecoded<BKQRCodeCardInquiry>& decoded);

private:
    // The constructor is private and BKCommand is a friend, so instances come only through the
    // base or this class.
    friend BKCommand;
    BKQRCodeTransferCardtoCardStepOneService() = default;

    // Both card numbers are sent exactly as set; nothing here formats or checks them.
    std::string srcCardNumber_;
    std::string destCardNumber_;
    BKAmount amount_;
    std::string mobileNo_;
};
