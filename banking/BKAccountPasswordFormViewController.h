#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "ui/BKAccountManagementViewControllerDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Account;

// The account-and-password form that the balance, total-balance, customer-number and statement
// screens share: a row that names the chosen account (picked through the account picker), a row for
// that account's 4-character password, hidden as it is typed, and the send row. The send row runs the
// checks, joins the text of every failed one into one alert and sends nothing then; otherwise the
// screen's own command is made, screened and sent by sendAccountRequest. The form keeps the chosen
// account and the typed password across replies; both live in memory only. Main thread only.
//
// A screen derives from this class, names itself (className), says which command it sends and shows
// what the command answers through showReply.
class BKAccountPasswordFormViewController : public BKFormTableViewController,
                                            public BKAccountManagementViewControllerDelegate {
public:
    enum Section : int { kAccountSection = 0, kPasswordSection = 1, kSendSection = 2 };
    // The length every account password has, in UTF-16 units; longer input is refused as it is typed.
    // The password field's tag.
    static constexpr int kPasswordTag = 0;

    // The chosen account; null until one is chosen.
    const std::shared_ptr<Account>& selectedAccount() const { return selectedAccount_; }
    // The password as typed ("" when the view loads), never longer than kBKAccountPasswordLength.
    const std::string& accountpassword() const { return form().value(kPasswordTag); }

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // --- Account, checks and sending ----------------------------------------------------------------
    // The account row: with no stored account an alert says so; with one it is chosen at once; with
    // more the account picker is pushed and answers through the picker message below.
    void chooseAccount();
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;
    // The localised texts of every failed check, in the form's order and without separator ("" when
    // every check passes): no account chosen, then an empty password or one that is not 4 long.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then hands the chosen account's code and the password to the screen's
    // command; the keyboard closes either way.
    void sendData();

    // --- Password field -------------------------------------------------------------------------
    // Plays the tap sound and lets the field edit.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

protected:
    BKAccountPasswordFormViewController();

    // The storyboard prototype of the password row; "balanceCell" unless a screen says otherwise.
    virtual std::string passwordCellIdentifier() const;
    // Called by the send row once the checks pass: makes the screen's command (replacing and thereby
    // releasing the one sent before), fills it with the account's code and the password, and sends
    // it with sendFormCommand, the account's code as the extra value to screen.
    virtual void sendAccountRequest(const std::string& accountCode, const std::string& password) = 0;

    // What every form does with its command's answer: the text is shown in an alert titled
    // "APPLICATION_UI_ATTENTION".
    void showReply(const std::string& text);

    // --- The form's parts --------------------------------------------------------------------------
    // The password row's cells are the screen's own prototype, known once the screen exists: the form
    // is made anew, empty, when the view loads.
    void clearFormOnLoad() override;
    void sendForm() override;
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASESELECTACCOUNT"; }
    // The send row shares its prototype with the account row.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;
    // The account row, alone in the first section: it names the chosen account and opens the choice.
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    void styleAccountRow(platform::TableViewCell& cell) const;

    std::shared_ptr<::Account> selectedAccount_;

    static const BKFormRow kFieldRows[];
};
