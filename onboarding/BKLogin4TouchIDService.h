#pragma once

#include "core/BKLocalization.h"
#include "onboarding/BKLogin4TouchIDServiceDelegate.h"
#include "onboarding/BKPasscodeLoginCommand.h"

// "lgn" sent by the Touch ID enrolment with a typed passcode that is to be stored once the server has
// accepted it. Request and reply are those of BKLoginService; only the delegate protocol differs. The
// registry knows it by class name only (the word "lgn" belongs to BKLoginService).
class BKLogin4TouchIDService final
    : public BKPasscodeLoginCommand<BKLogin4TouchIDService, BKLogin4TouchIDServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKLogin4TouchIDService", "lgn").withoutVersion().readingBare();

    void report(BKLogin4TouchIDServiceDelegate& delegate, const BKDecoded<BKLoginReply>& decoded) {
        switch (decoded->outcome) {
        case BKLoginOutcome::Accepted:
            delegate.loginPasscodeSuccess(*this);
            return;
        case BKLoginOutcome::Locked:
            delegate.login4TouchIDServiceFailedPermanent(*this);
            return;
        case BKLoginOutcome::Refused:
        case BKLoginOutcome::ServerFailed:
            noteRefusal(*decoded);
            delegate.loginPasscodeFailedFailedWithString(*this, BKLocalizedString(decoded->text));
            return;
        }
    }

private:
    friend BKCommand;
    BKLogin4TouchIDService() = default;
};
