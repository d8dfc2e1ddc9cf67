/*
 * Shows the second step of a transfer to a mobile number's owner and sends "tm2" once the customer
 * confirms it. setConfirmation stores the first step's answer, picks the destination when the
 * owner has exactly one account, and restarts the confirmation form. The summary table's five rows
 * are built by summaryRowText, except the destination row, which becomes a picker row when there
 * is a choice. sendData copies the stored answer, the chosen destination and the form's entry into
 * a fresh command. Its delegate messages either return to the first step with a text, push the
 * receipt, or hand an SMS offer to sms_.
 */
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKDestinationAccountPickerScreen.h"
#include "banking/BKTransferLabelRows.h"
#include "banking/BKTransferReceiptPush.h"
#include "core/BKLocalization.h"
#include "core/BKMaskedNumber.h"
#include "core/commands/BKAccountList.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"
#include "platform/foundation/Format.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKConfirmationHeaders.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKStepCaptionHeader.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

namespace {

constexpr int kMobileSummaryRowCount = 5;
constexpr std::string_view kDefaultCellIdentifier = "defaultCell";
constexpr double kToMobileSummaryCaptionHeight = 30;
constexpr std::string_view kToMobilePasswordCaptionKey = "APPLICATION_UI_FILLBELOWFIELD";

// Passwords in section 1 with the usual lengths, every failure reported, and no settlement text: the
// transfer always goes without one.
constexpr BKConfirmationLayout kTransferToMobileConfirmationLayout = {
    1, -1, kBKAccountPasswordLength, 6, 0, false, 0, false, true};

// A destination account by the last four of its 13 digits, the same in both languages.
std::string maskedDestination(const std::string& account) {
    return maskNumberForDisplay(account, BKNumberMask::AccountLastFourJoined);
}

} // namespace

// The layout and the send section go to the base form, which draws the password section and the
// send row.
BKTransferToMobileStepTwoViewController::BKTransferToMobileStepTwoViewController()
    : BKConfirmationFormViewController(kTransferToMobileConfirmationLayout, kSendSection) {}

// Any destination chosen earlier is dropped before the new answer is judged, so a list of several
// accounts always starts with nothing chosen.
void BKTransferToMobileStepTwoViewController::setConfirmation(BKTransferToMobileConfirmation values) {
    values_ = std::move(values);
    // An empty destination list also counts as a choice, because offersDestinationChoice tests for
    // a size other than 1. So front() below is reached only with exactly one entry.
    selectedAccount_.reset();
    // A single account needs no choice: it is the destination from the start.
    if (!offersDestinationChoice())
        selectedAccount_ = values_.destinationAccounts.front();
    // This runs after selectedAccount_ is settled, so the restarted form sees the final
    // destination state.
    restartConfirmation();
}

std::vector<std::string> BKTransferToMobileStepTwoViewController::offeredTokenTypes() const {
    // tokenArray is set by the first step only for token confirmation. In every other mode the
    // list of token types is empty.
    return values_.tokenArray.value_or(std::vector<std::string>{});
}

void BKTransferToMobileStepTwoViewController::viewDidLoad() {
    BKConfirmationFormViewController::viewDidLoad();
    // Registers the label cells that screenRowCell dequeues under kBKTransferLabelCellIdentifier.
    BKRegisterTransferLabelCells(*tableView());
}

std::string BKTransferToMobileStepTwoViewController::destinationRowText(const std::string& account) {
    // For example, an account's type name followed by its masked number in parentheses.
    return platform::formatTemplate("%@ (%@)", {accountTypeName(account), maskedDestination(account)});
}

// --- Table -------------------------------------------------------------------------------------------

int BKTransferToMobileStepTwoViewController::screenRowCount(int section) const {
    // Only the summary section has rows of this screen's own. The other sections are left to the
    // base form.
    return section == kSummarySection ? kMobileSummaryRowCount : 0;
}

BKTransferToMobileStepTwoViewController::SummaryRowText
BKTransferToMobileStepTwoViewController::summaryRowText(int row) const {
    // Rows map to kAmountRow through kMobileNumberRow. Row 4, and any unexpected row, falls to the
    // mobile-number case.
    switch (row) {
    case kAmountRow:
        return {BKLocalizedString("APPLICATION_UI_AMOUNT"), values_.amount.grouped()};
    case kSourceRow:
        return {BKLocalizedString("APPLICATION_UI_FROMACCOUNTNUMBER"), values_.accountNumber};
    case kDestinationRow:
        return {BKLocalizedString("APPLICATION_UI_TOACCOUNTNUMBER"),
                maskedDestination(values_.destinationAccounts.front())};
    case kOwnerRow:
        // The owner's name may be long: its value wraps rather than shrinking first, and its title
        // may shrink.
        return {BKLocalizedString("APPLICATION_UI_BELONGSTO"), values_.destinationMobileOwner, true,
                BKValueFitting::Wraps};
    default:
        return {BKLocalizedString("APPLICATION_UI_DESTINATIONMOBILENUMBER"), values_.destinationMobileNumber,
                true};
    }
}

