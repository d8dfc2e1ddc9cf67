#pragma once

#include "banking/BKAddAccountServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <string>
#include <vector>

class Account;
class BKAddAccountService;

// The last screen of the first run (storyboard identifier "initialSettingsAccList"): it lists the
// accounts that the stored account list holds, default first, lets the customer register one more
// account by its number and password ("new"), offers the screen that gets an account password with a
// card, and leaves the first run for the main menu, which then does not refresh the account list a
// second time. Its caller makes it the root of a new navigation controller at the window's root; no
// property is set. It owns the add-account command it sent last. Main thread only.
class BKInitialSettingsAccountListViewController : public BKFormTableViewController,
                                                   public BKAddAccountServiceDelegate {
public:
    // Tags of the two form fields, which are also their rows in section 1.
    static constexpr int kAccountNumberTag = 0;
    static constexpr int kAccountPasswordTag = 1;
    // The password's typing limit: a change that would reach this length (UTF-16 units) is refused. The
    // account number takes at most its type's length.
    static constexpr std::size_t kAccountPasswordRefusedLength = 5;

    BKInitialSettingsAccountListViewController();
    std::string className() const override { return "BKInitialSettingsAccountListViewController"; }

    // The typed form values ("" when the screen loads; the account number goes to the bank as the digits
    // BKAccountNumber reads from it) and the listed accounts.
    const std::string& accountNumber() const { return form().value(kAccountNumberTag); }
    const std::string& accountPassword() const { return form().value(kAccountPasswordTag); }
    const std::vector<std::shared_ptr<Account>>& allAccounts() const { return allAccounts_; }
    const std::shared_ptr<BKAddAccountService>& addAccountService() const { return addAccountService_; }

    void viewDidLoad() override;
    // Reads the accounts again, so that rows changed on another screen show on return.
    void viewWillAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // Every stored account, the default one first and the others in the store's order; a failed
    // fetch gives an empty list.
    void loadAllData();
    // Checks the form; on failure shows one alert with every failed check's text and returns false.
    bool checkFiled();
    // The toolbar's send button: checks, screens and sends "new".
    void btnSend_tap();
    // The toolbar's end button: the main menu becomes the window's root by the flip.
    void btnEnd_tap();

    // "new" answered (an added account and a refusal alike): the text is shown and the list read
    // again; the typed values stay.
    void addAccountServiceSeccessWithString(BKAddAccountService& service, const std::string& text) override;

    // --- Table ----------------------------------------------------------------------------------
    // The accounts, the form's fields, the card row.
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // Only the card row reacts: it presents the account-password-with-card screen modally.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

protected:
    // The caption above the accounts (or the note that there are none) and the one above the form, each
    // on its section's header; the card row's section has none.
    std::string sectionHeaderText(int section) const override;
    // The form is sent from the toolbar (btnSend_tap); it has no send row.
    void sendForm() override { btnSend_tap(); }
    // The listed accounts above the form and the card row below it.
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    std::shared_ptr<BKInitialSettingsAccountListViewController> self();
    void buildToolbar();

    std::vector<std::shared_ptr<Account>> allAccounts_;
    std::shared_ptr<BKAddAccountService> addAccountService_;

    static const BKFormRow kFieldRows[];
};
