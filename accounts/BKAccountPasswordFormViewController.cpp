/*
 * Collects an account and its account password and sends them through sendAccountRequest. The
 * account comes from chooseAccount: with no stored accounts an alert says so, with one it is taken
 * at once, and with more the account picker is pushed in picker mode with this form as delegate,
 * whose choice arrives in accountManagementViewControllerDidSelectedAccount. Either way
 * selectedAccount_ is set and the visible account row is restyled to show it. The single password
 * field is declared in kFieldRows; the base form table draws it and the send row, while this class
 * supplies the account section's one row. sendData runs failedChecks before anything is sent.
 */
#include "accounts/BKAccountPasswordFormViewController.h"

#include "accounts/BKAccountManagementViewController.h"
#include "core/BKAccountKindName.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKTheme.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view kDefaultCellIdentifier = "defaultCell";
constexpr std::int32_t kPickerMode = 0;

constexpr std::array<BKFormRow, 1> kFieldRows = {{
    {BKAccountPasswordFormViewController::kPasswordSection, 0, "APPLICATION_UI_ACCOUNTPASSWORD", "",
     BKAccountPasswordFormViewController::kPasswordTag, true, true,
     BKAccountPasswordFormViewController::kAccountPasswordLength, '\0'},
}};

} // namespace

// passwordCellIdentifier must keep naming the same prototype as this literal, because
// clearFormOnLoad builds the form again with it.
BKAccountPasswordFormViewController::BKAccountPasswordFormViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "balanceCell") {}

std::shared_ptr<BKAccountPasswordFormViewController> BKAccountPasswordFormViewController::self() {
    return std::static_pointer_cast<BKAccountPasswordFormViewController>(shared_from_this());
}

std::string BKAccountPasswordFormViewController::passwordCellIdentifier() const {
    return "balanceCell";
}

void BKAccountPasswordFormViewController::clearFormOnLoad() {
    // Replaces the whole form, so a password typed before the view loads again is dropped.
    form() = BKForm(kFieldRows, kSendSection, passwordCellIdentifier());
}

void BKAccountPasswordFormViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(true);
}

void BKAccountPasswordFormViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Account, checks and sending ---------------------------------------------------------------------

void BKAccountPasswordFormViewController::chooseAccount() {
    std::vector<std::shared_ptr<::Account>> accounts;
    // Only rows that really are Account objects are offered; any other rows returned by
    // loadAccountCounts are skipped.
    for (const auto& row : loadAccountCounts()) {
        if (auto account = std::dynamic_pointer_cast<::Account>(row))
            accounts.push_back(std::move(account));
    }
    if (accounts.empty()) {
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_NOACCOUNT"),
                       "APPLICATION_UI_OK");
        return;
    }
    if (accounts.size() == 1) {
        selectedAccount_ = accounts.front();
        // cellForRowAtIndexPath gives null for a row that is off screen; that row then picks up
        // the account the next time ownRowCell styles it from selectedAccount_.
        if (auto cell = tableView()->cellForRowAtIndexPath({kAccountSection, 0}))
            styleAccountRow(*cell);
        return;
    }
    openAccountPicker();
}

void BKAccountPasswordFormViewController::openAccountPicker() {
    auto made = BKInstantiateLanguageScreen("accountmanagementViewController");
    auto navigation = navigationController();
    if (!made || !navigation)
        return;
    // A screen of any other class is still pushed, but without a delegate or picker mode.
    if (auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(made)) {
        picker->setDelegate(std::static_pointer_cast<BKAccountManagementViewControllerDelegate>(self()));
        picker->setAccountManagementType(kPickerMode);
    }
    navigation->pushViewController(made, true);
}

void BKAccountPasswordFormViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountManagementViewController&, std::shared_ptr<::Account> account) {
    // A null pick leaves the earlier choice in place.
    if (!account)
        return;
    selectedAccount_ = std::move(account);
    if (auto cell = tableView()->cellForRowAtIndexPath({kAccountSection, 0}))
        styleAccountRow(*cell);
}

std::string BKAccountPasswordFormViewController::failedChecks() const {
    std::string message;
    // The texts are simply concatenated, so several faults show at once: no account and an empty
    // password give both messages.
    if (!selectedAccount_)
        message += BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT");
    if (accountpassword().empty())
        message += BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    else if (platform::utf16Length(accountpassword()) != kAccountPasswordLength)
        message += BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    return message;
}

bool BKAccountPasswordFormViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKAccountPasswordFormViewController::sendData() {
    // Nothing is sent unless the checks pass and an account is chosen; the keyboard is closed
    // either way.
    if (checkFiled() && selectedAccount_)
        sendAccountRequest(selectedAccount_->accountcode(), accountpassword());
    view()->endEditing(true);
}

void BKAccountPasswordFormViewController::showReply(const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// --- Table -------------------------------------------------------------------------------------------

int BKAccountPasswordFormViewController::ownRowCount(int section) const {
    // Only the account section has a row of this class's own; every other section gets none here
    // and is left to the base class.
    return section == kAccountSection ? 1 : 0;
}

void BKAccountPasswordFormViewController::styleAccountRow(platform::TableViewCell& cell) const {
    // The row shares its prototype with the send row, so every styled property is set again here.
    cell.setBackgroundColor(nullptr);
    auto& label = *cell.textLabel();
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setTextColor(platform::Color::black());
    label.setText(selectedAccount_
                      ? platform::formatTemplate("%@ (%@)", {BKAccountKindName(selectedAccount_->name()),
                                                             selectedAccount_->accountnumber()})
                      : BKLocalizedString("APPLICATION_UI_SELECTACCOUNT"));
    cell.setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordFormViewController::sendRowCell(platform::TableView& tableView) {
    auto cell = BKFormTableViewController::sendRowCell(tableView);
    // The send row shows no accessory, whatever the shared cell was set up with.
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordFormViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath) {
    auto cell = defaultStyleCell(tableView, kDefaultCellIdentifier);
    styleAccountRow(*cell);
    return cell;
}

void BKAccountPasswordFormViewController::ownRowSelected(platform::TableView& tableView,
                                                         platform::IndexPath indexPath) {
    if (indexPath.section != kAccountSection)
        return;
    // A single account is chosen without leaving the form, so the row must not stay highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    chooseAccount();
}

void BKAccountPasswordFormViewController::sendForm() {
    sendData();
}

// --- Password field ----------------------------------------------------------------------------------

bool BKAccountPasswordFormViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // Every field may be edited; a tap only plays the utility's sound first.
    BKUtility::sharedUtility().playSound();
    return true;
}
