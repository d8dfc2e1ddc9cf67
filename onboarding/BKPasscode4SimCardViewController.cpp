/*
 * Drives the SIM-card passcode screen. When it appears, the cursor goes to the passcode field. A
 * send runs the shared login checks, then a new passcode login command. Success flips to the main
 * menu; a refusal shows the server's text.
 */
#include "onboarding/BKPasscode4SimCardViewController.h"

#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKPasscodeRule.h"

void BKPasscode4SimCardViewController::viewDidAppear(bool animated) {
    BKPasscodeFormViewController::viewDidAppear(animated);
    setPassCodeTextFieldFirstResponder();
}

void BKPasscode4SimCardViewController::sendData() {
    // Stops here when a check fails; the check has already shown its alert and put the cursor back
    // in row 0.
    if (!passesLoginPasscodeChecks())
        return;
    loginService_ = BKLogin4SimCardService::create(BKLogin4SimCardService::kLoginTypeWithPasscode);
    loginService_->setPasscode(passcode());
    // The passcode goes into a request line, so it is screened once more right before it leaves.
    sendFormCommand(*loginService_);
}

void BKPasscode4SimCardViewController::loginSimCardSuccess(BKLogin4SimCardService&) {
    playLoginFeedback(BKVibration::UnlessSilent);
    enterMainMenu();
}

void BKPasscode4SimCardViewController::loginSimCardPasscodeFailedFailedWithString(BKLogin4SimCardService&,
                                                                                  const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
