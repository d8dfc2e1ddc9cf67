/*
 * Shows the confirmation screen for "tn2". setConfirmation stores the inquiry's answer in values_,
 * and the summary rows, the amount row, the confirmation mode and the offered token kinds are all
 * rebuilt from it. sendData checks the entry and builds a fresh command from values_ and the typed
 * entry. It then sends that command. The service's text goes back to the form. A booking pushes
 * the receipt, which uses the owner name held in values_.
 */
#include "transfers/BKTransferToOtherStepTwoViewController.h"

#include "banking/BKTransferLabelRows.h"
#include "banking/BKTransferReceiptPush.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"
#include "ui/BKConfirmationHeaders.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

namespace {

constexpr std::string_view kRialCurrency = "00";

// The amount row: the grouped digits for a rial source, else the amount worded in the source's
// currency (digits 10 and 11 of its number; a number too short for them has no currency), with no
// sign: it is a sum she sends, neither a credit nor a debit of a statement.
std::pair<std::string, std::string> amountRow(const std::string& accountNumber, const BKAmount& amount) {
    // A source number too short to carry a currency gives a currency unequal to kRialCurrency, so
    // the worded branch is taken.
    const std::string currency = BKAccountNumber::fromText(accountNumber).currency();
    if (currency == kRialCurrency)
        return {BKLocalizedString("APPLICATION_UI_AMOUNT"), amount.grouped()};
    return {BKLocalizedString("APPLICATION_UI_AMOUNT2"),
            BKUtility::sharedUtility().getAmountConsideringCurrencyEnteghalVajhwithAndAnd(
                currency, amount.digits(), "")};
}

} // namespace

// Hands the base the confirmation layout and the index of the send section (3), so the base can
// place the send row.
BKTransferToOtherStepTwoViewController::BKTransferToOtherStepTwoViewController()
    : BKConfirmationFormViewController(kBKTransferToOtherConfirmationLayout, kSendSection) {}

// The values must be stored before the restart. The restart reads confirmationMode and
// offeredTokenTypes, and both read values_.
void BKTransferToOtherStepTwoViewController::setConfirmation(BKTransferToOtherConfirmation values) {
    values_ = std::move(values);
    restartConfirmation();
}

std::vector<std::string> BKTransferToOtherStepTwoViewController::offeredTokenTypes() const {
    // A missing token list, as in a password-only mode, offers no kinds.
    return values_.tokenArray.value_or(std::vector<std::string>{});
}

void BKTransferToOtherStepTwoViewController::viewDidLoad() {
    BKConfirmationFormViewController::viewDidLoad();
    // The base loads first; the label cells are then registered so that screenRowCell's dequeue by
    // kBKTransferLabelCellIdentifier finds them.
    BKRegisterTransferLabelCells(*tableView());
}

// --- Table -------------------------------------------------------------------------------------------

int BKTransferToOtherStepTwoViewController::screenRowCount(int section) const {
    // Only the summary section has rows of this screen's own, BKAccountTransferSummary::kRowCount
    // of them; every other section gets 0 here.
    return section == kSummarySection ? BKAccountTransferSummary::kRowCount : 0;
}

std::shared_ptr<platform::TableViewCell>
BKTransferToOtherStepTwoViewController::screenRowCell(platform::TableView& tableView,
                                                      platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<BKTransferCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kBKTransferLabelCellIdentifier)));
    // A dequeued cell that is not a BKTransferCell becomes null and is returned as such. A cell
    // outside the summary is returned unfilled.
    if (!cell || indexPath.section != kSummarySection)
        return cell;
    BKFillAccountTransferSummaryRow(*cell, indexPath.row, summary());
    return cell;
}

std::optional<double>
BKTransferToOtherStepTwoViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                         platform::IndexPath indexPath) {
    // Summary rows get a height measured from the table's width, its default row height, the row
    // and the current values. This lets long values wrap instead of being cut.
    if (indexPath.section == kSummarySection)
        return BKAccountTransferSummaryRowHeight(tableView.bounds().width(), tableView.rowHeight(),
                                                 indexPath.row, summary());
    return BKConfirmationFormViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

// Rebuilt on each call, so the rows always follow the latest setConfirmation. The destination's
// title is passed as a localization key.
BKAccountTransferSummary BKTransferToOtherStepTwoViewController::summary() const {
    auto [amountTitle, amount] = amountRow(values_.accountNumber, values_.amount);
    return {values_.accountNumber,
            values_.destAccountOwner,
            "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
            values_.destinationAccountNumber,
            std::move(amountTitle),
            std::move(amount)};
}

std::optional<double>
BKTransferToOtherStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // Only the summary and password sections have headers. The password header's height follows
    // the caption of the current confirmation entry, which changes with the mode. Other sections
    // get 0.
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKConfirmationSummaryHeaderHeight(width);
    if (section == kPasswordSection)
        return BKConfirmationEntryHeaderHeight(width, confirmation().entryCaptionKey());
    return 0;
}

std::shared_ptr<platform::View>
BKTransferToOtherStepTwoViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKConfirmationSummaryHeader(width);
    if (section == kPasswordSection)
        return BKConfirmationEntryHeader(width, confirmation().entryCaptionKey());
    return nullptr;
}

// --- Sending -----------------------------------------------------------------------------------------

void BKTransferToOtherStepTwoViewController::sendForm() {
    sendData();
}

void BKTransferToOtherStepTwoViewController::sendData() {
    // A failed check stops here, and no command is created.
    if (!checkFiled())
        return;
    // The keyboard is closed before the entry is read and the request goes out.
    view()->endEditing(true);
    // The entry gathers the account password, the token password, the settlement text and the
    // chosen token kind from the form, in the current mode.
    const BKConfirmationEntry entry = confirmation().entry(form());
    // Each send makes a new command and drops the previous one. The getter therefore always
    // returns the command of the last send.
    transferToAnotherAccountStepTwoService_ = BKTransferToAnotherAccountStepTwoService::create();
    auto& command = *transferToAnotherAccountStepTwoService_;
    command.setAccountCode(values_.accountCode);
    command.setAmount(values_.amount);
    command.setDestinationAccountNumber(values_.destinationAccountNumber);
    command.setAccountPassword(entry.accountPassword);
    command.setTokenPassword(entry.tokenPassword);
    command.setDepositID(entry.settlement);
    command.setDestAccountOwner(values_.destAccountOwner);
    command.setTokenType(entry.tokenType);
    // The settlement text is left out of the screening, which would refuse the Persian letters a
    // description may hold; the checks have made sure it fits a request field.
    sendCommand(command, {values_.accountCode, values_.destinationAccountNumber, entry.accountPassword,
                          entry.tokenPassword});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferToOtherStepTwoViewController::transferToAnotherAccountStepTwoServiceSeccessWithString(
    BKTransferToAnotherAccountStepTwoService&, const std::string& text) {
    // A refused transfer starts again with a new inquiry: the form takes the customer back.
    BKGoBackWithText(*this, text);
}

// The owner name comes from values_ rather than from the ownerName argument. It is the same value
// that sendData gave the command, so the receipt shows what the summary showed.
void BKTransferToOtherStepTwoViewController::
    transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferToAnotherAccountStepTwoService&, const std::string& source, const std::string& destination,
        const std::string&, const std::string& amount, const std::string& time, const std::string& traceNo,
        const std::string& smsContent) {
    BKPushAccountTransferReceipt(*this, source, destination, values_.destAccountOwner, amount, time, traceNo,
                                 smsContent);
}
