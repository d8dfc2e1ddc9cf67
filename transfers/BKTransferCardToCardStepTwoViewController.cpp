/*
 * Builds the confirmation screen of a card-to-card transfer. It has three sections: a summary that
 * repeats the values handed in through setConfirmation, an entry section of fields the customer
 * types, and the send section that the form base supplies. The entry section has three rows for a
 * destination of the bank's own and four otherwise, so the expiry row only appears for another
 * bank's card; that row is a two-field cell laid out in this file. Sending runs the confirmation
 * checks, fills a new step-two service from values_ and the typed fields, and hands it to
 * sendFormCommand. The service's callbacks then either go back with the bank's text or save the
 * source card and push the receipt.
 */
#include "transfers/BKTransferCardToCardStepTwoViewController.h"

#include "banking/BKTransferReceiptPush.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAccountRules.h"
#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "transfers/BKCardToCardChecks.h"
#include "transfers/BKCardTransferSummaryRows.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "ui/BKConfirmationHeaders.h"
#include "ui/BKFormTable.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/VXCalendar.h"

#include <array>

namespace {

// Reuse identifier that the form base gets for its ordinary field cells; the expiry row registers
// its own identifier in viewDidLoad.
constexpr std::string_view kFieldCellIdentifier = "textFieldCell";
constexpr std::string_view kExpiryCellIdentifier = "dateCell";
// One summary row per SummaryRow value: source, amount, destination and owner.
constexpr int kTransferCardToCardStepTwoSummaryRowCount = 4;
// An own-bank destination shows entry rows 0 to 2 only, so kExpiryRow (3) is never asked for.
constexpr int kOwnBankEntryRowCount = 3;
// The fourth row is kExpiryRow, which holds both the month and the year fields.
constexpr int kOtherBankEntryRowCount = 4;
// The expiry row's two halves: each a caption and a field.
constexpr double kCellMargin = 10;
// Share of each half given to its caption; the field gets the rest. With a width of 320, half is
// (320 - 30) / 2 = 145, so the caption and the field are each 72.5 wide.
constexpr double kExpiryCaptionShare = 0.5;
// The field is centred in the row: its top is (kBKFormRowHeight - 40) / 2.
constexpr double kExpiryFieldHeight = 40;

// What the expiry fields show before anything is typed: a month and a year as they are written.
constexpr std::string_view kMonthPlaceholder = "12";
constexpr std::string_view kYearPlaceholder = "93";

// Joins the localized direction word and the localized card-type word with one space.
std::string cardCaption(std::string_view directionKey) {
    return platform::formatTemplate(
        "%@ %@", {BKLocalizedString(directionKey), BKLocalizedString("APPLICATION_UI_CARDTYPE")});
}

// The expiry row: the month on the reading side, the year beside it, each under its own caption.
std::shared_ptr<BKTextFieldCell> makeExpiryCell(double width) {
    auto cell = platform::View::make<BKTextFieldCell>(platform::TableViewCellStyle::Default,
                                                      std::string(kExpiryCellIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, kBKFormRowHeight));
    // A language value of 1 puts the month half at the left margin, with each caption before its
    // field. Any other value mirrors both the order of the halves and the order inside each half.
    const bool english = BKUtility::sharedUtility().Language() == 1;
    // Three margins (left, between the halves, right) come off the width before it is split in
    // two.
    const double half = (width - 3 * kCellMargin) / 2;
    const double firstX = english ? kCellMargin : 2 * kCellMargin + half;
    const double secondX = english ? 2 * kCellMargin + half : kCellMargin;
    const double captionWidth = half * kExpiryCaptionShare;
    const double fieldTop = (kBKFormRowHeight - kExpiryFieldHeight) / 2;
    const auto addHalf = [&](double x) {
        // In the mirrored layout the caption moves to the far end of its half and the field starts
        // at the half's origin.
        const double captionX = english ? x : x + half - captionWidth;
        const double fieldX = english ? x + captionWidth : x;
        auto caption = platform::View::make<platform::Label>(
            platform::Rect(captionX, 0, captionWidth, kBKFormRowHeight));
        auto field = platform::View::make<platform::TextField>(
            platform::Rect(fieldX, fieldTop, half - captionWidth, kExpiryFieldHeight));
        // Keeps the typed digits when the customer taps back into a field.
        field->setClearsOnBeginEditing(false);
        cell->contentView()->addSubview(caption);
        cell->contentView()->addSubview(field);
        return std::make_pair(caption, field);
    };
    // The month is always built at firstX and the year at secondX, so only the language value
    // decides which side each one takes.
    const auto [monthCaption, monthField] = addHalf(firstX);
    const auto [yearCaption, yearField] = addHalf(secondX);
    // The month goes into the cell's first caption and value slots and the year into the second
    // slots, which is where expiryCell looks for them.
    cell->setCustomTextLabel(monthCaption);
    cell->setTextValue(monthField);
    cell->setCustomTextLabel2(yearCaption);
    cell->setTextValue2(yearField);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // The cell is made in code here, so its nib setup hook is run explicitly.
    cell->awakeFromNib();
    return cell;
}

} // namespace

