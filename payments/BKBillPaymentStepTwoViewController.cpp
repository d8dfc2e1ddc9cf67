/*
 * Confirmation screen of a bill payment. The caller sets the type and the inquiry's values, then
 * pushes it. Section 0 holds five summary lines built here as the screen's own rows, section 1
 * holds one password row that matches the payment type, and the form's send row calls sendForm,
 * which calls sendData. sendData checks the password, creates the card or account step-two
 * service, keeps it in a member and sends it with the inquiry's numbers. Both service callbacks
 * leave the screen with the server's text.
 */
#include "payments/BKBillPaymentStepTwoViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKPaymentFormChecks.h"
#include "banking/BKPaymentScreens.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"
#include "payments/BKPaymentSummaryCell.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKSummaryLine.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// The field prototype serves the form's password row; the summary prototype serves the own rows of
// section 0.
const std::string kFieldCellIdentifier = "billCell";
constexpr std::string_view kSummaryCellIdentifier = "defaultCell";

} // namespace

// One hidden password on the numeric keyboard, capped while typed at its longest length.
const BKFormRow BKBillPaymentStepTwoViewController::kCardRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kLongestSecondPassword},
};

// An account password is capped while typed at the account password's fixed length.
const BKFormRow BKBillPaymentStepTwoViewController::kAccountRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// Until setBillPaymentType is called, the form holds the account password row.
BKBillPaymentStepTwoViewController::BKBillPaymentStepTwoViewController()
    : BKFormTableViewController(kAccountRows, kSendSection, kFieldCellIdentifier) {}

bool BKBillPaymentStepTwoViewController::payByCard() const {
    // Only kBKPayByCard counts as card; any other value is treated as an account payment.
    return billPaymentType_ == kBKPayByCard;
}

void BKBillPaymentStepTwoViewController::setBillPaymentType(int type) {
    // The form is replaced as a whole, so the password row's caption and length cap follow the
    // type.
    billPaymentType_ = type;
    if (payByCard())
        form() = BKForm(kCardRows, kSendSection, kFieldCellIdentifier);
    else
        form() = BKForm(kAccountRows, kSendSection, kFieldCellIdentifier);
}

void BKBillPaymentStepTwoViewController::viewDidLoad() {
    // Only the base's setup runs here.
    BKFormTableViewController::viewDidLoad();
}

void BKBillPaymentStepTwoViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

bool BKBillPaymentStepTwoViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKBillPaymentStepTwoViewController::summaryText(int row) const {
    // Builds a caption and value line; for example, caption "Bill ID" and value "123" give "Bill
    // ID : 123".
    const auto captioned = [](std::string_view captionKey, const std::string& value) {
        return platform::formatTemplate("%@ : %@", {BKLocalizedString(captionKey), value});
    };
    switch (row) {
    case kNumberRow:
        // The card row stands caption and number side by side, without the others' colon.
        return payByCard() ? platform::formatTemplate(
                                 "%@ %@", {BKLocalizedString("APPLICATION_UI_CARDNUMBER"), cardNumber_})
                           : captioned("APPLICATION_UI_ACCOUNTNUMBER", accountNumber_);
    case kBillIDRow:
        return captioned("APPLICATION_UI_BILLID", billID_);
    case kPaymentIDRow:
        return captioned("APPLICATION_UI_PAYMENTID", paymentID_);
    case kBillTypeRow:
        // billType_ holds a key, so it is localized only here, when shown.
        return captioned("APPLICATION_UI_BILLTYPE", BKLocalizedString(billType_));
    case kAmountRow:
        return captioned("APPLICATION_UI_AMOUNT", amount_);
    default:
        // Rows outside the five give empty text.
        return {};
    }
}

int BKBillPaymentStepTwoViewController::ownRowCount(int section) const {
    // Only section 0 has rows of its own, five of them; the other sections come from the form.
    return section == kSummarySection ? kSummaryRows : 0;
}

std::optional<double>
BKBillPaymentStepTwoViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                     platform::IndexPath indexPath) {
    // The password and send rows keep the base's height.
    if (indexPath.section != kSummarySection || indexPath.row >= kSummaryRows)
        return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    // The height is computed from the same text the cell shows, so a line that wraps gets a taller
    // row.
    return BKSummaryLineRowHeight(tableView.bounds().width(), summaryText(indexPath.row),
                                  tableView.rowHeight());
}

std::shared_ptr<platform::TableViewCell>
BKBillPaymentStepTwoViewController::ownRowCell(platform::TableView& tableView,
                                               platform::IndexPath indexPath) {
    // Other sections are not built here.
    if (indexPath.section != kSummarySection)
        return nullptr;
    auto cell = defaultStyleCell(tableView, kSummaryCellIdentifier);
    // Without the send row's colour, which shares the prototype.
    BKFillPaymentSummaryCell(*cell, nullptr, summaryText(indexPath.row));
    return cell;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKBillPaymentStepTwoViewController::failedChecks() const {
    // A card's second password is checked against the 5 to 12 bounds; an account password goes
    // through its own check.
    if (payByCard())
        return BKSecondPasswordFailure(password(), kShortestSecondPassword, kLongestSecondPassword);
    return BKAccountPasswordFailure(password());
}

bool BKBillPaymentStepTwoViewController::checkFiled() {
    // Passes when failedChecks returns empty text; otherwise the failure is shown.
    return passesChecks(failedChecks());
}

void BKBillPaymentStepTwoViewController::sendData() {
    if (!checkFiled())
        return;
    if (payByCard()) {
        // The new command is kept in a member, so it outlives this call and replaces the previous
        // send's.
        cardBillPaymentStepTwoService_ = BKCardBillPaymentStepTwoService::create();
        auto& command = *cardBillPaymentStepTwoService_;
        command.setCardNumber(cardNumber_);
        command.setBillID(billID_);
        command.setPaymentID(paymentID_);
        command.setSecondPassword(password());
        // The numbers sent are the inquiry's, as set before the push, not anything typed on this
        // screen.
        sendFormCommand(command, {cardNumber_, billID_, paymentID_});
    } else {
        accountBillPaymentStepTwoService_ = BKAccountBillPaymentStepTwoService::create();
        auto& command = *accountBillPaymentStepTwoService_;
        command.setAccountNumber(accountNumber_);
        command.setBillID(billID_);
        command.setPaymentID(paymentID_);
        command.setAccountPassword(password());
        sendFormCommand(command, {accountNumber_, billID_, paymentID_});
    }
    // The keyboard is closed once the command has been sent.
    view()->endEditing(true);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKBillPaymentStepTwoViewController::cardBillPaymentStepTwoServiceSeccessWithString(
    BKCardBillPaymentStepTwoService&, const std::string& text) {
    // A receipt and a refusal arrive the same way, so both take the same path.
    showResult(text);
}

void BKBillPaymentStepTwoViewController::accountBillPaymentStepTwoServiceSeccessWithString(
    BKAccountBillPaymentStepTwoService&, const std::string& text) {
    showResult(text);
}

void BKBillPaymentStepTwoViewController::showResult(const std::string& text) {
    // A paid bill and a refused one both end this payment: the customer is back on the form.
    BKGoBackWithText(*this, text);
}
