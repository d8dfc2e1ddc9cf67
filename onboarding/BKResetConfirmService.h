#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKResetConfirmServiceDelegate.h"

#include <string>
#include <vector>

// Decodes a "rstfin" reply. Status 200 is the new user code as bare text: the code BKReplyUserCode reads
// in the body is the value; the server's "rcvmsgincorrect" is "ERR_BAD_FORMAT" (the rule
// alone would take that word of letters for a user code), and any other body (a proxy's page, say) is
// the localised "APPLICATION_UI_INVALIDUSER". Any other status is the message the base worded.
BKDecoded<std::string> BKDecodeResetConfirmReply(const BKReply& reply);

// "rstfin": finishes a passcode reset with the verification code, the account number, the whole card
// number, the card's second PIN and the new passcode, each after a "+" directly behind the word, then
// the version. A status-200 reply is read bare (never archived, no tap sound); when a delegate is set, a
// fresh accepted code becomes the user code (and her note that a new number is kept goes untold,
// BKNewNumberKeeping::forgetKeptNote) and the delegate hears resetConfirmServiceWithPassCode.
// Any other status is read the standard way (archived) and its text reported as the failure. A replay
// stores nothing.
class BKResetConfirmService final : public BKCommand<BKResetConfirmService, BKResetConfirmServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKResetConfirmService", "rstfin").joinedByPlus().readingBareWhenAccepted();

    const std::string& ConfirmCode() const { return confirmCode_; }
    void setConfirmCode(std::string code) { confirmCode_ = std::move(code); }
    const std::string& accNo() const { return accNo_; }
    void setAccNo(std::string number) { accNo_ = std::move(number); }
    // The whole 16-digit card number, without separators.
    const std::string& card4last() const { return card4last_; }
    void setCard4last(std::string number) { card4last_ = std::move(number); }
    const std::string& card2pin() const { return card2pin_; }
    void setCard2pin(std::string pin) { card2pin_ = std::move(pin); }
    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    std::vector<std::string> requestFields() const {
        return {confirmCode_, accNo_, card4last_, card2pin_, passcode_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const { return BKDecodeResetConfirmReply(reply); }
    // The value is the user code, never shown.
    std::string shownText(const std::string&) const { return parsedMessage(); }
    bool apply(const std::string& userCode);
    void report(BKResetConfirmServiceDelegate& delegate, const BKDecoded<std::string>& decoded) {
        if (decoded) {
            delegate.resetConfirmServiceWithPassCode(*this, passcode_);
        } else {
            delegate.resetConfirmServiceFailedWithError(*this, decoded.error().text);
        }
    }

private:
    friend BKCommand;
    BKResetConfirmService() = default;

    std::string confirmCode_;
    std::string accNo_;
    std::string card4last_;
    std::string card2pin_;
    std::string passcode_;
};
