/*
 * Holds the common top-up form logic; subclasses supply the field rows, the section numbers and
 * three hooks (mobileNumberChanged, asksForFee, makeCommand). Typing or picking a mobile number
 * rewrites it with the local prefix, clears the owner line and calls the hook, which may switch
 * the amount between a typed field and a price-list row. Sending runs the card chain and mobile
 * checks and reads the amount. It then builds the command into cardChargeTopupService_ and screens
 * the values. Last, it either sends at once or first shows a fee alert whose OK sends that same
 * stored command. choosesAmountFromList_ and priceListRowText_ are shared by the switch, the
 * picker callback and the cell builders, which apply them to cells built later.
 */
#include "payments/BKTopupFormViewController.h"

#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKUtility.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "payments/BKTopupChecks.h"
#include "payments/BKTopupFee.h"
#include "platform/foundation/Format.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKFormTable.h"
#include "ui/BKLocalMobileNumber.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

namespace {

// Placeholder for the price-list row, shown again each time the list mode is switched.
constexpr const char* kChooseAmountKey = "APPLICATION_UI_CHOOSEAMOUNT";

} // namespace

// Numbers from the contacts list are stripped of separators and prefixed, while address-book
// numbers are only prefixed.
BKTopupFormViewController::BKTopupFormViewController(std::span<const BKFormRow> rows, int mobileSection,
                                                     int amountSection, int sendSection)
    : BKFormTableViewController(rows, sendSection, "customTopupChargeCell"),
      // A contact's numbers lose their blanks and dashes on the contacts path; the address-book path
      // keeps them for the send checks to judge.
      BKContactNumberPicking({BKNumberWithoutSeparatorsWithLocalPrefix, BKNumberWithLocalPrefix}),
      mobileSection_(mobileSection), amountSection_(amountSection),
      priceListRowText_(BKLocalizedString(kChooseAmountKey)) {}

void BKTopupFormViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    setTitle(BKLocalizedString("APPLICATION_UI_TOPUPCHARGE"));
}