// Every field takes digits. Both secrets are hidden while typed; the CVV2 and the expiry are capped.
// The month and the year share the expiry row, which the screen lays out itself.
const BKFormRow BKTransferCardToCardStepTwoViewController::kFieldRows[] = {
    {.section = kEntrySection,
     .row = kSecondPasswordRow,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kSecondPasswordTag,
     .numeric = true,
     .secure = true},
    {.section = kEntrySection,
     .row = kCvv2Row,
     .captionKey = "cvv2",
     .tag = kCvv2Tag,
     .numeric = true,
     .secure = true,
     .maximumLength = kCvv2FieldLength},
    {.section = kEntrySection,
     .row = kSettlementRow,
     .captionKey = "APPLICATION_UI_SETTLEMENTID",
     .placeholderKey = "APPLICATION_UI_OPTIONAL",
     .tag = kSettlementTag,
     .numeric = true},
    {.section = kEntrySection,
     .row = kExpiryRow,
     .captionKey = "APPLICATION_UI_EXPIREDATE",
     .tag = kMonthTag,
     .numeric = true,
     .maximumLength = kExpiryFieldLength},
    {.section = kEntrySection,
     .row = kExpiryRow,
     .captionKey = "APPLICATION_UI_EXPIREYEAR",
     .tag = kYearTag,
     .numeric = true,
     .maximumLength = kExpiryFieldLength},
};

// The base gets the entry rows, the section that holds the send row, and the identifier for
// ordinary field cells.
BKTransferCardToCardStepTwoViewController::BKTransferCardToCardStepTwoViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, std::string(kFieldCellIdentifier)) {}

bool BKTransferCardToCardStepTwoViewController::isOwnBankDestination() const {
    // Decided from the destination number that the inquiry returned and that setConfirmation
    // stored, not from anything typed on this screen.
    return BKCardNumber::fromText(values_.destCard).isOwnBank();
}

void BKTransferCardToCardStepTwoViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    auto table = tableView();
    // The width is read once and captured, so every expiry cell made later is laid out for the
    // table's width at load time.
    const double width = table->bounds().width();
    BKRegisterCardTransferSummaryCells(*table);
    table->registerCellFactory(std::string(kExpiryCellIdentifier), [width] { return makeExpiryCell(width); });
}

void BKTransferCardToCardStepTwoViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Table -------------------------------------------------------------------------------------------

int BKTransferCardToCardStepTwoViewController::tableViewNumberOfRowsInSection(platform::TableView& tableView,
                                                                              int section) {
    switch (section) {
    case kSummarySection:
        return kTransferCardToCardStepTwoSummaryRowCount;
    case kEntrySection:
        // The row count follows the destination's bank, so the expiry row disappears for an
        // own-bank card.
        return isOwnBankDestination() ? kOwnBankEntryRowCount : kOtherBankEntryRowCount;
    default:
        // The send section's rows come from the form base.
        return BKFormTableViewController::tableViewNumberOfRowsInSection(tableView, section);
    }
}

std::shared_ptr<platform::TableViewCell>
BKTransferCardToCardStepTwoViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                          platform::IndexPath indexPath) {
    // The expiry row is answered here before the base sees it, because it holds two tagged fields
    // in one cell.
    if (indexPath.section == kEntrySection && indexPath.row == kExpiryRow)
        return expiryCell(tableView);
    return BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
}

std::shared_ptr<platform::TableViewCell>
BKTransferCardToCardStepTwoViewController::ownRowCell(platform::TableView& tableView,
                                                      platform::IndexPath indexPath) {
    // Summary rows are built by this screen; null is returned for any other section.
    return indexPath.section == kSummarySection ? summaryCell(tableView, indexPath.row) : nullptr;
}

