/*
 * Adds a source-account row and its choice flow to the base form, and routes the saved-entry list
 * and text-field events back into the form's values. A tap on the account row goes through
 * ownRowSelected to chooseAccount. An account is either returned at once or comes back from the
 * picker, and both paths end in showAccount, which stores it and restyles the visible row. When a
 * field begins editing, the form hands itself to the saved-entry list as its delegate. The list's
 * answer is written through form().takeFieldText, and viewDidAppear resets the list's state on
 * return.
 */
#include "ui/BKSourceAccountFormViewController.h"

#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKAccountListScreen.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"

namespace {

// The account row's reuse identifier, which the send row's prototype also uses.
constexpr std::string_view kAccountCellIdentifier = "defaultCell";

} // namespace

BKSourceAccountFormViewController::BKSourceAccountFormViewController(std::span<const BKFormRow> rows,
                                                                     int sendSection,
                                                                     std::string fieldCellIdentifier)
    : BKFormTableViewController(rows, sendSection, std::move(fieldCellIdentifier)) {}

void BKSourceAccountFormViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKSourceAccountFormViewController::viewDidAppear(bool animated) {
    // The list's state is reset before the base handles the appearance.
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKSourceAccountFormViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// The default offers nothing, so textFieldShouldBeginEditing passes a null kind to the saved-entry
// list.
std::optional<BKSavedEntryKind> BKSourceAccountFormViewController::savedEntriesOfField(int) const {
    return std::nullopt;
}

int BKSourceAccountFormViewController::accountSection() const {
    return kAccountSection;
}

std::int32_t BKSourceAccountFormViewController::pickerAccountType() const {
    return BKAccountListScreen::kAllAccounts;
}

// --- Account -----------------------------------------------------------------------------------------

void BKSourceAccountFormViewController::chooseAccount() {
    // A non-null result is shown at once; when the picker opens instead, its answer arrives
    // through accountManagementViewControllerDidSelectedAccount.
    if (auto account = BKChooseAccount(*this, BKSingleAccount::ChosenAtOnce, pickerAccountType()))
        showAccount(std::move(account));
}

void BKSourceAccountFormViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    // A null account from the picker leaves the current choice as it was.
    if (account)
        showAccount(std::move(account));
}

void BKSourceAccountFormViewController::showAccount(std::shared_ptr<::Account> account) {
    selectedAccount_ = std::move(account);
    // When the table returns no cell for the row, nothing is restyled here; ownRowCell styles the
    // row from selectedAccount_ when it next builds it.
    if (auto cell = tableView()->cellForRowAtIndexPath({accountSection(), 0}))
        styleAccountRow(*cell);
}

void BKSourceAccountFormViewController::styleAccountRow(platform::TableViewCell& cell) const {
    // The row shares its prototype with the send row, so the send row's colours are taken back here.
    cell.setBackgroundColor(nullptr);
    // Receives a null pointer while no account has been chosen.
    BKStyleAccountRow(cell, selectedAccount_.get());
}

// --- Table -------------------------------------------------------------------------------------------

int BKSourceAccountFormViewController::ownRowCount(int section) const {
    // Example: with accountSection 0, section 0 reports one row and every other section reports
    // none from this class.
    return section == accountSection() ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKSourceAccountFormViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != accountSection())
        return nullptr;
    // A reused cell may be one that last served as the send row, so it is always restyled before
    // being returned.
    auto cell = defaultStyleCell(tableView, kAccountCellIdentifier);
    styleAccountRow(*cell);
    return cell;
}

void BKSourceAccountFormViewController::ownRowSelected(platform::TableView& tableView,
                                                       platform::IndexPath indexPath) {
    if (indexPath.section != accountSection())
        return;
    // A single account is chosen without leaving the form, so the row must not stay highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    chooseAccount();
}

std::shared_ptr<platform::TableViewCell>
BKSourceAccountFormViewController::sendRowCell(platform::TableView& tableView) {
    // The base builds the send row, and its accessory is then cleared, so the send row shows none
    // here.
    auto cell = BKFormTableViewController::sendRowCell(tableView);
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

// --- Saved entries and fields ------------------------------------------------------------------------

void BKSourceAccountFormViewController::searchTableViewControllerWithString(BKSearchTableViewController& list,
                                                                            const std::string& value) {
    // The value goes to the field the list holds. When the list has no field, no form value
    // changes.
    if (const auto& field = list.textField())
        form().takeFieldText(*field, value);
    // Runs whether or not a field was found, so the saved-entry list is told of every return.
    savedEntries_.valueReturned();
}

bool BKSourceAccountFormViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // The field's tag names its form row; for example, a field tagged 3 asks
    // savedEntriesOfField(3).
    const auto offered = savedEntriesOfField(static_cast<int>(field.tag()));
    // The kind is passed as a pointer that is null when nothing is offered. The form, cast to the
    // search delegate, becomes the list's delegate so the chosen value comes back to
    // searchTableViewControllerWithString.
    savedEntries_.fieldWillBeginEditing(
        *this, field, offered ? &*offered : nullptr,
        std::dynamic_pointer_cast<BKSearchTableViewControllerDelegate>(shared_from_this()));
    BKUtility::sharedUtility().playSound();
    // Editing is allowed in every case, whatever the saved-entry list did.
    return true;
}

void BKSourceAccountFormViewController::textFieldDidEndEditing(platform::TextField& field) {
    const int tag = static_cast<int>(field.tag());
    const BKFormRow* row = form().rowWithTag(tag);
    // A separator of '\0' marks a plain row. Grouped rows, and tags with no row, leave the form's
    // value untouched.
    if (row && row->digitGroupSeparator == '\0')
        form().setValue(tag, field.text());
    // Alignment is reset for every field, including grouped ones and those with no row.
    field.setTextAlignment(BKLanguageTextAlignment());
}
