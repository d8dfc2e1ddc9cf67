#pragma once

#include "cards/BKCardRelationAccountServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "cal": asks for the accounts related to a card, authorised by its second password. A data reply's
// field 0 is the card's digits to show and each further field one account, all marked packed numbers.
// The text is "cal" worded with the card, every digit it carries, beside twelve "*" (after them in
// English, before them in Persian) and the accounts, each followed by a line break. A data reply
// without field 0 is "ERR_BAD_FORMAT". Fresh replies are archived without a type.
class BKCardRelationAccountService final
    : public BKCommand<BKCardRelationAccountService, BKCardRelationAccountServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCardRelationAccountService", "cal");
    static constexpr auto kDelegateMessage =
        &BKCardRelationAccountServiceDelegate::cardRelationAccountServiceSeccessWithString;

    // 16 digits without separators.
    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& SecondPassword() const { return secondPassword_; }
    void setSecondPassword(std::string value) { secondPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {cardNumber_, secondPassword_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKCardRelationAccountService() = default;

    std::string cardNumber_;
    std::string secondPassword_;
};
