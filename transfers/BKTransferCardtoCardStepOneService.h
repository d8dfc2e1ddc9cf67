#pragma once

#include "banking/BKInquiryConfirmation.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferCardtoCardStepOneServiceDelegate.h"

#include <string>
#include <vector>

// What the server answers to a card-to-card inquiry.
struct BKCardToCardInquiry {
    BKAmount amount;
    std::string destinationAccountOwner;
    // The source card as the execution must name it, and the destination card.
    std::string srcCard;
    std::string destCard;
    BKDuplicateMarker duplicate;
    // "ct3.a" with the grouped amount and the owner's name.
    std::string text;

    bool operator==(const BKCardToCardInquiry&) const = default;
};

// "ct3": the first step of a transfer from one card to another. It moves no money: it sends the source
// card, the destination card and the amount digits, and the server names the destination's owner.
//
// A data reply has four fields at least: the amount as a marked packed number, the owner's name, the
// source card and the destination card as marked packed numbers, and optionally field 4, the duplicate
// marker ("0", or a flag, a marker and the packed trace). Fewer fields are "ERR_BAD_FORMAT". Every fresh
// reply is archived with the type "transfer".
class BKTransferCardtoCardStepOneService final
    : public BKCommand<BKTransferCardtoCardStepOneService, BKTransferCardtoCardStepOneServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKTransferCardtoCardStepOneService", "ct3").archivedAs(BKArchiving::Transfer);

    // 16 digits, no separators.
    const std::string& SrcCardNumber() const { return srcCardNumber_; }
    void setSrcCardNumber(std::string value) { srcCardNumber_ = std::move(value); }
    const std::string& DestCardNumber() const { return destCardNumber_; }
    void setDestCardNumber(std::string value) { destCardNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {srcCardNumber_, destCardNumber_, amount_.digits()};
    }
    BKDecoded<BKCardToCardInquiry> decode(const BKReply& reply) const;
    std::string shownText(const BKCardToCardInquiry& inquiry) const { return inquiry.text; }
    void report(BKTransferCardtoCardStepOneServiceDelegate& delegate,
                const BKDecoded<BKCardToCardInquiry>& decoded);

private:
    friend BKCommand;
    BKTransferCardtoCardStepOneService() = default;

    std::string srcCardNumber_;
    std::string destCardNumber_;
    BKAmount amount_;
};