std::optional<double>
BKTransferToMobileStepTwoViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                          platform::IndexPath indexPath) {
    // The picker row has no label value to measure, so it keeps the base form's height like the
    // other sections do.
    const bool choice = indexPath.row == kDestinationRow && offersDestinationChoice();
    if (indexPath.section != kSummarySection || choice)
        return BKConfirmationFormViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    const SummaryRowText text = summaryRowText(indexPath.row);
    // The height comes from the table's width, its default row height and the value with its
    // fitting. So a wrapping owner name can make its row taller than the others.
    return BKTransferLabelRowHeight(tableView.bounds().width(), tableView.rowHeight(), text.value,
                                    text.fitting);
}

std::shared_ptr<platform::TableViewCell>
BKTransferToMobileStepTwoViewController::screenRowCell(platform::TableView& tableView,
                                                       platform::IndexPath indexPath) {
    // A null cell tells the caller that this screen supplies no cell for that section.
    if (indexPath.section != kSummarySection)
        return nullptr;
    if (indexPath.row == kDestinationRow && offersDestinationChoice())
        return destinationChoiceCell(tableView);
    auto cell = std::dynamic_pointer_cast<BKTransferCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kBKTransferLabelCellIdentifier)));
    // When the dequeued cell is not a BKTransferCell, the cast yields null and that null is
    // returned unfilled.
    if (!cell)
        return cell;
    const SummaryRowText text = summaryRowText(indexPath.row);
    BKFillTransferLabelRow(*cell, text.title, text.value, text.titleShrinks, text.fitting);
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKTransferToMobileStepTwoViewController::destinationChoiceCell(platform::TableView& tableView) {
    // This dequeues under "defaultCell", the same identifier the send row uses.
    auto cell = defaultStyleCell(tableView, kDefaultCellIdentifier);
    // The prototype is shared with the send row, so every styled property is set again here.
    cell->setBackgroundColor(nullptr);
    auto& label = *cell->textLabel();
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setTextColor(BKThemeTextColor());
    label.setAdjustsFontSizeToFitWidth(true);
    // Until an account is chosen, the row shows a prompt asking the customer to pick one.
    label.setText(selectedAccount_ ? destinationRowText(*selectedAccount_)
                                   : BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNTFROMDESTACCLIST"));
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

void BKTransferToMobileStepTwoViewController::ownRowSelected(platform::TableView& tableView,
                                                             platform::IndexPath indexPath) {
    if (indexPath.section == kSummarySection && indexPath.row == kDestinationRow &&
        offersDestinationChoice()) {
        // The row is deselected before the picker is pushed, so it is not left highlighted when
        // the customer returns.
        tableView.deselectRowAtIndexPath(indexPath, true);
        openDestinationPicker();
        return;
    }
    // Every other row, including the send row, is handled by the base form.
    BKConfirmationFormViewController::ownRowSelected(tableView, indexPath);
}

void BKTransferToMobileStepTwoViewController::openDestinationPicker() {
    BKPushStoryboardScreen<BKDestinationAccountPickerScreen>(
        *this, BKDestinationAccountPickerScreen::kIdentifier,
        [this](BKDestinationAccountPickerScreen& picker) {
            // The picker gets the full list from the inquiry and reports its choice back to this
            // screen, found through shared_from_this.
            picker.setAllAccounts(values_.destinationAccounts);
            picker.setDelegate(std::dynamic_pointer_cast<BKDestinationAccountSelectViewControllerDelegate>(
                shared_from_this()));
        });
}

void BKTransferToMobileStepTwoViewController::destinationAccountSelectViewControllerDidSelectedAccount(
    BKDestinationAccountPickerScreen&, const std::string& account) {
    // Only the visible cell is updated in place. If the row is off screen, cellForRowAtIndexPath
    // yields null and destinationChoiceCell uses selectedAccount_ the next time the row is drawn.
    selectedAccount_ = account;
    if (auto cell = tableView()->cellForRowAtIndexPath({kSummarySection, kDestinationRow}))
        cell->textLabel()->setText(destinationRowText(account));
}

std::optional<double>
BKTransferToMobileStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                           int section) {
    // Both header methods measure against the view's width, so the height given here matches the
    // view built below.
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKStepCaptionHeaderHeightWithText(width, kBKConfirmationHeaderHeight,
                                                 kToMobileSummaryCaptionHeight, summaryCaption());
    if (section == kPasswordSection)
        return BKStepCaptionHeaderHeight(width, kBKConfirmationHeaderHeight, kBKConfirmationHeaderHeight,
                                         kToMobilePasswordCaptionKey);
    // Only the summary and password sections have headers; the send section gets no room.
    return 0;
}

std::shared_ptr<platform::View>
BKTransferToMobileStepTwoViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKMakeStepCaptionHeaderWithText(width, kBKConfirmationHeaderHeight,
                                               kToMobileSummaryCaptionHeight, platform::TextAlignment::Right,
                                               summaryCaption());
    if (section == kPasswordSection)
        return BKMakeStepCaptionHeader(width, kBKConfirmationHeaderHeight, kBKConfirmationHeaderHeight,
                                       platform::TextAlignment::Center, kToMobilePasswordCaptionKey);
    // Null here matches the zero height given for every other section.
    return nullptr;
}

