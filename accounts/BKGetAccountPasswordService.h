#pragma once

#include "accounts/BKGetAccountPasswordServiceDelegate.h"
#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

#include <string>
#include <vector>

// What a "gap" reply says: the text to show, and whether the password was issued (action code "0").
struct BKAccountPasswordReply {
    std::string text;
    bool issued = false;

    bool operator==(const BKAccountPasswordReply&) const = default;
};

// "gap": obtains an account's password by proving possession of a card. The fields are the 16-digit
// card number without separators, the card's second password and the 13-digit account number. The
// server answers with texts only: the worded text, with every "[0]" replaced by the localised text of
// the message parameter when there is exactly one; a data reply is "ERR_BAD_FORMAT". Its replies are
// never archived (they carry a password).
class BKGetAccountPasswordService final
    : public BKCommand<BKGetAccountPasswordService, BKGetAccountPasswordServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKGetAccountPasswordService", "gap").neverArchived();

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardPassword() const { return cardPassword_; }
    void setCardPassword(std::string value) { cardPassword_ = std::move(value); }
    // The 13-digit account number (not the `accountcode`).
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {cardNumber_, cardPassword_, accountNumber_}; }
    BKDecoded<BKAccountPasswordReply> decode(const BKReply& reply) const {
        if (reply.isDataReply()) {
            return BKReplyError::badFormat();
        }
        std::string text = reply.message;
        if (const auto& params = reply.parts.messageParams; params.size() == 1) {
            text = platform::replacingOccurrences(text, "[0]", BKLocalizedString(params[0]));
        }
        return BKAccountPasswordReply{std::move(text), reply.parts.actionCode == "0"};
    }
    std::string shownText(const BKAccountPasswordReply& answer) const { return answer.text; }
    void report(BKGetAccountPasswordServiceDelegate& delegate,
                const BKDecoded<BKAccountPasswordReply>& decoded) {
        // The error's or the answer's text, as the base mended it.
        if (decoded && decoded->issued) {
            delegate.getAccountPasswordServiceAndShowAlertSeccessWithString(*this, parsedMessage());
        } else {
            delegate.getAccountPasswordServiceSeccessWithString(*this, parsedMessage());
        }
    }

private:
    friend BKCommand;
    BKGetAccountPasswordService() = default;

    std::string cardNumber_;
    std::string cardPassword_;
    std::string accountNumber_;
};