void BKTopupFormViewController::viewDidAppear(bool animated) {
    // The saved-entries helper is told the form reappeared before the base's own handling runs.
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKTopupFormViewController::menuAnimated(bool opening) {
    // Opening the side menu closes the keyboard.
    closeKeyboardWhenMenuOpens(opening);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTopupFormViewController::failedChecks() {
    // The card chain gives at most one failure. The mobile number's failure is appended to it, so
    // one alert can show both.
    std::string failures = BKTopupCardChainFailure(form().cardNumber(kCardTag), password(), amount());
    const std::string mobile = destinationMobileNumber();
    BKAppendFailure(failures, BKLocalMobileNumberFailure(mobile));
    // Any typed number is rewritten into its local form even when it failed. By send time the
    // field holds the cleaned number that asksForFee reads.
    if (!mobile.empty())
        form().setValue(kMobileTag, BKLocalMobileNumber(mobile));
    return failures;
}

bool BKTopupFormViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKTopupFormViewController::sendData() {
    if (!checkFiled())
        return;
    const auto amount = form().amount(kAmountTag);
    // With no readable amount the send stops silently, since the checks have already passed.
    if (!amount)
        return;
    view()->endEditing(true);
    // The command is stored before screening and the fee question, because the alert's OK later
    // sends this stored command.
    cardChargeTopupService_ = makeCommand(*amount);
    if (!valuesPassScreening())
        return;
    // The subclass decides from the mobile number whether the fee must be confirmed first.
    if (asksForFee())
        showFeeConfirmation();
    else
        sendPreparedCommand();
}

bool BKTopupFormViewController::valuesPassScreening() {
    // The amount is not screened: its check took it as a number, and only its digits are sent. The card
    // goes as the digits BKCardNumber reads, so Persian digits typed into it are taken.
    return passesScreening({form().cardNumber(kCardTag).digits(), password(), destinationMobileNumber()});
}

void BKTopupFormViewController::sendPreparedCommand() {
    // Sends only if a command has been built, so an OK with no prior send does nothing.
    if (cardChargeTopupService_)
        sendFormCommand(*cardChargeTopupService_);
}

void BKTopupFormViewController::showFeeConfirmation() {
    // The amount is read from the command, so the alert quotes exactly what will be sent.
    const BKAmount& amount = cardChargeTopupService_->Amount();
    // The checks hold the amount to 1 to 15 digits, so the total is always there.
    const BKAmount total = BKTopupTotalWithFee(amount).value_or(BKAmount());
    const std::string message = platform::formatTemplate(
        BKLocalizedString("APPLICATION_UI_TOPUPCHARGE_IRANCELL_FEE_CONFIRM"),
        {cardChargeTopupService_->MobileNumber(), amount.grouped(), total.grouped()});
    // This controller is the alert's delegate, with Cancel as the cancel button and a single OK as
    // the other button.
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"), message,
                                std::dynamic_pointer_cast<platform::AlertViewDelegate>(shared_from_this()),
                                BKLocalizedString("APPLICATION_UI_CANCEL"),
                                {BKLocalizedString("APPLICATION_UI_OK")})
        ->show();
}

void BKTopupFormViewController::alertViewClickedButtonAtIndex(platform::AlertView& alertView,
                                                              int buttonIndex) {
    // Only OK sends. Cancel leaves the built command unsent until the next send replaces it.
    if (buttonIndex == alertView.firstOtherButtonIndex())
        sendPreparedCommand();
}

void BKTopupFormViewController::cardChargeTopupServiceSeccessWithString(BKCardChargeTopupService&,
                                                                        const std::string& text) {
    // The server's reply text is shown as-is in an attention alert.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// --- Amount ------------------------------------------------------------------------------------------

void BKTopupFormViewController::showAmountFromList(bool fromList) {
    // Each switch resets the row text and empties the amount, so a typed amount never carries into
    // list mode and a chosen price never carries into typed mode.
    choosesAmountFromList_ = fromList;
    priceListRowText_ = BKLocalizedString(kChooseAmountKey);
    form().setValue(kAmountTag, "");
    // Cells not on screen are skipped; the cell builders apply choosesAmountFromList_ when they
    // are made.
    if (auto typed = tableView()->cellForRowAtIndexPath({amountSection_, 0})) {
        typed->setHidden(fromList);
        setFieldText({amountSection_, 0}, "");
    }
    if (auto listed = tableView()->cellForRowAtIndexPath({amountSection_, kPriceListRow})) {
        listed->setHidden(!fromList);
        listed->textLabel()->setText(priceListRowText_);
    }
}

void BKTopupFormViewController::openPriceList() {
    auto picker = platform::ViewController::make<BKSelectSIMPriceViewController>();
    // The list is always the operator-0 one: the typed amount serves the other operators.
    picker->setOperator(0);
    picker->setDelegate(
        std::dynamic_pointer_cast<BKSelectSIMPriceViewControllerDelegate>(shared_from_this()));
    // Without a navigation controller the picker is not shown.
    if (auto navigation = navigationController())
        navigation->pushViewController(picker, true);
}

void BKTopupFormViewController::selectSIMPriceViewControllerDidSelectedPrice(BKSelectSIMPriceViewController&,
                                                                             const std::string& price) {
    // The raw price becomes the amount value, while the row shows the localised "rial" word
    // followed by the price grouped by thousands.
    form().setValue(kAmountTag, price);
    priceListRowText_ = platform::formatTemplate("%@ %@", {BKLocalizedString("rial"), groupThousands(price)});
    if (auto listed = tableView()->cellForRowAtIndexPath({amountSection_, kPriceListRow}))
        listed->textLabel()->setText(priceListRowText_);
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKTopupFormViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // While acceptsTyping() is false, every change to every field is refused.
    if (!acceptsTyping())
        return false;
    const bool accepted = BKFormTableViewController::textFieldShouldChangeCharactersInRangeReplacementString(
        field, location, length, replacement);
    // Only an accepted change to the mobile field rewrites the number with the local prefix,
    // clears the owner line and lets the subclass react to the new prefix.
    if (accepted && field.tag() == kMobileTag) {
        form().setValue(kMobileTag, BKNumberWithLocalPrefix(destinationMobileNumber()));
        clearOwnerLine();
        mobileNumberChanged();
    }
    return accepted;
}

bool BKTopupFormViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // Only the card field offers saved entries, of the card kind; other fields pass no kind.
    static constexpr BKSavedEntryKind kSavedCards{BKSearchTableViewController::kTypeCard, 0};
    savedEntries_.fieldWillBeginEditing(
        *this, field, field.tag() == kCardTag ? &kSavedCards : nullptr,
        std::dynamic_pointer_cast<BKSearchTableViewControllerDelegate>(shared_from_this()));
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKTopupFormViewController::textFieldDidEndEditing(platform::TextField& field) {
    // The card's text is read back into the form when its editing ends.
    if (field.tag() == kCardTag)
        form().takeFieldText(field, field.text());
    field.setTextAlignment(BKLanguageTextAlignment());
}

void BKTopupFormViewController::searchTableViewControllerWithString(BKSearchTableViewController& list,
                                                                    const std::string& value) {
    // A chosen saved entry is written into the field it was opened for, if that field still
    // exists.
    if (const auto& field = list.textField())
        form().takeFieldText(*field, value);
    savedEntries_.valueReturned();
}

void BKTopupFormViewController::takePickedNumber(const std::string& number) {
    // A picked number updates both the stored value and the visible field, then runs the same
    // prefix hook as typing.
    form().setValue(kMobileTag, number);
    setFieldText({mobileSection_, 0}, number);
    mobileNumberChanged();
}

void BKTopupFormViewController::setFieldText(platform::IndexPath indexPath, const std::string& text) {
    // Does nothing when the row's cell is off screen or is not a text-field cell.
    if (auto cell =
            std::dynamic_pointer_cast<BKTextFieldCell>(tableView()->cellForRowAtIndexPath(indexPath))) {
        if (auto field = cell->textValue())
            field->setText(text);
    }
}

// --- Table -------------------------------------------------------------------------------------------

std::shared_ptr<platform::TableViewCell>
BKTopupFormViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                          platform::IndexPath indexPath) {
    // The base's cell is kept; for form rows only its hidden flag is reset here.
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // Field cells are reused between rows: each is shown again unless it stands for the hidden amount.
    if (cell && form().rowAt(indexPath))
        cell->setHidden(choosesAmountFromList_ && indexPath.section == amountSection_ && indexPath.row == 0);
    return cell;
}

int BKTopupFormViewController::ownRowCount(int section) const {
    // The mobile and amount sections each get one row of their own: the contacts row and the
    // price-list row.
    return section == mobileSection_ || section == amountSection_ ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKTopupFormViewController::ownRowCell(platform::TableView&, platform::IndexPath indexPath) {
    if (indexPath.section == mobileSection_ && indexPath.row == kContactsRow) {
        // A new unreused cell is made each time, styled like the send row.
        auto cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default, "");
        BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SELECTFROMCONTACTLIST"));
        return cell;
    }
    if (indexPath.section == amountSection_ && indexPath.row == kPriceListRow) {
        auto cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default, "");
        cell->textLabel()->setText(priceListRowText_);
        cell->textLabel()->setFont(BKLanguageFont());
        cell->textLabel()->setTextAlignment(BKLanguageTextAlignment());
        cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
        // The price-list row exists in both modes but is hidden unless the list is in use.
        cell->setHidden(!choosesAmountFromList_);
        return cell;
    }
    return nullptr;
}

