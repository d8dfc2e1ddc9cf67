/*
 * Adds the confirmation screen's own parts to BKConfirmationFormViewController: the four-row
 * summary section, its row heights, the captioned headers of the summary and password sections,
 * and the "ct2" send. The base owns the password and token rows, the checks, and the reading of
 * the entry. setConfirmation stores the inquiry's values and then restarts the confirmation, so
 * that the mode and the offered token kinds are read from the new values. sendData fills the
 * command from those values and from the entry. The command's two replies either show the server's
 * text or push the receipt.
 */
#include "transfers/BKTransferAccountToCardStepTwoViewController.h"

#include "banking/BKTransferReceiptPush.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "transfers/BKCardTransferSummaryRows.h"
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKStepCaptionHeader.h"
#include "ui/BKTextFieldCell.h"

namespace {

// This count must match the SummaryRow values, because screenRowCell draws every row after
// kCardRow as the owner row.
constexpr int kSummaryRowCount = 4;

// The section headers: a band with a caption of up to two lines.
constexpr double kSummaryHeaderHeight = 50;
constexpr double kSummaryCaptionHeight = 30;
// The password header is taller than the summary's, and its caption changes with the confirmation
// mode.
constexpr double kPasswordHeaderHeight = 60;
constexpr double kPasswordCaptionHeight = 40;

} // namespace

// Tells the base which layout to use and which section holds the send row.
BKTransferAccountToCardStepTwoViewController::BKTransferAccountToCardStepTwoViewController()
    : BKConfirmationFormViewController(kBKAccountToCardConfirmationLayout, kSendSection) {}

void BKTransferAccountToCardStepTwoViewController::setConfirmation(BKAccountToCardConfirmation values) {
    values_ = std::move(values);
    // The values must be stored first, because the restart reads confirmationMode and
    // offeredTokenTypes, which both come from values_.
    restartConfirmation();
}

std::vector<std::string> BKTransferAccountToCardStepTwoViewController::offeredTokenTypes() const {
    // Without a token list, as in a mode other than token, the base is offered no kinds at all.
    return values_.tokenArray.value_or(std::vector<std::string>{});
}

void BKTransferAccountToCardStepTwoViewController::viewDidLoad() {
    BKConfirmationFormViewController::viewDidLoad();
    BKRegisterCardTransferSummaryCells(*tableView());
}

// --- Table -------------------------------------------------------------------------------------------

int BKTransferAccountToCardStepTwoViewController::screenRowCount(int section) const {
    // Only the summary section gets its rows here. The password and send rows come from the base.
    return section == kSummarySection ? kSummaryRowCount : 0;
}

std::shared_ptr<platform::TableViewCell>
BKTransferAccountToCardStepTwoViewController::screenRowCell(platform::TableView& tableView,
                                                            platform::IndexPath indexPath) {
    auto reused = tableView.dequeueReusableCellWithIdentifier(std::string(kBKReceiptCellIdentifier));
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    // A dequeued cell that is not a BKTextFieldCell, or a row outside the summary, is returned as
    // it is, unfilled.
    if (!cell || indexPath.section != kSummarySection)
        return reused;
    switch (indexPath.row) {
    case kSourceRow:
        BKFillCardTransferSummaryRow(*cell, BKLocalizedString("APPLICATION_UI_FROMACCOUNTNUMBER"),
                                     values_.accountNumber);
        break;
    case kAmountRow:
        BKFillCardTransferSummaryRow(*cell, BKLocalizedString("APPLICATION_UI_AMOUNT"),
                                     values_.amount.grouped());
        break;
    case kCardRow:
        BKFillCardTransferSummaryCardRow(*cell, BKLocalizedString("APPLICATION_UI_TOCARDNUMBER"),
                                         values_.destinationCardNumber);
        break;
    // This branch covers kOwnerRow, the last of the four rows.
    default:
        BKFillCardTransferSummaryNameRow(*cell, BKLocalizedString("APPLICATION_UI_RECEIPTNAME"),
                                         values_.destinationCardOwner);
        break;
    }
    return cell;
}

