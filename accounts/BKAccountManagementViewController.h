#pragma once

#include "accounts/BKDeleteAccountServiceDelegate.h"
#include "accounts/BKSetDefaultAccountServiceDelegate.h"
#include "core/commands/BKUpdateAccountInfoServiceDelegate.h"
#include "platform/view/ActionSheetDelegate.h"
#include "platform/view/IndexPath.h"
#include "ui/BKAccountListScreen.h"
#include "ui/BKTableViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Account;
class BKDeleteAccountService;
class BKSetDefaultAccountService;
class BKUpdateAccountInfoService;

// The list of the stored accounts (storyboard identifier "accountmanagementViewController"), default
// first, in one of two roles chosen by AccountManagementType before the screen loads:
//  - 0, the account picker: a form pushes it with itself as delegate; a tapped row is reported to the
//    delegate and the picker pops itself;
//  - 1, account management: a toolbar adds an account (modal add-account screen), switches the swipe
//    delete on and off and refreshes the list ("lif"); a tapped row offers a sheet to make it the
//    default ("def"), change its password, get its password with a card, or show its IBAN.
// In every role a row can be swiped away, which removes the account at the bank ("rmv") and then from
// the store. The first-run variant (initialSettings) of management has no drop-down menu, a header
// that explains the list and a toolbar that moves on to adding accounts.
//
// The screen owns the commands it sent last (one of each kind, replaced on every request) and holds its
// delegate weakly. Main thread only.
class BKAccountManagementViewController : public BKTableViewController,
                                          public BKAccountListScreen,
                                          public platform::ActionSheetDelegate,
                                          public BKDeleteAccountServiceDelegate,
                                          public BKSetDefaultAccountServiceDelegate,
                                          public BKUpdateAccountInfoServiceDelegate {
public:
    // The row sheet's buttons, by index; the cancel button follows them.
    enum SheetButton : int {
        kSheetSetDefault = 0,
        kSheetChangePassword = 1,
        kSheetPasswordWithCard = 2,
        kSheetIBAN = 3,
        kSheetCancel = 4
    };
    static constexpr double kInitialSettingsHeaderHeight = 80;
    // The reuse identifier of the account rows.
    static constexpr const char* kAccountCellIdentifier = "accountManagementCell";

    BKAccountManagementViewController() = default;
    std::string className() const override { return "BKAccountManagementViewController"; }

    // --- Set by the opener before the screen loads ---------------------------------------------------
    // 0 picker, 1 management; with any other value the list shows without toolbar and a tap does
    // nothing.
    std::int32_t AccountManagementType() const { return accountManagementType_; }
    void setAccountManagementType(std::int32_t type) override { accountManagementType_ = type; }
    // Which accounts are listed: 1, 2 and 3 only those whose code begins with "j", "k" or "p" (case
    // folded); any other value all of them.
    std::int32_t AccountType() const { return accountType_; }
    void setAccountType(std::int32_t type) override { accountType_ = type; }
    // The form that hears the picked account; held weakly.
    std::shared_ptr<BKAccountManagementViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<BKAccountManagementViewControllerDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    bool initialSettings() const { return initialSettings_; }
    void setInitialSettings(bool on) { initialSettings_ = on; }

    // --- State ---------------------------------------------------------------------------------------
    // The listed accounts, in display order.
    const std::vector<std::shared_ptr<::Account>>& allAccounts() const { return allAccounts_; }
    // The row whose sheet or removal is under way.
    const std::optional<platform::IndexPath>& selectedIndexPath() const { return selectedIndexPath_; }
    const std::shared_ptr<BKDeleteAccountService>& deleteAccountService() const {
        return deleteAccountService_;
    }
    const std::shared_ptr<BKSetDefaultAccountService>& setDefaultAccountService() const {
        return setDefaultAccountService_;
    }
    const std::shared_ptr<BKUpdateAccountInfoService>& updateAccountInfoService() const {
        return updateAccountInfoService_;
    }

    // --- Life cycle ----------------------------------------------------------------------------------
    void viewDidLoad() override;
    // Shows the management toolbar, reads the accounts again and, for a picker with nothing to offer,
    // says so in an alert (the screen stays open with its empty list).
    void viewWillAppear(bool animated) override;
    // Hides the toolbar.
    void viewWillDisappear(bool animated) override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // Reads the stored accounts through the AccountType filter, default first; an unreadable store
    // gives an empty list.
    void loadAllData();
    // After an "rmv" answer: removes from the store the account whose removal was sent, if it is still
    // stored (a rebuild of the list may already have replaced it; then nothing more is removed), and
    // lists the accounts again. The removal is saved on its own (changes others left pending are saved
    // first and never rolled back with it); false when the account is still stored because that failed.
    bool deleteAccount();

    // --- Toolbar -------------------------------------------------------------------------------------
    // Presents the add-account screen modally in a navigation controller of its own.
    void btnAdd_tap();
    // Switches the swipe-delete editing mode on or off.
    void btnEdit_tap();
    // Sends "lif".
    void btnReload_tap();
    // First run: the add-account screen, in its first-run variant, becomes the window's root.
    void btnContinue_tap();

    // --- Command outcomes ----------------------------------------------------------------------------
    // Each shows the text (success and refusal alike) and lists the accounts again; "rmv" first
    // removes the swiped account as deleteAccount says, and shows "ERR_BAD_FORMAT" in place of the text
    // when that removal could not be saved.
    void deleteAccountServiceSeccessWithString(BKDeleteAccountService& service,
                                               const std::string& text) override;
    void setDefaultAccountServiceSeccessWithString(BKSetDefaultAccountService& service,
                                                   const std::string& text) override;
    void updateAccountInfoServiceSeccessWithString(BKUpdateAccountInfoService& service,
                                                   const std::string& text) override;

    // --- Table ---------------------------------------------------------------------------------------
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;
    std::optional<std::string>
    tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) override;
    // A confirmed swipe: screens the row's number and sends "rmv" for that row.
    void tableViewCommitEditingStyleForRowAtIndexPath(platform::TableView& tableView,
                                                      platform::TableViewCellEditingStyle style,
                                                      platform::IndexPath indexPath) override;

    // --- Row sheet -----------------------------------------------------------------------------------
    void willPresentActionSheet(platform::ActionSheet& actionSheet) override;
    void actionSheetClickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;

