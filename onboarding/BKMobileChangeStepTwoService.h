#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKMobileChangeStepTwoServiceDelegate.h"

#include <string>
#include <vector>

// An accepted "cm2" reply: the new user code and the text to show.
struct BKMobileChangeReply {
    std::string userCode;
    std::string text;

    bool operator==(const BKMobileChangeReply&) const = default;
};

// Decodes a "cm2" reply: a reply the base worded is that message; a data reply is accepted when its
// action code is "0" and its first data field is a user code as BKReplyUserCode reads one, with
// the localised message key as its text. A code that fails the rule is the localised
// "APPLICATION_UI_INVALIDUSER"; any other data reply does not fit ("ERR_BAD_FORMAT").
BKDecoded<BKMobileChangeReply> BKDecodeMobileChangeReply(const BKReply& reply);

// "cm2": sends the new mobile number and the verification code that "cm1" brought to it. The reply is
// read the standard way but never archived, because an accepted reply carries the new user code. A fresh
// accepted reply deletes the Touch ID item of the old number, moves her order notes to the new number and
// saves them with it in one transaction, then sets the new user code (memory and keychain) whatever that
// save did: the bank holds the change, and the login of this run needs the code. When the save fails,
// nothing is rolled back: number and notes stay pending together, for the next save to write (an order's
// note saves what is pending first, so no order leaves while the number is unsaved), the change is handed
// to BKNewNumberKeeping, which keeps it for the run once this command has gone, and the outcome is its
// words of the cause (notSavedText), never the bank's "changed". A replay is worded the same way but
// stores and deletes nothing. The delegate hears every reply.
class BKMobileChangeStepTwoService final
    : public BKCommand<BKMobileChangeStepTwoService, BKMobileChangeStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKMobileChangeStepTwoService", "cm2").neverArchived();
    static constexpr auto kDelegateMessage =
        &BKMobileChangeStepTwoServiceDelegate::mobileChangeStepTwoServiceSuccessWithString;

    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number) { mobileNumber_ = std::move(number); }
    const std::string& ConfirmCode() const { return confirmCode_; }
    void setConfirmCode(std::string code) { confirmCode_ = std::move(code); }

    std::vector<std::string> requestFields() const { return {mobileNumber_, confirmCode_}; }
    BKDecoded<BKMobileChangeReply> decode(const BKReply& reply) const {
        return BKDecodeMobileChangeReply(reply);
    }
    std::string shownText(const BKMobileChangeReply& accepted) const { return accepted.text; }
    bool apply(const BKMobileChangeReply& accepted);
    // That the bank has changed the number but this device has not kept it yet, by the cause: the words
    // BKNewNumberKeeping holds.
    std::string notSavedText() const;

private:
    friend BKCommand;
    BKMobileChangeStepTwoService() = default;

    std::string mobileNumber_;
    std::string confirmCode_;
};