std::optional<double> BKTransferAccountToCardStepTwoViewController::tableViewHeightForRowAtIndexPath(
    platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kSummarySection)
        return BKConfirmationFormViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    // The amount and the owner's name grow their rows where they take more than one line.
    const double width = tableView.bounds().width();
    switch (indexPath.row) {
    case kAmountRow:
        return BKCardTransferSummaryRowHeight(width, values_.amount.grouped());
    case kSourceRow:
    case kCardRow:
        return BKCardTransferSummaryRowHeight();
    default:
        return BKCardTransferSummaryNameRowHeight(width, values_.destinationCardOwner);
    }
}

std::optional<double>
BKTransferAccountToCardStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                int section) {
    // The headers are sized to the width of the screen's view, not of the table.
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKStepCaptionHeaderHeight(width, kSummaryHeaderHeight, kSummaryCaptionHeight,
                                         "APPLICATION_UI_STEP1PART1");
    if (section == kPasswordSection)
        return BKStepCaptionHeaderHeight(width, kPasswordHeaderHeight, kPasswordCaptionHeight,
                                         confirmation().entryCaptionKey());
    // The send section and any other section get no header.
    return 0;
}

std::shared_ptr<platform::View>
BKTransferAccountToCardStepTwoViewController::tableViewViewForHeaderInSection(platform::TableView&,
                                                                              int section) {
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKMakeStepCaptionHeader(width, kSummaryHeaderHeight, kSummaryCaptionHeight,
                                       platform::TextAlignment::Right, "APPLICATION_UI_STEP1PART1");
    if (section == kPasswordSection)
        return BKMakeStepCaptionHeader(width, kPasswordHeaderHeight, kPasswordCaptionHeight,
                                       platform::TextAlignment::Center, confirmation().entryCaptionKey());
    return nullptr;
}

// --- Sending -----------------------------------------------------------------------------------------

void BKTransferAccountToCardStepTwoViewController::sendForm() {
    // The base's send row comes here.
    sendData();
}

void BKTransferAccountToCardStepTwoViewController::sendData() {
    // If any check fails, nothing is sent and the values stay as they are.
    if (!checkFiled())
        return;
    view()->endEditing(true);
    const BKConfirmationEntry entry = confirmation().entry(form());
    // Each send makes a new command and replaces the previous one in the member, so the getter
    // always returns the last send.
    transferFromAccountToCardStepTwoService_ = BKTransferFromAccountToCardStepTwoService::create();
    auto& command = *transferFromAccountToCardStepTwoService_;
    command.setAccountPassword(entry.accountPassword);
    command.setTokenPassword(entry.tokenPassword);
    command.setAccountCode(values_.accountCode);
    command.setDestinationAccountNumber(values_.destinationAccountNumber);
    command.setDestinationCardNumber(values_.destinationCardNumber);
    command.setCardOwnerName(values_.destinationCardOwner);
    command.setAmount(values_.amount);
    command.setDepositID(entry.settlement);
    command.setTokenType(entry.tokenType);
    // The settlement text is left out of the screening, which would refuse the Persian letters a
    // description may hold; the checks have made sure it fits a request field. The amount goes as digits.
    sendCommand(command, {entry.accountPassword, entry.tokenPassword, values_.accountCode,
                          values_.destinationAccountNumber, values_.destinationCardNumber});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferAccountToCardStepTwoViewController::transferFromAccountToCardStepTwoServiceSeccessWithString(
    BKTransferFromAccountToCardStepTwoService&, const std::string& text) {
    // The screen keeps its values, so the customer can correct the password or token and send
    // again.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKTransferAccountToCardStepTwoViewController::
    transferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferFromAccountToCardStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
    // The SMS text is kept before the receipt is pushed, so smsContent() reports the last booked
    // transfer.
    smsContent_ = smsContent;
    // The receipt is marked as a transfer from an account to a card and is given the server's
    // values as they arrived.
    BKPushTransferReceipt(*this, {.source = source,
                                  .destination = destination,
                                  .ownerName = ownerName,
                                  .amount = amount,
                                  .time = time,
                                  .trace = traceNo,
                                  .srcTransferType = BKTransferReceiptTableViewController::kAccount,
                                  .destTransferType = BKTransferReceiptTableViewController::kCard,
                                  .smsContent = smsContent});
}
