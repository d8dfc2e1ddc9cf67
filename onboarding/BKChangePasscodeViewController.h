#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKChangeAccountPasswordServiceDelegate.h"
#include "banking/BKPasscodeChangeScreen.h"
#include "onboarding/BKChangePasscodeServiceDelegate.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKAccountManagementViewControllerDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstdint>
#include <memory>
#include <string>

class Account;
class BKChangeAccountPasswordService;
class BKChangePasscodeService;
class BKResetPasswordService;

// Changes the application passcode ("cpw", type 2) or the 4-character password of one account ("pin",
// types 0 and 1) (storyboard identifier "changePasscodeViewController"). The opener sets the type and,
// for type 0, the account, then pushes it; in type 1 the customer picks the account here. The form
// checks everything at once and shows every failed check in one alert. Every "cpw" answer but the lock
// deletes the Touch ID item, since the stored passcode may no longer be the right one; the lock starts
// a passcode reset ("reset+"), whose form then replaces the whole navigation stack. The screen owns the
// commands it sent last; the typed values live in memory only and stay after a reply. Main thread only.
class BKChangePasscodeViewController : public BKFormTableViewController,
                                       public BKPasscodeChangeScreen,
                                       public platform::AlertViewDelegate,
                                       public BKChangePasscodeServiceDelegate,
                                       public BKChangeAccountPasswordServiceDelegate,
                                       public BKAccountManagementViewControllerDelegate,
                                       public BKResetPasswordServiceDelegate {
public:
    // The field tags.
    enum FieldTag : int { kCurrentTag = 0, kNewTag = 1, kConfirmTag = 2 };
    // The longest account password, in UTF-16 units.

    BKChangePasscodeViewController();
    std::string className() const override { return "BKChangePasscodeViewController"; }

    // Set by the opener before the screen loads.
    std::int32_t PassCodeType() const { return passCodeType_; }
    void setPassCodeType(std::int32_t type) override { passCodeType_ = type; }
    // The account whose password changes (types 0 and 1); null until one is given or chosen.
    const std::shared_ptr<::Account>& Account() const { return account_; }
    void setAccount(std::shared_ptr<::Account> account) override { account_ = std::move(account); }

    // The typed values ("" when the view loads) and the commands sent last.
    const std::string& oldpassword() const { return form().value(kCurrentTag); }
    const std::string& newpassword() const { return form().value(kNewTag); }
    const std::string& confirmpassword() const { return form().value(kConfirmTag); }
    const std::shared_ptr<BKChangePasscodeService>& changePasscodeService() const {
        return changePasscodeService_;
    }
    const std::shared_ptr<BKChangeAccountPasswordService>& changeAccountPasswordService() const {
        return changeAccountPasswordService_;
    }
    const std::shared_ptr<BKResetPasswordService>& resetPasswordService() const {
        return resetPasswordService_;
    }

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // The texts of every failed check, joined without separator ("" when all pass).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, screens the values and sends "cpw" or "pin".
    void sendData();
    // The account picker's answer (type 1): the account row names the chosen account.
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;

    // --- Outcomes -------------------------------------------------------------------------------
    void changePasscodeServiceSeccessWithString(BKChangePasscodeService& service,
                                                const std::string& text) override;
    void changePasscodeServiceFailedPermanent(BKChangePasscodeService& service) override;
    void changeAccountPasswordServiceSeccessWithString(BKChangeAccountPasswordService& service,
                                                       const std::string& text) override;
    void resetPasswordServiceWithString(BKResetPasswordService& service, const std::string& text) override;
    void resetPasswordServiceFailedWithError(BKResetPasswordService& service,
                                             const std::string& text) override;
    // The lock alert going away, whatever the button, sends the reset request.
    void alertViewWillDismissWithButtonIndex(platform::AlertView& alertView, int buttonIndex) override;

    // --- Table ----------------------------------------------------------------------------------
    // The field rows follow the account row when there is one (ownRowCell), sharing its prototype.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;

    // --- Fields ---------------------------------------------------------------------------------
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // Next moves to the following field; Go on the confirmation sends.
    bool textFieldShouldReturn(platform::TextField& field) override;

protected:
    // The rows of the kind being changed are chosen when the view loads, empty.
    void clearFormOnLoad() override;
    void sendForm() override { sendData(); }
    // The account row (type 1) opens the account picker.
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    std::shared_ptr<BKChangePasscodeViewController> self();
    bool changesAccountPassword() const { return passCodeType_ != kTypeApplicationPasscode; }
    bool hasAccountRow() const { return passCodeType_ == kTypeAccountPasswordOfChosenAccount; }
    void styleAccountRow(platform::TableViewCell& cell) const;
    void openAccountPicker();
    void showAlert(const std::string& text);

    std::int32_t passCodeType_ = 0;
    std::shared_ptr<::Account> account_;
    std::shared_ptr<BKChangePasscodeService> changePasscodeService_;
    std::shared_ptr<BKChangeAccountPasswordService> changeAccountPasswordService_;
    std::shared_ptr<BKResetPasswordService> resetPasswordService_;

    static const BKFormRow kPasscodeRows[];
};
