/*
 * Builds the two-field form (account number, then password) on the form frame, checks it and sends
 * "rep". The answer's text comes back through the delegate message and is shown in an alert. The
 * frame calls sendForm, which goes through sendData. sendData runs failedChecks via checkFiled
 * and, only on a pass, makes a fresh command, fills it from the form and hands it to
 * sendFormCommand. Cells come from the frame; this file only sets their keyboard type.
 */
#include "mobile_qr_transfers/BKTransferAccountsToMobileViewController.h"

#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileService.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "ui/BKTextFieldCell.h"

#include <array>

namespace {

// The reuse identifier handed to the frame for the field cells.
const std::string kFieldCellIdentifier = "addaccountCell";

} // namespace

// Both rows numeric; the password secure.
const BKFormRow BKTransferAccountsToMobileViewController::kFieldRows[] = {
    {.section = kAccountNumberTag,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .maximumLength = BKAccountNumber::kLength,
     .number = BKFormNumber::Account},
    {.section = kPasswordTag,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kPasswordMaxLength},
};

// The frame gets the row table, the send section's index (2, after the two field sections) and the
// cell identifier.
BKTransferAccountsToMobileViewController::BKTransferAccountsToMobileViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, kFieldCellIdentifier) {}

void BKTransferAccountsToMobileViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    setTitle(BKLocalizedString("MESSAGECOMMAND_REP_TITLE"));
}

// --- Checks and sending ----------------------------------------------------------------------------

std::string BKTransferAccountsToMobileViewController::failedChecks() const {
    std::string message;
    // The account number's own rule contributes its failure text first, then the empty-password
    // text, so an empty form yields both texts in that order.
    BKAppendFailure(message, form().accountNumber(kAccountNumberTag).failure(kBKAccountNumberWrongTexts));
    if (password().empty())
        BKAppendFailure(message, BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"));
    return message;
}

bool BKTransferAccountsToMobileViewController::checkFiled() {
    // The joined texts go to passesChecks; as the header states, any failure is shown in one alert
    // and false comes back.
    return passesChecks(failedChecks());
}

void BKTransferAccountsToMobileViewController::sendData() {
    if (!checkFiled())
        return;
    // A new command is made for each send, and assigning it drops the one kept from the previous
    // send.
    transferAccountsToMobileService_ = BKTransferAccountsToMobileService::create();
    // Only the number's digits are sent, not the number as typed.
    transferAccountsToMobileService_->setAccountNumber(form().accountNumber(kAccountNumberTag).digits());
    transferAccountsToMobileService_->setAccountPassoword(password());
    sendFormCommand(*transferAccountsToMobileService_);
    // This line is not reached when a check fails, so the keyboard stays up for correction.
    view()->endEditing(true);
}

void BKTransferAccountsToMobileViewController::sendForm() {
    sendData();
}

// --- Outcomes --------------------------------------------------------------------------------------
// The frame takes the overlay away before any outcome arrives: an answer, a time-out (nothing more is
// shown), a failure, an expired login and a network that cannot be reached alike.

void BKTransferAccountsToMobileViewController::serviceFailedWithError(BKService&,
                                                                      const platform::Error& error) {
    // The error's description is shown whatever its code, with the cancel caption on the button.
    showPlainAlert("APPLICATION_UI_ATTENTION", error.description, "APPLICATION_UI_CANCEL");
}

void BKTransferAccountsToMobileViewController::transferAccountsToMobileServiceSuccessWithString(
    BKTransferAccountsToMobileService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    // The alert is raised first; anything presented from this screen at that moment is then
    // dismissed, animated, while the screen itself stays with what was typed.
    if (presentedViewController())
        dismissViewControllerAnimated(true);
}

// --- Table and fields ------------------------------------------------------------------------------

std::shared_ptr<platform::TableViewCell>
BKTransferAccountsToMobileViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                         platform::IndexPath indexPath) {
    // The frame makes and fills the cell; only rows the form knows are adjusted, so the send
    // section's cells come back untouched.
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    if (form().rowAt(indexPath) != nullptr) {
        // A cell that is not a text-field cell, or that has no text field, is returned unchanged.
        if (auto fieldCell = std::dynamic_pointer_cast<BKTextFieldCell>(cell);
            fieldCell && fieldCell->textValue())
            fieldCell->textValue()->setKeyboardType(platform::KeyboardType::ASCIICapableNumberPad);
    }
    return cell;
}

bool BKTransferAccountsToMobileViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // The sound plays on every tap into a field, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}
