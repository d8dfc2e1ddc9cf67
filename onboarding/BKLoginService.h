#pragma once

#include "core/BKLocalization.h"
#include "onboarding/BKLoginServiceDelegate.h"
#include "onboarding/BKPasscodeLoginCommand.h"

// "lgn": logs a registered device in with its passcode. "OK" is the success whatever the status; then
// "password.locked" (with a status other than 503 and 504) is the lock, and anything else a refusal
// with its text looked up in the string table: the bank's own refusal, or a server's failure told as
// such (refusedByTheBank() tells them apart, BKDecodeLoginReply).
class BKLoginService final : public BKPasscodeLoginCommand<BKLoginService, BKLoginServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKLoginService", "lgn").withoutVersion().readingBare();

    // Whether the passcode came from the Touch ID item; never sent, read back by the delegate when the
    // login is refused (with refusedByTheBank()).
    bool touchId() const { return touchId_; }
    void setTouchId(bool fromTouchId) { touchId_ = fromTouchId; }

    void report(BKLoginServiceDelegate& delegate, const BKDecoded<BKLoginReply>& decoded) {
        switch (decoded->outcome) {
        case BKLoginOutcome::Accepted:
            delegate.loginServiceSeccess(*this);
            return;
        case BKLoginOutcome::Locked:
            delegate.loginServiceFailedPermanent(*this);
            return;
        case BKLoginOutcome::Refused:
        case BKLoginOutcome::ServerFailed:
            noteRefusal(*decoded);
            delegate.loginServiceSeccessFailedWithString(*this, BKLocalizedString(decoded->text));
            return;
        }
    }

private:
    friend BKCommand;
    BKLoginService() = default;

    bool touchId_ = false;
};
