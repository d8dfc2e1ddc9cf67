#pragma once

#include "onboarding/BKMobileChangeStepTwoServiceDelegate.h"
#include "onboarding/BKRegisterServiceDelegate.h"
#include "onboarding/BKResetConfirmServiceDelegate.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "platform/view/TextField.h"
#include "ui/BKForm.h"
#include "ui/BKTableViewController.h"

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
//              logs in with the user code the settings now hold.
// A registration locked for good shows "password.locked.forever.inRegister"; dismissing that alert
// starts a passcode reset ("reset+"), which opens the reset screen.
//
// The screen owns the command in flight (one of each kind, replaced on each send) and is its delegate.
// Every outcome it hears first stops the loading overlay; start, time-out, expired login, connection
// failure and firewall pages are the base's. Main thread only.
class BKVerifyViewController : public BKTableViewController,
                               public BKRegisterServiceDelegate,
                               public BKMobileChangeStepTwoServiceDelegate,
                               public BKResetConfirmServiceDelegate,
                               public BKResetPasswordServiceDelegate,
                               public platform::TextFieldDelegate,
                               public platform::AlertViewDelegate {
public:
    static constexpr std::int32_t kMobileTypeRegistration = 0;
    static constexpr std::int32_t kMobileTypeReset = 1;
    static constexpr std::int32_t kMobileTypeChange = 2;
    // The tags of the two passcode fields of the reset flow.
    static constexpr std::int64_t kPasscodeFieldTag = 0;
    static constexpr std::int64_t kConfirmationFieldTag = 1;
    // The code field's tag, apart from the passcode fields' so that typing a code is never kept as one.
    static constexpr std::int64_t kCodeFieldTag = 2;

    BKVerifyViewController();
    std::string className() const override { return "BKVerifyViewController"; }

    std::int32_t MobileType() const { return mobileType_; }
    void setMobileType(std::int32_t type) { mobileType_ = type; }
    // The change flow: the new full number (country code and number) that "cm1" carried.
    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number) { mobileNumber_ = std::move(number); }
    // The reset flow: the passcode and its confirmation as typed; both "" when the view loads.
    const std::string& passcode() const { return form_.value(kPasscodeFieldTag); }
    const std::string& confirmpasscode() const { return form_.value(kConfirmationFieldTag); }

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
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // The row of the last section is Next: the checks, then the request of the flow.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Fields ---------------------------------------------------------------------------------
    // Typing in a passcode field is always accepted and kept (tag 0 the passcode, tag 1 its
    // confirmation).
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;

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

private:
    bool isResetFlow() const { return mobileType_ == kMobileTypeReset; }
    int nextSection() const { return isResetFlow() ? 2 : 1; }
    void sendData();
    // The key of the first check the new passcode fails, or empty when it passes them all.
    std::string_view failedPasscodeCheck() const;
    void pushFromStoryboard(const std::string& identifier);
    void pushPasscodeScreen();
    // Clears what belonged to the old passcode and enters the system with the new user code.
    void finishReset();

    std::int32_t mobileType_ = kMobileTypeRegistration;
    std::string mobileNumber_;
    // The reset flow's passcode rows and what was typed in them; the code is read from its field.
    BKForm form_;
    std::shared_ptr<BKRegisterService> registerService_;
    std::shared_ptr<BKMobileChangeStepTwoService> changeService_;
    std::shared_ptr<BKResetConfirmService> resetConfirmService_;
    std::shared_ptr<BKResetPasswordService> resetPasswordService_;
    std::weak_ptr<platform::AlertView> lockedAlert_;
};
