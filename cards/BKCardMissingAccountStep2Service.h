#pragma once

#include "cards/BKCardMissingAccountStep2ServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "bc2": blocks one of the cards that "bc1" listed, authorised by its card password. The answer is a
// server text; when it carries exactly one message parameter, every "[0]" still in the text becomes
// that parameter's localised text. A data reply is read as no text at all; any count of fields fits.
// Fresh replies are archived without a type.
class BKCardMissingAccountStep2Service final
    : public BKCommand<BKCardMissingAccountStep2Service, BKCardMissingAccountStep2ServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCardMissingAccountStep2Service", "bc2");
    static constexpr auto kDelegateMessage =
        &BKCardMissingAccountStep2ServiceDelegate::cardMissingAccountStep2ServiceWithString;

    // As "bc1" gave it.
    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardPassword() const { return cardPassword_; }
    void setCardPassword(std::string value) { cardPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {cardNumber_, cardPassword_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKCardMissingAccountStep2Service() = default;

    std::string cardNumber_;
    std::string cardPassword_;
};
