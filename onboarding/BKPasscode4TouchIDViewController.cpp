/*
 * Runs the Touch ID enrolment screen on the shared passcode form. The row count and the send-row
 * title depend on whether a user code is stored. A send checks the passcode, then logs in with it.
 * Success stores the passcode without waiting and flips to the main menu, and a refusal shows the
 * server's text. A locked passcode shows an alert; when it is dismissed, a reset request goes out,
 * and its success pushes the reset screen.
 */
#include "onboarding/BKPasscode4TouchIDViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKLogin4TouchIDService.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKResetPasswordService.h"
#include "platform/view/AlertView.h"

namespace {
// True when the shared utility's user code is empty; both the row count and the send-row title
// turn on this.
bool hasNoUserCode() {
    return BKUtility::sharedUtility().Code().empty();
}
} // namespace

std::shared_ptr<BKPasscode4TouchIDViewController> BKPasscode4TouchIDViewController::self() {
    return std::dynamic_pointer_cast<BKPasscode4TouchIDViewController>(sharedFrame());
}

// Two rows only while no user code is stored and the utility is not registering: an empty code
// with isRegister false gives 2, and any stored code gives 1.
int BKPasscode4TouchIDViewController::passcodeRowCount() const {
    return hasNoUserCode() && !BKUtility::sharedUtility().isRegister() ? 2 : 1;
}

std::string_view BKPasscode4TouchIDViewController::sendRowTitleKey() const {
    return hasNoUserCode() ? "APPLICATION_UI_NEXTSTEP" : "APPLICATION_UI_LOGIN";
}

void BKPasscode4TouchIDViewController::sendData() {
    if (!passesLoginPasscodeChecks())
        return;
    // Each send makes a new command, and loginService_ stops holding the previous one.
    loginService_ = BKLogin4TouchIDService::create();
    loginService_->setPasscode(passcode());
    // The passcode goes into a request line, so it is screened once more right before it leaves.
    sendCommand(*loginService_, {passcode()});
}

// --- Outcomes ------------------------------------------------------------------------------------

void BKPasscode4TouchIDViewController::loginPasscodeSuccess(BKLogin4TouchIDService&) {
    playLoginFeedback(BKVibration::UnlessSilent);
    // Not awaited: a failure to store shows its own alert over the main menu.
    BKUtility::sharedUtility().addItemAsync(passcode());
    enterMainMenu();
}

void BKPasscode4TouchIDViewController::loginPasscodeFailedFailedWithString(BKLogin4TouchIDService& service,
                                                                           const std::string& text) {
    // Only the bank's refusal drops a stored passcode; a server's failure says nothing of it.
    if (service.refusedByTheBank())
        BKUtility::sharedUtility().deleteItemAsync();
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPasscode4TouchIDViewController::login4TouchIDServiceFailedPermanent(BKLogin4TouchIDService&) {
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"),
                                BKLocalizedString("password.locked.forever"),
                                std::dynamic_pointer_cast<platform::AlertViewDelegate>(sharedFrame()),
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}

// Any button index starts the reset; the new command replaces any earlier one held in
// resetPasswordService_.
void BKPasscode4TouchIDViewController::alertViewWillDismissWithButtonIndex(platform::AlertView&, int) {
    resetPasswordService_ = BKResetPasswordService::create();
    sendCommand(*resetPasswordService_);
}

void BKPasscode4TouchIDViewController::resetPasswordServiceWithString(BKResetPasswordService&,
                                                                      const std::string&) {
    // The reply text is unused; success only opens the reset screen from this screen's storyboard.
    pushScreen(ownStoryboard(), "newResetPasscodeViewController");
}

void BKPasscode4TouchIDViewController::resetPasswordServiceFailedWithError(BKResetPasswordService&,
                                                                           const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
