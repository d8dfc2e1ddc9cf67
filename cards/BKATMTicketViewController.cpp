/*
 * Runs the cardless withdrawal form: a mobile number section with an extra contacts row, an amount
 * section, and a card section with its second password, the field rows being laid out by the base
 * form table from kFieldRows. Sending runs the shared card chain plus the local mobile-number
 * rule, then fills a new BKTicketATMService from the form and hands it to sendFormCommand. The
 * service answers either with a text shown in an alert or with the ticket's six values, which are
 * set on the receipt screen before it is pushed. The saved-entries helper is told when the form
 * appears, when a field begins editing and when a chosen value comes back.
 */
#include "cards/BKATMTicketViewController.h"

#include "cards/BKATMTicketChecks.h"
#include "cards/BKATMTicketReceiptViewController.h"
#include "cards/BKTicketATMService.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTable.h"
#include "ui/BKLocalMobileNumber.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

constexpr double kMobileHeaderViewHeight = 48;
constexpr double kMobileHeaderLabelHeight = 49;
constexpr int kMobileHeaderLines = 3;
constexpr double kMobileHeaderHeight = 70;
constexpr double kFieldsHeaderViewHeight = 30;
constexpr double kFieldsHeaderHeight = 40;
constexpr double kATMTicketHeaderLabelTop = 10;
constexpr double kPlainHeaderHeight = 15;
constexpr double kOwnerLineFooterHeight = 39;

// Builds a band of the given height holding a centred caption whose frame comes from
// BKBandCaptionFrame at 10 from the top; the font shrinks to fit the width.
std::shared_ptr<platform::View> headerView(double width, double viewHeight, double labelHeight, int lines,
                                           const char* key) {
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, viewHeight));
    auto caption = platform::View::make<platform::Label>(
        BKBandCaptionFrame(width, kATMTicketHeaderLabelTop, labelHeight));
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setNumberOfLines(lines);
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setFont(BKLanguageFont());
    caption->setText(BKLocalizedString(key));
    band->addSubview(caption);
    return band;
}

} // namespace

// The mobile number and the password are capped while typed; the amount and the card only by the checks.
const BKFormRow BKATMTicketViewController::kFieldRows[] = {
    {.section = kMobileSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_MOBILENUMBER",
     .tag = kMobileTag,
     .numeric = true,
     .maximumLength = kMobileMaxLength},
    {.section = kAmountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kCardSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kCardSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kPasswordMaxLength},
};

BKATMTicketViewController::BKATMTicketViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "customTopupChargeCell"),
      // A contact's numbers lose their blanks and dashes on the contacts path; the address-book path
      // keeps them for the send checks to judge.
      BKContactNumberPicking({BKNumberWithoutSeparatorsWithLocalPrefix, BKNumberWithLocalPrefix}) {}

void BKATMTicketViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKATMTicketViewController::viewDidAppear(bool animated) {
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKATMTicketViewController::menuAnimated(bool opening) {
    // Opening the menu closes the keyboard so that no field stays in edit under it.
    closeKeyboardWhenMenuOpens(opening);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKATMTicketViewController::failedChecks() {
    // The card chain tells at most one failure; the mobile number's failure, if any, is appended
    // after it, so up to two texts can come back joined.
    std::string failures = BKATMTicketCardChainFailure(form().cardNumber(kCardTag), password(), amount());
    const std::string mobile = destinationMobileNumber();
    BKAppendFailure(failures, BKLocalMobileNumberFailure(mobile));
    // A non-empty number is rewritten in its local form even when a check failed.
    if (!mobile.empty())
        form().setValue(kMobileTag, BKLocalMobileNumber(mobile));
    return failures;
}

bool BKATMTicketViewController::checkFiled() {
    // passesChecks decides from the joined failure text.
    return passesChecks(failedChecks());
}

void BKATMTicketViewController::sendData() {
    // The amount is read before the checks; when the form yields no amount the send stops without
    // a message of its own, even if every check passed.
    const auto typedAmount = form().amount(kAmountTag);
    if (!checkFiled() || !typedAmount)
        return;
    view()->endEditing(true);
    // A new service for each send, kept in the member so that it outlives this call and replaces
    // any earlier one.
    ticketATMService_ = BKTicketATMService::create();
    // The card goes out as its digits only, without the '-' that groups them in the field.
    ticketATMService_->setCardNumber(form().cardNumber(kCardTag).digits());
    ticketATMService_->setCardSecondPassword(password());
    ticketATMService_->setMobileNumber(destinationMobileNumber());
    ticketATMService_->setAmount(*typedAmount);
    sendFormCommand(*ticketATMService_);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKATMTicketViewController::ticketATMServiceSuccessWithString(BKTicketATMService&,
                                                                  const std::string& text) {
    // A plain text answer is only shown; the form stays as it is.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKATMTicketViewController::
    ticketATMServiceSuccessNShareFromSourceWithWithdrawCodeWithAmountAndExpireTimeInTransactionDateAndSMSContent(
        BKTicketATMService&, const std::string& sourceCard, const std::string& withdrawCode,
        const std::string& amount, const std::string& expiry, const std::string& transactionDate,
        const std::string& smsContent) {
    // All six values are set on the receipt in the closure the push is given; the receipt shows
    // them as given.
    BKPushStoryboardScreen<BKATMTicketReceiptViewController>(
        *this, BKATMTicketReceiptViewController::kIdentifier, [&](BKATMTicketReceiptViewController& receipt) {
            receipt.setSourceCard(sourceCard);
            receipt.setWithdrawCode(withdrawCode);
            receipt.setAmount(amount);
            receipt.setExpireTime(expiry);
            receipt.setTransactionDate(transactionDate);
            receipt.setSmsContent(smsContent);
        });
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKATMTicketViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The base decides first; only an accepted edit of the mobile field rewrites it with the local
    // prefix, so a refused keystroke changes nothing.
    const bool accepted = BKFormTableViewController::textFieldShouldChangeCharactersInRangeReplacementString(
        field, location, length, replacement);
    if (accepted && field.tag() == kMobileTag)
        form().setValue(kMobileTag, BKNumberWithLocalPrefix(destinationMobileNumber()));
    return accepted;
}

bool BKATMTicketViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // Only the card field gets a list of saved entries; every other field passes null.
    static constexpr BKSavedEntryKind kSavedCards{BKSearchTableViewController::kTypeCard, 0};
    savedEntries_.fieldWillBeginEditing(
        *this, field, field.tag() == kCardTag ? &kSavedCards : nullptr,
        std::dynamic_pointer_cast<BKSearchTableViewControllerDelegate>(shared_from_this()));
    // A sound plays on every field, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKATMTicketViewController::textFieldDidEndEditing(platform::TextField& field) {
    // The card field's text is handed back to the form when editing ends, so the form's card value
    // follows what is shown; every field is then realigned for the language.
    if (field.tag() == kCardTag)
        form().takeFieldText(field, field.text());
    field.setTextAlignment(BKLanguageTextAlignment());
}

void BKATMTicketViewController::searchTableViewControllerWithString(BKSearchTableViewController& list,
                                                                    const std::string& value) {
    // The list may have no text field; the helper still hears that a value came back.
    if (const auto& field = list.textField())
        form().takeFieldText(*field, value);
    savedEntries_.valueReturned();
}

void BKATMTicketViewController::takePickedNumber(const std::string& number) {
    // The number is stored in the form first, then written into the mobile cell's field when the
    // table returns that cell.
    form().setValue(kMobileTag, number);
    if (auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            tableView()->cellForRowAtIndexPath({kMobileSection, 0}))) {
        if (auto field = cell->textValue())
            field->setText(number);
    }
}

// --- Table -------------------------------------------------------------------------------------------

int BKATMTicketViewController::ownRowCount(int section) const {
    // Only the mobile section has a row of its own, the contacts row; the base lays out the form's
    // field rows.
    return section == kMobileSection ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKATMTicketViewController::ownRowCell(platform::TableView&, platform::IndexPath indexPath) {
    // Any other index path gets null.
    if (indexPath.section != kMobileSection || indexPath.row != kContactsRow)
        return nullptr;
    auto cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default, "");
    BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SELECTFROMCONTACTLIST"));
    return cell;
}

void BKATMTicketViewController::ownRowSelected(platform::TableView& tableView,
                                               platform::IndexPath indexPath) {
    if (indexPath.section != kMobileSection || indexPath.row != kContactsRow)
        return;
    // The row is deselected with animation before the contact list opens.
    tableView.deselectRowAtIndexPath(indexPath, true);
    openContacts();
}

std::optional<double> BKATMTicketViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                   int section) {
    // Heights: 70 for the mobile section, 40 for the amount section, 15 for every other.
    switch (section) {
    case kMobileSection:
        return kMobileHeaderHeight;
    case kAmountSection:
        return kFieldsHeaderHeight;
    default:
        return kPlainHeaderHeight;
    }
}

std::shared_ptr<platform::View>
BKATMTicketViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    // The mobile header is 48 high with a caption of up to three lines, the amount header 30 with
    // one line; the other sections get no view but keep their 15-high gap.
    const double width = view()->bounds().width();
    switch (section) {
    case kMobileSection:
        return headerView(width, kMobileHeaderViewHeight, kMobileHeaderLabelHeight, kMobileHeaderLines,
                          "APPLICATION_UI_ATM_MOBILE");
    case kAmountSection:
        return headerView(width, kFieldsHeaderViewHeight, kFieldsHeaderViewHeight, 1,
                          "APPLICATION_UI_FILLBELOWFIELDS");
    default:
        return nullptr;
    }
}

std::optional<double> BKATMTicketViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                   int section) {
    // Only the mobile section has a footer, the owner line, 39 high; the others give none.
    if (section == kMobileSection)
        return kOwnerLineFooterHeight;
    return std::nullopt;
}

std::shared_ptr<platform::View>
BKATMTicketViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (section != kMobileSection)
        return nullptr;
    return ownerLineFooter(view()->bounds().width(), kOwnerLineFooterHeight);
}
