/*
 * Bill payment form, step one. It holds the bill and payment identifiers, and for the payer either
 * a card number row or a chosen-account row of its own. A header band above the identifiers has a
 * bar-code button. billPaymentType_ decides the form's rows, the own row, the checks and which
 * inquiry command is sent. selectedAccount_ is filled from the account picker or the account list
 * screen. Server text is shown in an alert. A reply with the bill's data pushes the confirmation
 * screen, filled with the returned values.
 */
#include "payments/BKBillPaymentViewController.h"

#include "banking/BKPaymentFormChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "payments/BKAccountBillPaymentStepOneService.h"
#include "payments/BKBillPaymentHeader.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKPresentBarcodeScanner.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BarcodeScannerViewController.h"

#include <array>

namespace {

// Prototype for the form's text rows; the account row is built from the default prototype.
const std::string kBillPaymentFieldCellIdentifier = "billpaymentCell";
constexpr std::string_view kAccountCellIdentifier = "defaultCell";

// Both identifiers on the numeric keyboard, neither capped while typed: the checks limit them.
constexpr BKFormRow kBillIDRow = {BKBillPaymentViewController::kIdentifierSection,
                                  BKBillPaymentViewController::kBillIDTag,
                                  "APPLICATION_UI_BILLID",
                                  "",
                                  BKBillPaymentViewController::kBillIDTag,
                                  true,
                                  false,
                                  0,
                                  '\0'};
// The row index is the tag itself, so kBillIDTag and kPaymentIDTag also serve as the two rows'
// positions in kIdentifierSection.
constexpr BKFormRow kPaymentIDRow = {BKBillPaymentViewController::kIdentifierSection,
                                     BKBillPaymentViewController::kPaymentIDTag,
                                     "APPLICATION_UI_PAYMENTID",
                                     "",
                                     BKBillPaymentViewController::kPaymentIDTag,
                                     true,
                                     false,
                                     0,
                                     '\0'};
// The card shown in groups of four joined by "-"; its rule is checked at send.
constexpr BKFormRow kCardNumberRow = {BKBillPaymentViewController::kPayerSection,
                                      0,
                                      "APPLICATION_UI_CARDNUMBER",
                                      "",
                                      BKBillPaymentViewController::kCardNumberTag,
                                      true,
                                      false,
                                      0,
                                      '-',
                                      BKFormNumber::Card};
// By card, the card number is a form row, at row 0 of kPayerSection, after the two identifiers.
constexpr std::array<BKFormRow, 3> kBillPaymentCardRows = {{kBillIDRow, kPaymentIDRow, kCardNumberRow}};
// From an account the payer's row is the form's own: the chosen account.
constexpr std::array<BKFormRow, 2> kBillPaymentAccountRows = {{kBillIDRow, kPaymentIDRow}};

} // namespace

// Until setBillPaymentType is called, the form is in account mode, with only the two identifier
// rows.
BKBillPaymentViewController::BKBillPaymentViewController()
    : BKPaymentIdentifiersFormViewController(kBillPaymentAccountRows, kSendSection,
                                             kBillPaymentFieldCellIdentifier) {}

std::shared_ptr<BKBillPaymentViewController> BKBillPaymentViewController::self() {
    // Relies on this screen being owned by a shared_ptr, since shared_from_this needs one.
    return std::static_pointer_cast<BKBillPaymentViewController>(shared_from_this());
}

void BKBillPaymentViewController::setBillPaymentType(int type) {
    billPaymentType_ = type;
    // Swaps the form between the card rows and the account rows; the own-row methods below switch
    // on the same type.
    if (payByCard())
        form() = BKForm(kBillPaymentCardRows, kSendSection, kBillPaymentFieldCellIdentifier);
    else
        form() = BKForm(kBillPaymentAccountRows, kSendSection, kBillPaymentFieldCellIdentifier);
}

void BKBillPaymentViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Table -------------------------------------------------------------------------------------------

std::optional<double> BKBillPaymentViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                     int section) {
    // The header uses the view's width both for its height and for its band, so the two agree;
    // other sections get no header.
    return section == kIdentifierSection ? BKBillPaymentHeaderHeight(view()->bounds().width()) : 0;
}

std::shared_ptr<platform::View>
BKBillPaymentViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kIdentifierSection)
        return nullptr;
    // A weak pointer, so the button's closure does not keep the screen alive; a tap after the
    // screen is gone does nothing.
    const std::weak_ptr<BKBillPaymentViewController> weakSelf = self();
    return BKBillPaymentHeaderView(view()->bounds().width(), [weakSelf] {
        if (auto screen = weakSelf.lock())
            screen->btnbarcodereader_tap();
    });
}

int BKBillPaymentViewController::ownRowCount(int section) const {
    // From an account, kPayerSection has one row of its own; by card its row comes from the form.
    return section == kPayerSection && !payByCard() ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKBillPaymentViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kPayerSection || payByCard())
        return nullptr;
    // Built from the default prototype and styled with the current selectedAccount_.
    auto cell = defaultStyleCell(tableView, kAccountCellIdentifier);
    styleAccountRow(*cell);
    return cell;
}

void BKBillPaymentViewController::ownRowSelected(platform::TableView& tableView,
                                                 platform::IndexPath indexPath) {
    if (indexPath.section != kPayerSection || payByCard())
        return;
    // A single account is chosen without leaving the form, so the row must not stay highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Only an account that comes back here is shown; a null result leaves the current choice
    // alone.
    if (auto account = BKChooseAccount(*this, BKSingleAccount::ChosenAtOnce))
        showAccount(std::move(account));
}