void BKTopupFormViewController::ownRowSelected(platform::TableView& tableView,
                                               platform::IndexPath indexPath) {
    // The mobile field's row and the contacts row under it act differently: the first goes to
    // mobileRowSelected, the second opens the contacts.
    if (indexPath.section == mobileSection_ && indexPath.row == 0) {
        mobileRowSelected();
    } else if (indexPath.section == mobileSection_ && indexPath.row == kContactsRow) {
        tableView.deselectRowAtIndexPath(indexPath, true);
        openContacts();
    } else if (indexPath.section == amountSection_ && indexPath.row == kPriceListRow &&
               choosesAmountFromList_) {
        tableView.deselectRowAtIndexPath(indexPath, true);
        openPriceList();
    }
}

std::shared_ptr<platform::View> BKTopupFormViewController::captionHeader(std::string_view key) {
    const double width = view()->bounds().width();
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, kHeaderViewHeight));
    auto caption =
        platform::View::make<platform::Label>(platform::Rect(0, kHeaderLabelTop, width, kHeaderViewHeight));
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setFont(BKLanguageFont());
    // An empty key gives an empty label, so the band works as a spacer without a string-table
    // lookup.
    caption->setText(key.empty() ? std::string() : BKLocalizedString(key));
    band->addSubview(caption);
    return band;
}

std::optional<double> BKTopupFormViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                   int section) {
    // Only the mobile section has a footer, which holds the number owner's line. Other sections
    // keep the table's default.
    if (section == mobileSection_)
        return kOwnerLineFooterHeight;
    return std::nullopt;
}

std::shared_ptr<platform::View>
BKTopupFormViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (section != mobileSection_)
        return nullptr;
    return ownerLineFooter(view()->bounds().width(), kOwnerLineFooterHeight);
}
