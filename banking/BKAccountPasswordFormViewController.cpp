/*
 * Implements the shared account-and-password form. A static row table describes the password
 * field, the account row is the form's own row in section 0, and the send row runs the checks
 * before handing off to the derived screen's sendAccountRequest. Choosing an account, by a row tap
 * or by the picker's answer, stores it and restyles the account row if the table returns its cell.
 * The form is rebuilt empty when the view loads, using the derived screen's password-cell
 * prototype.
 */
#include "banking/BKAccountPasswordFormViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKFormTable.h"

#include <array>

namespace {

constexpr std::string_view kDefaultCellIdentifier = "defaultCell";

} // namespace

// The password row is numeric and hidden and stops at kBKAccountPasswordLength characters; its tag
// is how accountpassword reads the typed value back.
const BKFormRow BKAccountPasswordFormViewController::kFieldRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// Virtual calls made in a constructor reach only this class, so the form starts with "balanceCell"
// and clearFormOnLoad rebuilds it with the derived screen's prototype.
BKAccountPasswordFormViewController::BKAccountPasswordFormViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "balanceCell") {}

std::string BKAccountPasswordFormViewController::passwordCellIdentifier() const {
    return "balanceCell";
}

void BKAccountPasswordFormViewController::clearFormOnLoad() {
    // Replacing the whole form also drops any password typed earlier, so each load starts with an
    // empty field.
    form() = BKForm(kFieldRows, kSendSection, passwordCellIdentifier());
}

void BKAccountPasswordFormViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKAccountPasswordFormViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Account, checks and sending ---------------------------------------------------------------------

void BKAccountPasswordFormViewController::chooseAccount() {
    // Null means no account was chosen here, either because none is stored or because the picker
    // was pushed and answers later, so the current choice stays.
    auto account = BKChooseAccount(*this, BKSingleAccount::ChosenAtOnce);
    if (!account)
        return;
    selectedAccount_ = std::move(account);
    // When the table returns no cell, the row is styled later, when ownRowCell builds it.
    if (auto cell = tableView()->cellForRowAtIndexPath({kAccountSection, 0}))
        styleAccountRow(*cell);
}

void BKAccountPasswordFormViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    if (!account)
        return;
    selectedAccount_ = std::move(account);
    if (auto cell = tableView()->cellForRowAtIndexPath({kAccountSection, 0}))
        styleAccountRow(*cell);
}

std::string BKAccountPasswordFormViewController::failedChecks() const {
    std::string message;
    // Failures are appended in the form's order: no account chosen together with an empty password
    // gives both texts in one message.
    if (!selectedAccount_)
        BKAppendFailure(message, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(message, BKAccountPasswordFailure(accountpassword()));
    return message;
}

bool BKAccountPasswordFormViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKAccountPasswordFormViewController::sendData() {
    // The account is tested again here, so the call never dereferences a null account.
    if (checkFiled() && selectedAccount_)
        sendAccountRequest(selectedAccount_->accountcode(), accountpassword());
    view()->endEditing(true);
}

void BKAccountPasswordFormViewController::showReply(const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// --- Table -------------------------------------------------------------------------------------------

int BKAccountPasswordFormViewController::ownRowCount(int section) const {
    return section == kAccountSection ? 1 : 0;
}

void BKAccountPasswordFormViewController::styleAccountRow(platform::TableViewCell& cell) const {
    // The row shares its prototype with the send row, so every styled property is set again here.
    cell.setBackgroundColor(nullptr);
    BKStyleAccountRow(cell, selectedAccount_.get());
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordFormViewController::sendRowCell(platform::TableView& tableView) {
    auto cell = BKFormTableViewController::sendRowCell(tableView);
    // The send row shows no accessory, even though it shares the account row's prototype.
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
    BKUtility::sharedUtility().playSound();
    return true;
}
