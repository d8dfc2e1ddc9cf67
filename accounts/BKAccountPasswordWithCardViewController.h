#pragma once

#include "accounts/BKGetAccountPasswordServiceDelegate.h"
#include "banking/BKCardPasswordScreen.h"
#include "platform/view/AlertViewDelegate.h"
#include "platform/view/TextField.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class Account;
class BKGetAccountPasswordService;

// Obtains the 4-character password of an account by proving possession of a card (storyboard
// identifier "accountPasswordWithCardViewController"): the account (given by the opener, or typed),
// the card number and the card's second password go to the server with "gap", and its answer is shown
// in an alert. When the server issued the password, the alert offers to go on to the change of the
// account password.
//
// The opener sets Account, or accNo and initialSettings, before the screen loads. In first-run mode the
// screen is the root of a modal navigation controller: it offers a cancel button that closes it and no
// saved-entry search. Outside it, starting to edit the card or account field opens the saved-entry
// search list once; the list's choice comes back through searchTableViewControllerWithString.
//
// The screen owns the command it sent last; the typed values live in memory only and stay after a
// reply. Main thread only.
class BKAccountPasswordWithCardViewController : public BKFormTableViewController,
                                                public BKCardPasswordScreen,
                                                public platform::AlertViewDelegate,
                                                public BKSearchTableViewControllerDelegate,
                                                public BKGetAccountPasswordServiceDelegate {
public:
    // The field tags.
    enum FieldTag : int { kCardNumberTag = 0, kCardPasswordTag = 1, kAccountNumberTag = 10 };
    // The second password has more than kShortestRefusedPassword and at most kLongestCardPassword
    // characters.
    static constexpr std::size_t kShortestRefusedPassword = 4;
    static constexpr std::size_t kLongestCardPassword = 12;
    // The index of the alert button that opens the change of the account password.
    static constexpr int kChangePasswordButtonIndex = 1;

    BKAccountPasswordWithCardViewController();
    std::string className() const override { return "BKAccountPasswordWithCardViewController"; }

    // --- Set by the opener before the screen loads ------------------------------------------------
    // The account whose password is wanted; when set, it is shown and not asked for.
    const std::shared_ptr<::Account>& Account() const { return account_; }
    void setAccount(std::shared_ptr<::Account> account) override { account_ = std::move(account); }
    // A number put into the typed-account field whenever its row is built (without Account only).
    const std::string& accNo() const { return accNo_; }
    void setAccNo(std::string number) override { accNo_ = std::move(number); }
    // First-run mode.
    bool initialSettings() const { return initialSettings_; }
    void setInitialSettings(bool on) override { initialSettings_ = on; }

    // --- State --------------------------------------------------------------------------------------
    const std::shared_ptr<BKGetAccountPasswordService>& getAccountPasswordService() const {
        return getAccountPasswordService_;
    }
    // The card number without "-", the second password and the typed account number; requests carry
    // the two numbers as the digits BKCardNumber and BKAccountNumber read from them.
    const std::string& cardnumber() const { return form().value(kCardNumberTag); }
    const std::string& cardpassword() const { return form().value(kCardPasswordTag); }
    const std::string& accountnumber() const { return form().value(kAccountNumberTag); }
    // Whether the open search list serves the card field; whether it has been shown and the screen has
    // not appeared since; whether a value has just come back from it.
    bool isCard() const { return isCard_; }
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // First-run mode's cancel button: closes the modal navigation controller.
    void btnCancel_tap();

    // The texts of every failed check, joined without separator ("" when all pass).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, screens the values and sends "gap".
    void sendData();

    // --- Outcomes -----------------------------------------------------------------------------------
    void getAccountPasswordServiceSeccessWithString(BKGetAccountPasswordService& service,
                                                    const std::string& text) override;
    void getAccountPasswordServiceAndShowAlertSeccessWithString(BKGetAccountPasswordService& service,
                                                                const std::string& text) override;
    // The issued-password alert's second button opens the change of the account password.
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void searchTableViewControllerWithString(BKSearchTableViewController& controller,
                                             const std::string& value) override;

    // --- Table --------------------------------------------------------------------------------------
    // The account row is the given account's name when there is one, else the typed-number field.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;

    // --- Fields -------------------------------------------------------------------------------------
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

protected:
    // A typed account number stays when the view loads; the card's values start anew.
    void clearFormOnLoad() override;
    void sendForm() override;
    std::string_view sendRowTitleKey() const override;
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASEENTERACCOUNTNUMBER"; }
    // The send row may have served as the account row before.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;

private:
    std::shared_ptr<BKAccountPasswordWithCardViewController> self();
    std::shared_ptr<platform::TableViewCell> accountRow(platform::TableView& tableView);
    void showFirstRunBars();

    std::shared_ptr<::Account> account_;
    std::string accNo_;
    bool initialSettings_ = false;
    std::shared_ptr<BKGetAccountPasswordService> getAccountPasswordService_;
    bool isCard_ = false;
    BKSavedEntryList savedEntries_;

    static const BKFormRow kFieldRows[];
};
