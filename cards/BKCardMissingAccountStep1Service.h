#pragma once

#include "cards/BKCardMissingAccountStep1ServiceDelegate.h"
#include "core/BKCommand.h"

#include <optional>
#include <string>
#include <vector>

// What a "bc1" data reply gives: the cards to choose from, when the reply lists them, and the text.
struct BKAccountCards {
    std::optional<std::vector<std::string>> cards;
    std::string text;

    bool operator==(const BKAccountCards&) const = default;
};

// "bc1": asks for the cards of an account, to block a lost one without typing its number, authorised
// by the account's password and a card password. A data reply is worded by its message key; each data
// field is one card (a marked packed number). A reply with exactly one field lists no cards; one
// without fields is a text. Any count of fields fits. Fresh replies are archived without a type.
class BKCardMissingAccountStep1Service final
    : public BKCommand<BKCardMissingAccountStep1Service, BKCardMissingAccountStep1ServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCardMissingAccountStep1Service", "bc1");

    // The account's code as stored ("j", "k" or "p" and a digit).
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    const std::string& CardPassword() const { return cardPassword_; }
    void setCardPassword(std::string value) { cardPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountCode_, accountPassword_, cardPassword_}; }
    BKDecoded<BKAccountCards> decode(const BKReply& reply) const;
    std::string shownText(const BKAccountCards& value) const { return value.text; }
    void report(BKCardMissingAccountStep1ServiceDelegate& delegate,
                const BKDecoded<BKAccountCards>& decoded) {
        if (decoded && decoded->cards) {
            delegate.cardMissingAccountStep1ServiceWithCards(*this, *decoded->cards);
        }
        // The error's or the value's text, as the base mended it.
        delegate.cardMissingAccountStep1ServiceWithString(*this, parsedMessage());
    }

private:
    friend BKCommand;
    BKCardMissingAccountStep1Service() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKCardMissingAccountStep1Service::accountCode_;
    std::string accountPassword_;
    std::string cardPassword_;
};