std::shared_ptr<platform::TableViewCell>
BKBillPaymentViewController::sendRowCell(platform::TableView& tableView) {
    // The send row here shows no accessory.
    auto cell = BKFormTableViewController::sendRowCell(tableView);
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

void BKBillPaymentViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    // A null account is ignored, so the earlier choice stays.
    if (account)
        showAccount(std::move(account));
}

void BKBillPaymentViewController::showAccount(std::shared_ptr<::Account> account) {
    selectedAccount_ = std::move(account);
    // When the row's cell is present it is restyled at once; otherwise ownRowCell styles it from
    // selectedAccount_ when the row is built.
    if (auto cell = tableView()->cellForRowAtIndexPath({kPayerSection, 0}))
        styleAccountRow(*cell);
}

void BKBillPaymentViewController::styleAccountRow(platform::TableViewCell& cell) const {
    // The row shares its prototype with the send row, so the send row's colours are taken back here.
    cell.setBackgroundColor(nullptr);
    BKStyleAccountRow(cell, selectedAccount_.get());
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKBillPaymentViewController::failedChecks() const {
    // Each failing check is appended to one text, so a single alert can list several problems.
    std::string failures;
    if (!payByCard() && !selectedAccount_)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKPaymentIdentifierFailure(billid(), kShortestIdentifier, kLongestIdentifier,
                                                         "APPLICATION_UI_PLEASEENTERBILLID",
                                                         "APPLICATION_UI_WRONGBILLID"));
    BKAppendFailure(failures, BKPaymentIdentifierFailure(paymentid(), kShortestIdentifier, kLongestIdentifier,
                                                         "APPLICATION_UI_PLEASEENTERPAYMENTID",
                                                         "APPLICATION_UI_WRONGPAYMENTID"));
    // The card number's own rule applies only by card.
    if (payByCard())
        BKAppendFailure(failures, form().cardNumber(kCardNumberTag).failure());
    return failures;
}

bool BKBillPaymentViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKBillPaymentViewController::sendForm() {
    if (!checkFiled())
        return;
    // The keyboard is closed before the command is built.
    view()->endEditing(true);
    if (payByCard()) {
        cardBillPaymentStepOneService_ = BKCardBillPaymentStepOneService::create();
        auto& command = *cardBillPaymentStepOneService_;
        command.setBillID(billid());
        command.setPaymentID(paymentid());
        // The card goes out as bare digits, without the "-" shown in the row.
        command.setCardNumber(form().cardNumber(kCardNumberTag).digits());
        sendFormCommand(command);
        return;
    }
    // Without a chosen account, nothing is sent.
    if (!selectedAccount_)
        return;
    // The account code goes both into the command and into the values given to sendFormCommand.
    const std::string accountCode = selectedAccount_->accountcode();
    accountBillPaymentStepOneService_ = BKAccountBillPaymentStepOneService::create();
    auto& command = *accountBillPaymentStepOneService_;
    command.setBillID(billid());
    command.setPaymentID(paymentid());
    command.setAccountCode(accountCode);
    sendFormCommand(command, {accountCode});
}

// --- Bar code ----------------------------------------------------------------------------------------

void BKBillPaymentViewController::btnbarcodereader_tap() {
    // The scanner opens only while this screen sits in a navigation controller.
    if (!navigationController())
        return;
    // The screen itself is handed over as the scanner's delegate.
    BKPresentBarcodeScanner(*this, kBKBarcodeUsageBill,
                            std::static_pointer_cast<BarcodeScannerViewControllerDelegate>(self()));
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKBillPaymentViewController::cardBillPaymentStepOneServiceSeccessWithString(
    BKCardBillPaymentStepOneService&, const std::string& text) {
    // Text-only replies leave the customer on the form with an alert.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKBillPaymentViewController::accountBillPaymentStepOneServiceSeccessWithString(
    BKAccountBillPaymentStepOneService&, const std::string& text) {
    // The account inquiry's text reply is handled the same way as the card's.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKBillPaymentViewController::
    cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid(
        BKCardBillPaymentStepOneService&, const std::string& billType, const std::string& amount,
        const std::string& cardNumber, const std::string& billID, const std::string& paymentID) {
    // The number the server returned, not the typed one, goes on to the confirmation.
    openConfirmation(cardNumber, billType, amount, billID, paymentID);
}

void BKBillPaymentViewController::
    accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAndPaymentid(
        BKAccountBillPaymentStepOneService&, const std::string& billType, const std::string& amount,
        const std::string& accountNumber, const std::string& billID, const std::string& paymentID) {
    // The account number from the reply fills the confirmation's account field.
    openConfirmation(accountNumber, billType, amount, billID, paymentID);
}

void BKBillPaymentViewController::openConfirmation(const std::string& number, const std::string& billType,
                                                   const std::string& amount, const std::string& billID,
                                                   const std::string& paymentID) {
    // The type is set first, so the confirmation's password row matches. This screen's own type
    // then decides whether the number fills the card field or the account field.
    BKPushStoryboardScreen<BKBillPaymentStepTwoViewController>(
        *this, BKBillPaymentStepTwoViewController::kIdentifier,
        [&](BKBillPaymentStepTwoViewController& screen) {
            screen.setBillPaymentType(billPaymentType_);
            if (payByCard())
                screen.setCardNumber(number);
            else
                screen.setAccountNumber(number);
            screen.setBillID(billID);
            screen.setPaymentID(paymentID);
            screen.setAmount(amount);
            screen.setBillType(billType);
        });
}
