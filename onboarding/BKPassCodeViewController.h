#pragma once

#include "core/commands/BKUpdateAccountInfoServiceDelegate.h"
#include "onboarding/BKLogin4SimCardServiceDelegate.h"
#include "onboarding/BKLoginServiceDelegate.h"
#include "onboarding/BKPasscodeFormViewController.h"
#include "onboarding/BKRegisterServiceDelegate.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"
#include "platform/view/AlertViewDelegate.h"

#include <memory>
#include <string>
#include <string_view>

class BKLogin4SimCardService;
class BKLoginService;
class BKRegisterService;
class BKResetPasswordService;
class BKUpdateAccountInfoService;

// The door of the application ("passcodeView"). Its mode is never stored: it is read from the settings'
// user code and registration flag whenever the table or sendData needs it:
//   Creation          no user code, not registered at the bank's centre: a new passcode and its
//                     confirmation, checked against the passcode rule and stored with "save";
//   ExistingPasscode  no user code, registered at the centre: the passcode the bank already holds
//                     (seven-character pattern), stored with "save";
//   Login             a user code: any passcode that passes the character screen, sent with "lgn".
// After "save" the screen fetches the account list ("lif") and, whatever it answers, opens the first
// account list at once when the screen loaded without a user code; an accepted login flips the window
// to a new main menu. A refused login clears the field and shows the server's text (and deletes the
// Touch ID item when the passcode came from it); a locked passcode shows "password.locked.forever" and,
// when that alert goes, asks for a reset and opens the reset screen.
//
// The fingerprint button (offered from system 9 on with a user code) reads the passcode from the
// Touch ID item behind the fingerprint check, off the main thread, and logs in with it; without an item
// it opens the Touch ID enrolment. The SIM-card login is wired but never offered (showSimCard is NO).
//
// The screen owns every command it sends (replaced on each send) and is their delegate; each outcome
// first stops the loading overlay. Start, time-out, expired login, connection failure and firewall
// pages are the base's. Main thread only, except the keychain read, whose answer comes back to it.
class BKPassCodeViewController : public BKPasscodeFormViewController,
                                 public BKRegisterServiceDelegate,
                                 public BKLoginServiceDelegate,
                                 public BKResetPasswordServiceDelegate,
                                 public platform::AlertViewDelegate,
                                 public BKUpdateAccountInfoServiceDelegate,
                                 public BKLogin4SimCardServiceDelegate {
public:
    enum class Mode { Creation, ExistingPasscode, Login };

    // The mode the settings give now.
    static Mode currentMode();

    BKPassCodeViewController() = default;
    std::string className() const override { return "BKPassCodeViewController"; }

    // Whether the user code was empty when the view loaded: the end of a first run.
    bool firstLogin() const { return firstLogin_; }
    // The fingerprint button's guard: set by a tap that starts a keychain read, cleared by the next tap.
    bool isPushed() const { return isPushed_; }
    const std::shared_ptr<BKRegisterService>& registerService() const { return registerService_; }
    const std::shared_ptr<BKLoginService>& loginService() const { return loginService_; }
    const std::shared_ptr<BKUpdateAccountInfoService>& updateAccountInfoService() const {
        return updateAccountInfoService_;
    }
    const std::shared_ptr<BKResetPasswordService>& resetPasswordService() const {
        return resetPasswordService_;
    }
    const std::shared_ptr<BKLogin4SimCardService>& loginSim() const { return loginSim_; }

    // Whether the login-method buttons offer the fingerprint: a system of major version 9 or later and a
    // stored user code. The major version is the number the version text begins with, read from its
    // first character, or its first two when it begins with "1".
    static bool showFingerPrint();
    // Whether the SIM-card login is offered: never.
    static bool showSimCard() { return false; }
    // Whether a SIM-card login now is the first one after installation (no user code, not registered
    // at the centre).
    static bool isImmediatlyAfterInstallationLogin();

    void viewDidLoad() override;

    // --- Table ----------------------------------------------------------------------------------
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Actions --------------------------------------------------------------------------------
    // The checks of the mode, in order, then "save" or "lgn" with the typed passcode.
    void sendData() override;
    // The forgotten-passcode link: after the network test, the reset request.
    void btnForget_tap();
    // The fingerprint button: every other tap, starting with the first, reads the Touch ID item.
    void goToTouchID();
    // Reads the Touch ID item with the fingerprint check ("APPLICATION_UI_FINGERSCAN"); the answer comes
    // back on the main thread: the passcode logs in, no item opens the enrolment, a failed fingerprint
    // shows "APPLICATION_UI_FAILFINGERPRINT", anything else (a dismissed prompt) does nothing.
    void copyMatchingAsync();
    // The SIM-card login: type 0 right after installation, otherwise type 1.
    void goToDigitalSignatureLogin();

    // --- Outcomes -------------------------------------------------------------------------------
    void registerServiceRegisterMobile(BKRegisterService& service, const std::string& mobile) override;
    void registerServiceFailedPermanent(BKRegisterService& service) override;
    void loginServiceSeccess(BKLoginService& service) override;
    void loginServiceSeccessFailedWithString(BKLoginService& service, const std::string& text) override;
    void loginServiceFailedPermanent(BKLoginService& service) override;
    void updateAccountInfoServiceSeccessWithString(BKUpdateAccountInfoService& service,
                                                   const std::string& text) override;
    void resetPasswordServiceWithString(BKResetPasswordService& service, const std::string& text) override;
    void resetPasswordServiceFailedWithError(BKResetPasswordService& service,
                                             const std::string& text) override;
    void loginSimCardAfterInstallationRegisterMobile(BKLogin4SimCardService& service,
                                                     const std::string& mobile) override;
    void loginSimCardNeedPasscode(BKLogin4SimCardService& service) override;
    void loginSimCardSuccess(BKLogin4SimCardService& service) override;
    // The screen is never left covered: the server's text is shown.
    void loginSimCardPasscodeFailedFailedWithString(BKLogin4SimCardService& service,
                                                    const std::string& text) override;
    // The locked-passcode alert, the only alert with this delegate, is going: the reset request.
    void alertViewWillDismissWithButtonIndex(platform::AlertView& alertView, int buttonIndex) override;

protected:
    int passcodeRowCount() const override;
    // Row 0 of the creation is the new passcode.
    std::string_view captionKeyForRow(int row) const override;
    std::string_view sendRowTitleKey() const override;
    bool leftItemsSupplementBackButton() const override;

private:
    // The key of the first check that refuses the typed passcode in `mode`, and whether the cursor
    // goes back into the field; an empty key when the passcode may be sent.
    struct Refusal {
        std::string message;
        bool moveCursor = true;
    };
    Refusal firstRefusal(Mode mode) const;
    void sendSave();
    void sendLogin(std::string passcode, bool fromTouchId);
    void sendResetRequest();
    void sendAccountListRequest();
    void showLockedAlert();
    void loginAccepted();
    void openFirstAccountList();
    std::shared_ptr<platform::View> makeForgetPasswordLink(double width);
    std::shared_ptr<platform::View> makeLoginMethodButtons(double width);
    std::shared_ptr<BKPassCodeViewController> self();

    bool firstLogin_ = false;
    bool isPushed_ = false;
    std::shared_ptr<BKRegisterService> registerService_;
    std::shared_ptr<BKLoginService> loginService_;
    std::shared_ptr<BKUpdateAccountInfoService> updateAccountInfoService_;
    std::shared_ptr<BKResetPasswordService> resetPasswordService_;
    std::shared_ptr<BKLogin4SimCardService> loginSim_;
};
