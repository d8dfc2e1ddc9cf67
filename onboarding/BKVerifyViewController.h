#pragma once

#include "onboarding/BKMobileChangeStepTwoServiceDelegate.h"
#include "onboarding/BKRegisterServiceDelegate.h"
#include "onboarding/BKResetConfirmServiceDelegate.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class AlertView;
}
class BKMobileChangeStepTwoService;
class BKRegisterService;
class BKResetConfirmService;
class BKResetPasswordService;

// The screen on which the customer types the code the server sent by SMS ("verifyController"). Its
// `MobileType`, set by the opener before the screen loads, chooses the flow:
//   0          a first registration: the code goes out with "confirm"; acceptance pushes the passcode
//              screen, which reads the user code and the registered-at-centre flag itself;
//   1          the end of a passcode reset: the code and a new passcode (typed twice) go out with
//              "rstfin"; success clears the saved entries, the inbox, the accounts and the Touch ID
//              item and makes the first account list (no user code) or the main menu the root;
//   any other  (2 in use) a change of the registered number: the code and `MobileNumber` go out with
//              "cm2"; whatever the server answers, the passcode screen follows, so that the customer
//              logs in with the user code the settings now hold. A change the bank made that this
//              device could not keep yet is told by its cause, with a way to try the save again, never
//              as done: the command hands it to BKNewNumberKeeping, which this screen asks to tell it.
// A registration locked for good shows "password.locked.forever.inRegister"; dismissing that alert
// starts a passcode reset ("reset+"), which opens the reset screen.
//
// The screen owns the command in flight (one of each kind, replaced on each send) and is its delegate.
// Every outcome it hears first stops the loading overlay; start, time-out, expired login, connection
// failure and firewall pages are the base's. Main thread only.
class BKVerifyViewController : public BKFormTableViewController,
                               public BKRegisterServiceDelegate,
                               public BKMobileChangeStepTwoServiceDelegate,
                               public BKResetConfirmServiceDelegate,
                               public BKResetPasswordServiceDelegate,
                               public platform::AlertViewDelegate {
public:
    static constexpr std::int32_t kMobileTypeRegistration = 0;
    static constexpr std::int32_t kMobileTypeReset = 1;
    static constexpr std::int32_t kMobileTypeChange = 2;
    // The tags of the two passcode fields of the reset flow.
    static constexpr std::int64_t kPasscodeFieldTag = 0;
    static constexpr std::int64_t kConfirmationFieldTag = 1;
    // The code field's tag, apart from the passcode fields'.
    static constexpr std::int64_t kCodeFieldTag = 2;

    BKVerifyViewController();
    std::string className() const override { return "BKVerifyViewController"; }

    std::int32_t MobileType() const { return mobileType_; }
    // Also chooses the form: the reset flow's holds the new passcode's rows below the code.
    void setMobileType(std::int32_t type);
    // The change flow: the new full number (country code and number) that "cm1" carried.
    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number) { mobileNumber_ = std::move(number); }
    // The reset flow: the passcode and its confirmation as typed; both "" when the view loads.
    const std::string& passcode() const { return form().value(kPasscodeFieldTag); }
    const std::string& confirmpasscode() const { return form().value(kConfirmationFieldTag); }

    const std::shared_ptr<BKRegisterService>& registerService() const { return registerService_; }
    const std::shared_ptr<BKMobileChangeStepTwoService>& mobileChangeService() const {
        return changeService_;
    }
    const std::shared_ptr<BKResetConfirmService>& resetConfirmService() const { return resetConfirmService_; }
    const std::shared_ptr<BKResetPasswordService>& resetPasswordService() const {
        return resetPasswordService_;
    }

    // The code field, while its row is on screen.
    std::shared_ptr<platform::TextField> codeField() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Puts the focus in the code field.
    void viewDidAppear(bool animated) override;

    // --- Table ----------------------------------------------------------------------------------
    // The field rows are form rows high; the Next row keeps the table's height.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // The code's caption and, in the reset flow, the passcode's rule above its rows: 50-point headers
    // of their own.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Outcomes -------------------------------------------------------------------------------
    void registerServiceRegisterMobile(BKRegisterService& service, const std::string& mobile) override;
    void registerServiceFailedPermanent(BKRegisterService& service) override;
    void mobileChangeStepTwoServiceSuccessWithString(BKMobileChangeStepTwoService& service,
                                                     const std::string& text) override;
    void resetConfirmServiceWithPassCode(BKResetConfirmService& service,
                                         const std::string& passcode) override;
    void resetConfirmServiceFailedWithError(BKResetConfirmService& service, const std::string& text) override;
    void resetPasswordServiceWithString(BKResetPasswordService& service, const std::string& text) override;
    void resetPasswordServiceFailedWithError(BKResetPasswordService& service,
                                             const std::string& text) override;
    // The dismissal of the locked-registration alert, whatever the button, starts the reset.
    void alertViewWillDismissWithButtonIndex(platform::AlertView& alertView, int buttonIndex) override;

protected:
    // Next: the code (screened first, whichever the flow), the reset's passcode checks, then the
    // request of the flow.
    void sendForm() override;
    std::string_view sendRowTitleKey() const override;
    std::string_view sendRowCellIdentifier() const override;

private:
    bool isResetFlow() const { return mobileType_ == kMobileTypeReset; }
    // The text of the first check the new passcode fails, or empty when it passes them all.
    std::string failedPasscodeCheck() const;
    void pushFromStoryboard(const std::string& identifier);
    void pushPasscodeScreen();
    // Clears what belonged to the old passcode and enters the system with the new user code.
    void finishReset();

    std::int32_t mobileType_ = kMobileTypeRegistration;
    std::string mobileNumber_;
    std::shared_ptr<BKRegisterService> registerService_;
    std::shared_ptr<BKMobileChangeStepTwoService> changeService_;
    std::shared_ptr<BKResetConfirmService> resetConfirmService_;
    std::shared_ptr<BKResetPasswordService> resetPasswordService_;
    std::weak_ptr<platform::AlertView> lockedAlert_;
};
