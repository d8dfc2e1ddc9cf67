/*
 * Runs the cheque amount form. The base draws the account, password, cheque number and amount
 * rows, and this class adds a one-row agreement section before the send section. A tap on that row
 * flips hasAgreed_ and redraws its box. Sending gathers every failed rule into one alert, and only
 * when all pass does it build a fresh "caa" command from the typed values for sendFormCommand. The
 * reply comes back through chequeDeterminAmountServiceSeccessWithString.
 */
#include "cheques_loans_insurance/BKChequeAmountViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKChequeAgreementRow.h"
#include "cheques_loans_insurance/BKChequeDeterminAmountService.h"
#include "cheques_loans_insurance/BKChequeFieldLengths.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/TableView.h"
#include "platform/view/View.h"
#include "ui/BKChequeCell.h"

#include <array>

namespace {

constexpr std::string_view kAgreementCellIdentifier = "checkboxCell";
// The bank's cheque numbers have ten digits; the password four.

} // namespace

// The password under the account row; the amount is not capped while typed, its check limits it.
const BKFormRow BKChequeAmountViewController::kFieldRows[] = {
    {.section = 0,
     .row = 1,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kChequePasswordMaxLength},
    {.section = kChequeSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CHEQUENUMBER",
     .tag = kChequeNumberTag,
     .numeric = true,
     .maximumLength = kChequeNumberMaxLength},
    {.section = kChequeSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_CHEQUEAMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// The fields use "chequeamountCell" prototypes and the send row sits in section 3;
// MenuClosesKeyboard::Yes lets the drop-down menu close the keyboard on this form.
BKChequeAmountViewController::BKChequeAmountViewController()
    : BKChequeFormViewController(kFieldRows, kSendSection, "chequeamountCell", MenuClosesKeyboard::Yes) {}

void BKChequeAmountViewController::viewDidLoad() {
    BKChequeFormViewController::viewDidLoad();
    // Reset on every load so the box starts clear, in step with the prototype that is drawn
    // unticked.
    hasAgreed_ = false;
    // The width is read once and captured, so each agreement cell made later is laid out for the
    // table's width at load time.
    const double width = tableView()->bounds().width();
    tableView()->registerCellFactory(std::string(kAgreementCellIdentifier), [width] {
        return BKMakeChequeAgreementCell(std::string(kAgreementCellIdentifier), width);
    });
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKChequeAmountViewController::failedChecks() const {
    // Failures are appended in a fixed order: account, amount, cheque number, password, agreement.
    // For example, a blank cheque number with the box clear and all else valid gives two messages
    // in one alert.
    std::string failures = accountCheckFailure();
    // Limited refuses amounts of more than fifteen digits, unlike the maturity form.
    BKAppendFailure(failures, BKChequeAmountCheckFailure(amount(), BKChequeAmountLength::Limited));
    BKAppendFailure(failures, BKChequeNumberCheckFailure(chequenumber()));
    BKAppendFailure(failures, BKAccountPasswordFailure(accountpassword()));
    if (!hasAgreed_)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_AGREEMENT"));
    return failures;
}

bool BKChequeAmountViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKChequeAmountViewController::sendData() {
    if (!checkFiled() || !selectedAccount())
        return;
    // If the amount does not convert, nothing is sent.
    const auto amount = form().amount(kAmountTag);
    if (!amount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // A new command for each send; holding it in the member keeps it alive until the next send
    // replaces it.
    chequeDeterminAmountService_ = BKChequeDeterminAmountService::create();
    chequeDeterminAmountService_->setChequeNumber(chequenumber());
    chequeDeterminAmountService_->setAccountCode(accountCode);
    chequeDeterminAmountService_->setAccountPassword(accountpassword());
    chequeDeterminAmountService_->setAmount(*amount);
    sendFormCommand(*chequeDeterminAmountService_, {accountCode});
}

void BKChequeAmountViewController::chequeDeterminAmountServiceSeccessWithString(
    BKChequeDeterminAmountService&, const std::string& text) {
    // Shown as it came, acceptance or refusal alike; the form keeps its values.
    showReply(text);
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKChequeAmountViewController::sectionHeaderText(int section) const {
    if (section == kAgreementSection)
        return BKLocalizedString("APPLICATION_UI_AGREEMENT");
    return BKChequeFormViewController::sectionHeaderText(section);
}

std::optional<double>
BKChequeAmountViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    if (indexPath.section == kAgreementSection)
        return kBKChequeAgreementRowHeight;
    return BKChequeFormViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

int BKChequeAmountViewController::ownRowCount(int section) const {
    return section == kAgreementSection ? 1 : BKChequeFormViewController::ownRowCount(section);
}

std::shared_ptr<platform::TableViewCell>
BKChequeAmountViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kAgreementSection)
        return BKChequeFormViewController::ownRowCell(tableView, indexPath);
    // Dequeues from the factory registered in viewDidLoad, then draws the box from hasAgreed_ so a
    // reused cell shows the current state; a cell that is not a BKChequeCell is returned undrawn.
    auto cell = tableView.dequeueReusableCellWithIdentifier(std::string(kAgreementCellIdentifier));
    if (auto agreement = std::dynamic_pointer_cast<BKChequeCell>(cell))
        BKShowChequeAgreement(*agreement, hasAgreed_);
    return cell;
}

void BKChequeAmountViewController::ownRowSelected(platform::TableView& tableView,
                                                  platform::IndexPath indexPath) {
    if (indexPath.section != kAgreementSection) {
        BKChequeFormViewController::ownRowSelected(tableView, indexPath);
        return;
    }
    // Deselected at once so the row does not stay highlighted; the tap only toggles agreement.
    tableView.deselectRowAtIndexPath(indexPath, true);
    hasAgreed_ = !hasAgreed_;
    // When the table has no cell for the row, the box is drawn from hasAgreed_ by ownRowCell when
    // the row next appears.
    if (auto agreement = std::dynamic_pointer_cast<BKChequeCell>(tableView.cellForRowAtIndexPath(indexPath)))
        BKShowChequeAgreement(*agreement, hasAgreed_);
}