protected:
    std::string helpKey() const override;

private:
    std::shared_ptr<BKAccountManagementViewController> self();
    void buildToolbar();
    void setToolbarHidden(bool hidden);
    // The listed account at `indexPath`, or null when the path is outside the list.
    std::shared_ptr<::Account> accountAt(platform::IndexPath indexPath) const;
    void sendSetDefault(const ::Account& account);
    void pushChangePassword(const std::shared_ptr<::Account>& account);
    void pushPasswordWithCard(const std::shared_ptr<::Account>& account);
    // The screen's own storyboard, else the language's.
    std::shared_ptr<platform::Storyboard> screensStoryboard() const;
    void showTextAndReload(const std::string& text);

    std::int32_t accountManagementType_ = kPickerType;
    std::int32_t accountType_ = 0;
    std::weak_ptr<BKAccountManagementViewControllerDelegate> delegate_;
    bool initialSettings_ = false;

    std::vector<std::shared_ptr<::Account>> allAccounts_;
    std::optional<platform::IndexPath> selectedIndexPath_;
    std::shared_ptr<BKDeleteAccountService> deleteAccountService_;
    // The stored row that deleteAccountService_ removes, taken when the command was sent.
    std::shared_ptr<::Account> accountToDelete_;
    std::shared_ptr<BKSetDefaultAccountService> setDefaultAccountService_;
    std::shared_ptr<BKUpdateAccountInfoService> updateAccountInfoService_;
};
