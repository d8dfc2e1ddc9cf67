#pragma once

#include "onboarding/BKLogin4TouchIDServiceDelegate.h"
#include "onboarding/BKPasscodeFormViewController.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"
#include "platform/view/AlertViewDelegate.h"

#include <memory>
#include <string>
#include <string_view>

class BKLogin4TouchIDService;
class BKResetPasswordService;

// The Touch ID enrolment ("passcode4TouchIDViewController"), pushed by the passcode screen when the
// device holds no Touch ID item yet. The customer types the passcode once; the screen checks it (the
// character screen, not empty, the eight-character pattern; no run test), logs in with it and, when the
// server accepts it, hands it to the keychain behind the fingerprint check and flips the window to a new
// main menu without waiting for the keychain. A refusal deletes any item of this number before the
// server's text is shown, and keeps what was typed; a locked passcode shows "password.locked.forever" and,
// when that alert goes, asks for a reset and opens the reset screen. The confirmation row, shown only
// while no user code is stored, is neither compared nor sent.
//
// The screen owns its commands (replaced on each send) and is their delegate; each outcome first stops
// the loading overlay. Start, time-out, expired login, connection failure and firewall pages are the
// base's. Main thread only.
class BKPasscode4TouchIDViewController : public BKPasscodeFormViewController,
                                         public BKLogin4TouchIDServiceDelegate,
                                         public platform::AlertViewDelegate,
                                         public BKResetPasswordServiceDelegate {
public:
    BKPasscode4TouchIDViewController() = default;
    std::string className() const override { return "BKPasscode4TouchIDViewController"; }

    const std::shared_ptr<BKLogin4TouchIDService>& loginService() const { return loginService_; }
    const std::shared_ptr<BKResetPasswordService>& resetPasswordService() const {
        return resetPasswordService_;
    }

    // The checks, then "lgn" with the typed passcode.
    void sendData() override;

    // --- Outcomes -------------------------------------------------------------------------------
    void loginPasscodeSuccess(BKLogin4TouchIDService& service) override;
    void loginPasscodeFailedFailedWithString(BKLogin4TouchIDService& service,
                                             const std::string& text) override;
    void login4TouchIDServiceFailedPermanent(BKLogin4TouchIDService& service) override;
    void resetPasswordServiceWithString(BKResetPasswordService& service, const std::string& text) override;
    void resetPasswordServiceFailedWithError(BKResetPasswordService& service,
                                             const std::string& text) override;
    // The locked-passcode alert, the only alert with this delegate, is going: the reset request.
    void alertViewWillDismissWithButtonIndex(platform::AlertView& alertView, int buttonIndex) override;

protected:
    int passcodeRowCount() const override;
    std::string_view sendRowTitleKey() const override;
    std::string_view headerTextKey() const override { return "APPLICATION_UI_PASSCODETOUCHID"; }

private:
    std::shared_ptr<BKPasscode4TouchIDViewController> self();

    std::shared_ptr<BKLogin4TouchIDService> loginService_;
    std::shared_ptr<BKResetPasswordService> resetPasswordService_;
};