std::string BKTransferToMobileStepTwoViewController::summaryCaption() const {
    // The tables' text names no amount or owner today; a text that does gets them in this order.
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_STEP1PART1"),
                                    {values_.amount.grouped(), values_.destinationMobileOwner});
}

// --- Sending -----------------------------------------------------------------------------------------

std::vector<std::string> BKTransferToMobileStepTwoViewController::screenCheckFailures() const {
    // A chosen destination is the only check this screen adds to the base form's checks.
    if (selectedAccount_)
        return {};
    return {BKLocalizedString("APPLICATION_UI_ERRPLEASESELECTACCOUNTFROMDESTACCLIST")};
}

void BKTransferToMobileStepTwoViewController::sendForm() {
    // The base form's send row arrives here and goes through the same path as sendData.
    sendData();
}

void BKTransferToMobileStepTwoViewController::sendData() {
    // The dereferences of selectedAccount_ below are reached only after the checks pass, and
    // screenCheckFailures fails them while no destination is chosen.
    if (!checkFiled())
        return;
    view()->endEditing(true);
    const BKConfirmationEntry entry = confirmation().entry(form());
    // Each send builds a new command and keeps it in transferToMobileStepTwoService_, which
    // replaces the one from the previous send.
    transferToMobileStepTwoService_ = BKTransferToMobileStepTwoService::create();
    auto& command = *transferToMobileStepTwoService_;
    command.setAccountPassword(entry.accountPassword);
    command.setTokenPassword(entry.tokenPassword);
    command.setAccountCode(values_.accountCode);
    command.setDestAccNumber(*selectedAccount_);
    command.setAmount(values_.amount);
    command.setDestMobileNumber(values_.destinationMobileNumber);
    // The settlement comes from the entry, and the layout asks for no settlement text.
    command.setSettlementID(entry.settlement);
    command.setMobileOwnerName(values_.destinationMobileOwner);
    command.setTokenType(entry.tokenType);
    // The owner's name is not sent, only handed back with the receipt: it is not screened.
    sendCommand(command, {entry.accountPassword, entry.tokenPassword, values_.accountCode, *selectedAccount_,
                          values_.destinationMobileNumber});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferToMobileStepTwoViewController::transferToMobileStepTwoServiceSeccessWithString(
    BKTransferToMobileStepTwoService&, const std::string& text) {
    // A refused transfer starts again with a new inquiry: the first step takes the customer back.
    BKGoBackWithText(*this, text);
}

void BKTransferToMobileStepTwoViewController::
    transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferToMobileStepTwoService&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
    // The SMS text is kept before the receipt is pushed, so smsContent() still returns it
    // afterwards.
    sms_.keep(smsContent);
    BKPushAccountTransferReceipt(*this, source, destination, ownerName, amount, time, traceNo, smsContent);
}

void BKTransferToMobileStepTwoViewController::
    transferToMobileStepTwoServiceSeccessNSendSMSWithStringAndSMSContent(BKTransferToMobileStepTwoService&,
                                                                         const std::string& text,
                                                                         const std::string& smsContent) {
    // The screen only answers the offer: sms_ shows the alert and, if chosen, the message
    // composer.
    sms_.offer(text, smsContent);
}

void BKTransferToMobileStepTwoViewController::alertViewClickedButtonAtIndex(platform::AlertView& alertView,
                                                                            int buttonIndex) {
    // The alert's button goes to sms_, which either returns to the first step or opens the
    // composer.
    sms_.alertButtonTapped(alertView, buttonIndex);
}

void BKTransferToMobileStepTwoViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    // When the composer closes, sms_ finishes the offer, which then leads back as the header
    // describes.
    sms_.composerFinished(controller, result);
}
