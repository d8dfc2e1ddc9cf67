#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKChangePasscodeServiceDelegate.h"

#include <string>
#include <vector>

// What a passcode change reply says: the text to show, and whether it is the lock.
struct BKChangePasscodeReply {
    bool locked = false;
    std::string text;

    bool operator==(const BKChangePasscodeReply&) const = default;
};

// "cpw": changes the application passcode; the fields are the current and the new passcode (the
// confirmation stays on the device). The reply is read the standard way and archived; a reply whose
// message key is "password.locked" is the lock, every other reply goes to the delegate with its text.
// It stores nothing.
class BKChangePasscodeService final
    : public BKCommand<BKChangePasscodeService, BKChangePasscodeServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChangePasscodeService", "cpw");

    const std::string& CurrentPasscode() const { return currentPasscode_; }
    void setCurrentPasscode(std::string passcode) { currentPasscode_ = std::move(passcode); }
    const std::string& NewPasscode() const { return newPasscode_; }
    void setNewPasscode(std::string passcode) { newPasscode_ = std::move(passcode); }

    std::vector<std::string> requestFields() const { return {currentPasscode_, newPasscode_}; }
    BKDecoded<BKChangePasscodeReply> decode(const BKReply& reply) const {
        return BKChangePasscodeReply{reply.parts.messageKey == "password.locked", reply.message};
    }
    std::string shownText(const BKChangePasscodeReply& answer) const { return answer.text; }
    void report(BKChangePasscodeServiceDelegate& delegate, const BKDecoded<BKChangePasscodeReply>& decoded) {
        if (decoded->locked) {
            delegate.changePasscodeServiceFailedPermanent(*this);
        } else {
            delegate.changePasscodeServiceSeccessWithString(*this, parsedMessage()); // the text, mended
        }
    }

private:
    friend BKCommand;
    BKChangePasscodeService() = default;

    std::string currentPasscode_;
    std::string newPasscode_;
};
