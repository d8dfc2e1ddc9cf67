#pragma once

#include "onboarding/BKLogin4SimCardServiceDelegate.h"
#include "onboarding/BKPasscodeFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKLogin4SimCardService;

// The SIM-card passcode screen ("passcode4SimCardViewController"), pushed by the passcode screen when
// the server wants the application passcode with a SIM-card login. One passcode row, which takes the
// cursor when the screen appears; the passcode is checked as the Touch ID enrolment checks it (the
// character screen, not empty, the eight-character pattern) and sent with the SIM-card login of type 2
// ("mssplgna"). An accepted login flips the window to a new main menu; a refusal shows the server's
// text and keeps what was typed. HTTP failures, time-out and expired login are the base's.
//
// The screen owns its command (replaced on each send) and is its delegate; each outcome first stops the
// loading overlay. Main thread only.
class BKPasscode4SimCardViewController : public BKPasscodeFormViewController,
                                         public BKLogin4SimCardServiceDelegate {
public:
    BKPasscode4SimCardViewController() = default;
    std::string className() const override { return "BKPasscode4SimCardViewController"; }

    const std::shared_ptr<BKLogin4SimCardService>& loginService() const { return loginService_; }

    // Puts the cursor into the passcode field.
    void viewDidAppear(bool animated) override;
    // The checks, then "mssplgna" with the typed passcode.
    void sendData() override;

    // --- Outcomes -------------------------------------------------------------------------------
    void loginSimCardSuccess(BKLogin4SimCardService& service) override;
    void loginSimCardPasscodeFailedFailedWithString(BKLogin4SimCardService& service,
                                                    const std::string& text) override;

protected:
    int passcodeRowCount() const override { return 1; }
    std::string_view sendRowTitleKey() const override { return "APPLICATION_UI_LOGIN"; }
    std::string_view headerTextKey() const override { return "APPLICATION_UI_PASSCODESIMCARD"; }

private:
    std::shared_ptr<BKLogin4SimCardService> loginService_;
};
