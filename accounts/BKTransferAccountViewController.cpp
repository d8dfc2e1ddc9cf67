/*
 * Runs the transfer-account form. The form-table base builds it from kFieldRows: one numeric
 * mobile-number field in section 0, with the send row in section 1. viewDidLoad registers the
 * send-row factory once the base has loaded. sendForm runs checkFiled and ends editing. Texts from
 * "rep" arrive through the delegate message and show in an alert.
 */
#include "accounts/BKTransferAccountViewController.h"

#include "accounts/BKMobileCell.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"

#include <array>

namespace {

// The field rows sit in section 0, and the send row's section, 1, is handed to the base as the row
// section.
constexpr int kMobileSection = 0;
constexpr int kRowSection = 1;

// The identifier for the field rows, handed to the base; the send row dequeues under its own
// identifier.
const std::string kTransferAccountCellIdentifier = "defaultCell";
const std::string kRowCellIdentifier = "mobileCell";

// The row below the field, as the form's prototype lays it out: the send row's look.
std::shared_ptr<platform::TableViewCell> makeRowCell() {
    // The cell is a BKMobileCell registered under "mobileCell" and styled as the send row with the
    // localised send caption.
    auto cell = platform::View::make<BKMobileCell>(platform::TableViewCellStyle::Default, kRowCellIdentifier);
    BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SENDDATA"));
    return cell;
}

} // namespace

// Only one field: section 0, row 0, tagged kMobileTag and numeric. mobileField reads this row
// back.
const BKFormRow BKTransferAccountViewController::kFieldRows[] = {
    {.section = kMobileSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_MOBILENUMBER",
     .tag = kMobileTag,
     .numeric = true},
};

BKTransferAccountViewController::BKTransferAccountViewController()
    : BKFormTableViewController(kFieldRows, kRowSection, kTransferAccountCellIdentifier) {}

void BKTransferAccountViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    // This runs after the base's viewDidLoad so the table exists. sendRowCell dequeues by this
    // identifier, so the factory must be in place before the table asks for the send row.
    tableView()->registerCellFactory(kRowCellIdentifier, makeRowCell);
}

void BKTransferAccountViewController::menuAnimated(bool opening) {
    // Passes whether the menu is opening on to the keyboard handling.
    closeKeyboardWhenMenuOpens(opening);
}

bool BKTransferAccountViewController::checkFiled() {
    // Every form passes this check, since nothing is inspected.
    return true;
}

void BKTransferAccountViewController::transferAccountServiceSeccessWithString(BKTransferAccountService&,
                                                                              const std::string& text) {
    // Any reply text, success or failure, shows in the same plain alert titled with the attention
    // key and closed with OK.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

std::shared_ptr<platform::TextField> BKTransferAccountViewController::mobileField() {
    // The result is null when the table gives no cell for row 0 of section 0, or when that cell is
    // not a BKTextFieldCell.
    auto cell =
        std::dynamic_pointer_cast<BKTextFieldCell>(tableView()->cellForRowAtIndexPath({kMobileSection, 0}));
    return cell ? cell->textValue() : nullptr;
}

// --- Row below the field ------------------------------------------------------------------------------

std::shared_ptr<platform::TableViewCell>
BKTransferAccountViewController::sendRowCell(platform::TableView& tableView) {
    // The cell comes from the factory registered in viewDidLoad under the same identifier.
    return tableView.dequeueReusableCellWithIdentifier(kRowCellIdentifier);
}

void BKTransferAccountViewController::sendForm() {
    checkFiled();
    // Forcing the end of editing on the whole view closes the keyboard of whichever field holds
    // it.
    view()->endEditing(true);
}

// --- Field -------------------------------------------------------------------------------------------

bool BKTransferAccountViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // Each tap into the field plays the shared utility's sound, then editing is allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}
