#pragma once

#include "cards/BKCardMissingServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "lca": asks the bank to block a lost card, authorised by its second password or its PIN (both go in
// the same field). The answer is a server text; a data reply is read as no text at all. Fresh replies
// are archived without a type.
class BKCardMissingService final : public BKCommand<BKCardMissingService, BKCardMissingServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCardMissingService", "lca");
    static constexpr auto kDelegateMessage =
        &BKCardMissingServiceDelegate::cardMissingServiceSeccessWithString;

    // 16 digits without separators.
    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    // The card's second password (5 to 12 characters) or its PIN (4).
    const std::string& SecondPassword() const { return secondPassword_; }
    void setSecondPassword(std::string value) { secondPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {cardNumber_, secondPassword_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return std::string();
    }

private:
    friend BKCommand;
    BKCardMissingService() = default;

    std::string cardNumber_;
    std::string secondPassword_;
};
