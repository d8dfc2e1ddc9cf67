#pragma once

#include "ui/BKAccountManagementViewControllerDelegate.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class Account;

// The base of the forms that act from one of the customer's accounts (the source) and take numbers and
// amounts (transfers, card services). It keeps the rules those forms share, so each form states only
// its rows, its checks and what it sends:
// - the account row, alone in its section (accountSection, 0 unless a form says so) under the caption
//   "APPLICATION_UI_PLEASESELECTACCOUNT" (always above section 0): it names the chosen account
//   (BKAccountRowText) and runs the account choice (BKChooseAccount, a single account chosen at once,
//   the picker listing the accounts of pickerAccountType);
// - the fields: an amount row declared with BKForm::kThousandsSeparator shows the amount grouped and
//   keeps what was typed without the separators, which the checks and the send read as a BKAmount
//   (BKForm::amount); a field that offers saved entries (savedEntriesOfField) opens the saved-entry
//   list (BKSavedEntryList and its two flags) as it begins editing, and the list's value becomes the
//   row's value; starting to edit plays the tap sound; a field that ends editing is aligned to the
//   language's side;
// - the keyboard closes on a tap on the table and when the drop-down menu opens;
// - the send row: the form joins every failed check in one alert (passesChecks) and only then sends
//   with sendFormCommand, which screens the values (the account's code passed as an extra value).
// Main thread only.
class BKSourceAccountFormViewController : public BKFormTableViewController,
                                          public BKAccountManagementViewControllerDelegate,
                                          public BKSearchTableViewControllerDelegate {
public:
    static constexpr int kAccountSection = 0;

    // The chosen account; null until one is chosen.
    const std::shared_ptr<::Account>& selectedAccount() const { return selectedAccount_; }
    // The saved-entry list's two flags.
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }

    // The base's, and the back button stays beside the left bar items.
    void viewDidLoad() override;
    // The saved-entry list has gone: it may open again.
    void viewDidAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // --- Account --------------------------------------------------------------------------------
    // The account row's tap: none stored shows "APPLICATION_UI_NOACCOUNT", one is chosen at once, more
    // open the account picker, which answers below.
    void chooseAccount();
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;

    // --- Saved entries and fields -----------------------------------------------------------------
    // The list's value becomes the value of the field it was opened for.
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // A plain row keeps the field's text as its value (a grouped row keeps its digits already).
    void textFieldDidEndEditing(platform::TextField& field) override;

protected:
    // As BKFormTableViewController's; the form's own rows start at section 1.
    BKSourceAccountFormViewController(std::span<const BKFormRow> rows, int sendSection,
                                      std::string fieldCellIdentifier);

    // The saved entries the field tagged `tag` offers; none unless a form says so.
    virtual std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const;
    // The section of the account row; kAccountSection unless a form puts its account lower down.
    virtual int accountSection() const;
    // The kind of accounts the picker lists (BKAccountListScreen's kinds); every account unless a form
    // says so.
    virtual std::int32_t pickerAccountType() const;

    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASESELECTACCOUNT"; }
    // The send row shares its prototype ("defaultCell") with the account row.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    void showAccount(std::shared_ptr<::Account> account);
    void styleAccountRow(platform::TableViewCell& cell) const;

    std::shared_ptr<::Account> selectedAccount_;
    BKSavedEntryList savedEntries_;
};
