/*
 * Shows a device-signed transfer for confirmation as a table. Its summary section holds
 * title-and-value rows built from the values the form set, under a step caption header; the send
 * section comes from the base form. The send row ends editing and calls sendOrder, which the
 * concrete screen implements, and the order's outcomes come back through returnWithText,
 * showReceipt and offerSMS. The SMS helper keeps the last success's text and handles both the
 * offer's alert button and the composer's result. setTransfer must come before the table asks for
 * rows, because summary() reads values_ each time.
 */
#include "mobile_qr_transfers/BKSignedTransferConfirmationViewController.h"

#include "banking/BKTransferLabelRows.h"
#include "banking/BKTransferReceiptPush.h"
#include "core/BKLocalization.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/View.h"
#include "ui/BKConfirmationHeaders.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKStepCaptionHeader.h"
#include "ui/BKTransferCell.h"

namespace {

// The caption's own height inside the summary header. The same value goes to both the height and
// the view, so the view fits the space the table reserves.
constexpr double kSummaryCaptionHeight = 30;

// Nothing is typed here: the form has the send row alone, and its field prototype is never used.
constexpr std::span<const BKFormRow> kNoFieldRows;
// The base class takes a field cell identifier, though kNoFieldRows gives it no field rows to
// build.
constexpr std::string_view kUnusedFieldCellIdentifier = "transferCell";

} // namespace

// A string_view does not own its text, so the key passed here must outlive the screen.
BKSignedTransferConfirmationViewController::BKSignedTransferConfirmationViewController(
    std::string_view destinationTitleKey)
    : BKFormTableViewController(kNoFieldRows, kSendSection, std::string(kUnusedFieldCellIdentifier)),
      destinationTitleKey_(destinationTitleKey) {}

void BKSignedTransferConfirmationViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    // This runs after the base's viewDidLoad so the table exists. ownRowCell dequeues by
    // kBKTransferLabelCellIdentifier and relies on this registration.
    BKRegisterTransferLabelCells(*tableView());
}

// --- Table -------------------------------------------------------------------------------------------

int BKSignedTransferConfirmationViewController::ownRowCount(int section) const {
    // Only the summary section has rows of this class's own; it gives the send section 0 and
    // leaves its rows to the base.
    return section == kSummarySection ? BKAccountTransferSummary::kRowCount : 0;
}

std::shared_ptr<platform::TableViewCell>
BKSignedTransferConfirmationViewController::ownRowCell(platform::TableView& tableView,
                                                       platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<BKTransferCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kBKTransferLabelCellIdentifier)));
    // If the dequeued cell is not a BKTransferCell, the cast yields null and that null is returned
    // unfilled.
    if (!cell || indexPath.section != kSummarySection)
        return cell;
    // summary() is rebuilt from values_ for every row, so a reload shows values set after the
    // first display.
    BKFillAccountTransferSummaryRow(*cell, indexPath.row, summary());
    return cell;
}

std::optional<double>
BKSignedTransferConfirmationViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                             platform::IndexPath indexPath) {
    // Summary rows take their height from the table's width and default row height, so long values
    // are shown whole; other sections use the base's height.
    if (indexPath.section == kSummarySection)
        return BKAccountTransferSummaryRowHeight(tableView.bounds().width(), tableView.rowHeight(),
                                                 indexPath.row, summary());
    return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

BKAccountTransferSummary BKSignedTransferConfirmationViewController::summary() const {
    // The destination row's title is the key given at construction, and the amount is shown
    // grouped.
    return {values_.AccountNumber,
            values_.destAccountOwner,
            destinationTitleKey_,
            values_.DestinationAccountNumber,
            BKLocalizedString("APPLICATION_UI_AMOUNT"),
            values_.Amount.grouped()};
}

std::optional<double>
BKSignedTransferConfirmationViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                              int section) {
    // The header's height and its view at the next method are built from the same width, header
    // height, caption height and key, so they agree. Other sections get 0 here and nullptr there.
    return section == kSummarySection
               ? BKStepCaptionHeaderHeight(view()->bounds().width(), kBKConfirmationHeaderHeight,
                                           kSummaryCaptionHeight, "APPLICATION_UI_STEP1PART1_DIGITAL")
               : 0;
}

std::shared_ptr<platform::View>
BKSignedTransferConfirmationViewController::tableViewViewForHeaderInSection(platform::TableView&,
                                                                            int section) {
    if (section != kSummarySection)
        return nullptr;
    return BKMakeStepCaptionHeader(view()->bounds().width(), kBKConfirmationHeaderHeight,
                                   kSummaryCaptionHeight, platform::TextAlignment::Right,
                                   "APPLICATION_UI_STEP1PART1_DIGITAL");
}

// --- Sending -----------------------------------------------------------------------------------------

void BKSignedTransferConfirmationViewController::sendData() {
    // Editing ends before the order goes out, so no field still holds the keyboard.
    view()->endEditing(true);
    sendOrder();
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKSignedTransferConfirmationViewController::returnWithText(const std::string& text) {
    // A refused order starts again with a new inquiry: the form takes the customer back.
    BKGoBackWithText(*this, text);
}

void BKSignedTransferConfirmationViewController::showReceipt(
    const std::string& source, const std::string& destination, const std::string& ownerName,
    const std::string& amount, const std::string& time, const std::string& traceNo,
    const std::string& smsContent) {
    // The SMS text is kept before the receipt is pushed, so smsContent() reports this success.
    sms_.keep(smsContent);
    BKPushAccountTransferReceipt(*this, source, destination, ownerName, amount, time, traceNo, smsContent);
}

void BKSignedTransferConfirmationViewController::offerSMS(const std::string& text,
                                                          const std::string& smsContent) {
    // The offer, its alert button and the composer's result all go to one helper, which goes back
    // after the composer.
    sms_.offer(text, smsContent);
}

void BKSignedTransferConfirmationViewController::alertViewClickedButtonAtIndex(platform::AlertView& alertView,
                                                                               int buttonIndex) {
    sms_.alertButtonTapped(alertView, buttonIndex);
}

void BKSignedTransferConfirmationViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    sms_.composerFinished(controller, result);
}