std::shared_ptr<platform::TableViewCell>
BKTransferCardToCardStepTwoViewController::summaryCell(platform::TableView& tableView, int row) {
    const std::string identifier(kBKReceiptCellIdentifier);
    // A dequeued cell that is not a BKTextFieldCell is returned unfilled. When nothing is
    // dequeued, a default-style cell with the receipt identifier is made instead.
    auto reused = tableView.dequeueReusableCellWithIdentifier(identifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, identifier);
    switch (row) {
    case kSourceRow:
        BKFillCardTransferSummaryCardRow(*cell, cardCaption("APPLICATION_UI_RECEIPTFROM"), values_.srcCard);
        break;
    case kAmountRow:
        BKFillCardTransferSummaryRow(*cell, BKLocalizedString("APPLICATION_UI_AMOUNT"),
                                     values_.amount.grouped());
        break;
    case kDestinationRow:
        BKFillCardTransferSummaryCardRow(*cell, cardCaption("APPLICATION_UI_RECEIPTTO"), values_.destCard);
        break;
    // The default case covers kOwnerRow, the last of the four summary rows.
    default:
        BKFillCardTransferSummaryNameRow(*cell, BKLocalizedString("APPLICATION_UI_RECEIPTNAME"),
                                         values_.DestinationCardOwner);
        break;
    }
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKTransferCardToCardStepTwoViewController::expiryCell(platform::TableView& tableView) {
    // Uses the identifier that viewDidLoad registered with makeExpiryCell.
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kExpiryCellIdentifier)));
    const BKFormRow* monthRow = form().rowWithTag(kMonthTag);
    const BKFormRow* yearRow = form().rowWithTag(kYearTag);
    // If the cell is not a BKTextFieldCell, or either row is missing from the form, the cell goes
    // back unfilled and may be null.
    if (!cell || !monthRow || !yearRow)
        return cell;
    // The month row is filled through the cell's first slots; the year's caption, field and
    // placeholder are then set one by one on the second slots.
    form().fillFieldCell(*cell, *monthRow, fieldDelegate());
    if (auto month = cell->textValue())
        month->setPlaceholder(std::string(kMonthPlaceholder));
    if (auto caption = cell->customTextLabel2())
        caption->setText(BKLocalizedString(yearRow->captionKey));
    if (auto year = cell->textValue2()) {
        form().fillField(*year, *yearRow, fieldDelegate());
        year->setPlaceholder(std::string(kYearPlaceholder));
    }
    return cell;
}

std::optional<double>
BKTransferCardToCardStepTwoViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                            platform::IndexPath indexPath) {
    // Entry and send rows keep the base's heights.
    if (indexPath.section != kSummarySection)
        return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    // The amount and the owner's name grow their rows where they take more than one line.
    const double width = tableView.bounds().width();
    switch (indexPath.row) {
    case kAmountRow:
        return BKCardTransferSummaryRowHeight(width, values_.amount.grouped());
    case kSourceRow:
    case kDestinationRow:
        // The two card rows have a fixed height that does not depend on their text.
        return BKCardTransferSummaryRowHeight();
    default:
        return BKCardTransferSummaryNameRowHeight(width, values_.DestinationCardOwner);
    }
}

std::optional<double>
BKTransferCardToCardStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                             int section) {
    // Header sizes use the view's width, while the summary row heights use the table's width.
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKConfirmationSummaryHeaderHeight(width);
    if (section == kEntrySection)
        return BKConfirmationEntryHeaderHeight(width, entryCaptionKey());
    // The send section has no header.
    return 0;
}

std::shared_ptr<platform::View>
BKTransferCardToCardStepTwoViewController::tableViewViewForHeaderInSection(platform::TableView&,
                                                                           int section) {
    const double width = view()->bounds().width();
    if (section == kSummarySection)
        return BKConfirmationSummaryHeader(width);
    if (section == kEntrySection)
        return BKConfirmationEntryHeader(width, entryCaptionKey());
    return nullptr;
}

std::string_view BKTransferCardToCardStepTwoViewController::entryCaptionKey() const {
    // A card of this bank is confirmed without its expiry date, which the entry then does not ask for.
    return isOwnBankDestination() ? "APPLICATION_UI_CONFIRM_WITH_CARD_CVV2"
                                  : "APPLICATION_UI_CONFIRM_WITH_CARD_EXPIRY";
}

bool BKTransferCardToCardStepTwoViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // Returns true in every case, so editing always begins after the sound.
    BKUtility::sharedUtility().playSound();
    return true;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTransferCardToCardStepTwoViewController::failedChecks() const {
    // Only the four secrets are checked; the settlement identifier is optional and is not passed.
    BKCardToCardSecrets secrets;
    secrets.pin2 = pin2();
    secrets.cvv2 = cvv2();
    secrets.month = month();
    secrets.year = year();
    // The own-bank flag goes along, since for such a destination the expiry fields are not shown
    // and stay empty.
    return BKCardToCardConfirmationFailures(secrets, isOwnBankDestination());
}

bool BKTransferCardToCardStepTwoViewController::checkField() {
    // The text of every failed check goes to passesChecks, which decides whether the send may
    // continue.
    return passesChecks(failedChecks());
}

std::string BKTransferCardToCardStepTwoViewController::dateToSend() const {
    // Another bank's destination sends the typed year and then the month: a typed year of 05 and
    // month of 11 give 0511.
    if (!isOwnBankDestination())
        return year() + padLeftWithZeros(month(), 2);
    // Today's Gregorian date from the main run loop's wall clock is converted to the Persian
    // calendar, with hours and minutes passed as zero.
    const auto today = platform::gregorianComponents(platform::RunLoop::main().clock().wallNow());
    const VXDateRecord persian =
        VXCalendar::GregorianToPersian(VXDateRecord{today.year, today.month, today.day, 0, 0});
    const std::string persianYear = std::to_string(persian.year);
    // The year keeps what follows its first two digits, so 1403 gives 03, and month 12 then yields
    // 0312. A year of two digits or fewer gives an empty prefix.
    return (persianYear.size() > 2 ? persianYear.substr(2) : std::string()) +
           padLeftWithZeros(std::to_string(persian.month), 2);
}

void BKTransferCardToCardStepTwoViewController::sendData() {
    // Failing checks stop the send before the keyboard is closed or a service is made.
    if (!checkField())
        return;
    view()->endEditing(true);
    // A new service is made on every send and kept in the member, replacing the previous one; the
    // getter returns the latest.
    transferCardtoCardStepTwoService_ = BKTransferCardtoCardStepTwoService::create();
    auto& command = *transferCardtoCardStepTwoService_;
    // The source goes as the bank's number for it (srcCardToken), not as the card the customer
    // typed.
    command.setSrcCard(values_.srcCardToken);
    command.setDestCard(values_.destCard);
    command.setAmount(values_.amount);
    command.setPin2(pin2());
    command.setCvv2(cvv2());
    command.setCardOwnerName(values_.DestinationCardOwner);
    command.setDate(dateToSend());
    // The settlement identifier is sent even when empty, since it is optional.
    command.setSettlementID(settlementID());
    // Every typed value is screened (the settlement identifier too: it goes as one request field), and
    // the cards the bank gave with them; the amount goes as digits.
    sendFormCommand(command, {values_.srcCardToken, values_.destCard});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferCardToCardStepTwoViewController::transferCardToCardStepTwoServiceSuccessWithString(
    BKTransferCardtoCardStepTwoService&, const std::string& text) {
    // A refused transfer starts again with a new inquiry: the form takes the customer back.
    BKGoBackWithText(*this, text);
}

void BKTransferCardToCardStepTwoViewController::
    transferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferCardtoCardStepTwoService&, const std::string&, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
    // Kept for smsContent() before the receipt is pushed.
    smsContent_ = smsContent;
    // The card as the customer typed it is the one she knows: it is saved and put on the receipt, not
    // the number the bank gave it for this transfer.
    BKUtility::sharedUtility().saveUsedNumberWithType(values_.srcCard,
                                                      BKSearchTableViewController::kTypeCard);
    // The receipt shows the typed source card; its other fields come from the bank's answer, and
    // the callback's unnamed source parameter is not used.
    BKPushTransferReceipt(*this, {.source = values_.srcCard,
                                  .destination = destination,
                                  .ownerName = ownerName,
                                  .amount = amount,
                                  .time = time,
                                  .trace = traceNo,
                                  .srcTransferType = BKTransferReceiptTableViewController::kCard,
                                  .destTransferType = BKTransferReceiptTableViewController::kCard,
                                  .smsContent = smsContent});
}
