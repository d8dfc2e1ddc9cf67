/*
 * Runs the prepaid charge purchase screen as a form table. The operator section holds one operator
 * cell, the payment section mixes rows built here (the price and, from an account, the account)
 * with the form's field rows, and the base class supplies the send section.
 * setSIMChargePaymentType replaces the form with the card rows or the account rows. Choices come
 * back through delegate callbacks: the operator cell sets selectedOperator_, the price picker sets
 * amount_, the account list sets selectedAccount_, and the saved-entry list fills the card field.
 * sendForm checks the values, builds a card or account service held in a member, and sends it;
 * success callbacks show an alert, and the SMS offer leads to the message composer and then back
 * out of the screen.
 */
#include "payments/BKSIMChargeViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "payments/BKAccountSimChargeService.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "platform/foundation/Text.h"
#include "platform/services/MessageComposeViewController.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKSMSOffer.h"
#include "ui/BKScreenSharing.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// Reuse identifier for the form's own field rows, handed to every BKForm this screen builds.
const std::string kSIMChargeCellIdentifier = "chargeCell";
// The price row and, from an account, the account row: a caption that opens a choice.
constexpr std::string_view kChoiceCellIdentifier = "chargeChoiceCell";

} // namespace

// The card shown in groups of four joined by "-", not capped while typed: its rule is checked at send.
const BKFormRow BKSIMChargeViewController::kCardRows[] = {
    {.section = kPaymentSection,
     .row = kPayerRow,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardNumberTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kPaymentSection,
     .row = kPasswordRow,
     .captionKey = "APPLICATION_UI_SECONDCARDNUMBER",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kLongestCardPassword},
};
// From an account the payer's row is the screen's own: the chosen account.
const BKFormRow BKSIMChargeViewController::kAccountRows[] = {
    {.section = kPaymentSection,
     .row = kPasswordRow,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// Starts with the account rows, which match the kBKPayFromAccount default of
// simChargePaymentType_, so mode and form agree before any setter runs.
BKSIMChargeViewController::BKSIMChargeViewController()
    : BKFormTableViewController(kAccountRows, kSendSection, kSIMChargeCellIdentifier) {}

// Casts shared_from_this to this class so the screen can be handed out as its various delegates;
// it is valid only while a shared_ptr owns the controller.
std::shared_ptr<BKSIMChargeViewController> BKSIMChargeViewController::self() {
    return std::static_pointer_cast<BKSIMChargeViewController>(shared_from_this());
}

void BKSIMChargeViewController::setSIMChargePaymentType(int type) {
    simChargePaymentType_ = type;
    // kBKPayByCard yields the card number and password rows; any other value, even an unknown one,
    // yields the account password row. The new form replaces the old one, so values typed earlier
    // are not carried over.
    if (payByCard())
        form() = BKForm(kCardRows, kSendSection, kSIMChargeCellIdentifier);
    else
        form() = BKForm(kAccountRows, kSendSection, kSIMChargeCellIdentifier);
}

void BKSIMChargeViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    // Gives the table a factory for the operator cell's identifier, which ownRowCell dequeues.
    tableView()->registerCellFactory(BKOperatorCell::kReuseIdentifier,
                                     [] { return BKOperatorCell::makePrototype(); });
}

void BKSIMChargeViewController::viewDidAppear(bool animated) {
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKSIMChargeViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Table -------------------------------------------------------------------------------------------

std::string_view BKSIMChargeViewController::sendRowTitleKey() const {
    return "MESSAGECOMMAND_SCCC_TITLE";
}

std::string BKSIMChargeViewController::sectionHeaderText(int section) const {
    // Only the operator section gets a caption; every other section gets an empty string.
    return section == kOperatorSection ? BKLocalizedString("APPLICATION_UI_SELECTOPERATOR") : std::string();
}

std::optional<double>
BKSIMChargeViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                            platform::IndexPath indexPath) {
    // The operator row has a fixed height. Other rows use the base's height, or the table's
    // default row height when the base returns none.
    if (indexPath.section == kOperatorSection)
        return kOperatorRowHeight;
    return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath)
        .value_or(tableView.rowHeight());
}

// Counts only the rows this class builds; sections other than the first two contribute none here.
int BKSIMChargeViewController::ownRowCount(int section) const {
    switch (section) {
    case kOperatorSection:
        return 1;
    case kPaymentSection:
        return payByCard() ? 1 : 2; // the price, and from an account the account
    default:
        return 0;
    }
}

std::shared_ptr<platform::TableViewCell>
BKSIMChargeViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    // The delegate is set on every dequeue, so a reused cell always reports to this screen. If the
    // dequeued cell is not a BKOperatorCell, the cast yields null and null is returned.
    if (indexPath.section == kOperatorSection) {
        auto cell = std::dynamic_pointer_cast<BKOperatorCell>(
            tableView.dequeueReusableCellWithIdentifier(BKOperatorCell::kReuseIdentifier));
        if (cell)
            cell->setDelegate(std::static_pointer_cast<BKOperatorCellDelegate>(self()));
        return cell;
    }
    if (indexPath.section != kPaymentSection)
        return nullptr;
    // Both own payment rows share one identifier. Row kAmountRow shows the price; the other row
    // shows selectedAccount_, which is null until an account is chosen.
    auto cell = defaultStyleCell(tableView, kChoiceCellIdentifier);
    if (indexPath.row == kAmountRow)
        styleAmountRow(*cell);
    else
        BKStyleAccountRow(*cell, selectedAccount_.get());
    return cell;
}

void BKSIMChargeViewController::ownRowSelected(platform::TableView& tableView,
                                               platform::IndexPath indexPath) {
    if (indexPath.section != kPaymentSection)
        return;
    // The price row is deselected before the picker is pushed, so it is not highlighted on return.
    if (indexPath.row == kAmountRow) {
        tableView.deselectRowAtIndexPath(indexPath, true);
        openPricePicker();
        return;
    }
    // In card mode the payer row is the form's card field, so a tap there is not handled here.
    if (payByCard() || indexPath.row != kPayerRow)
        return;
    // A single account is chosen without leaving the screen, so the row must not stay highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    // A null result sets nothing here; an account picked from the account list arrives through
    // accountManagementViewControllerDidSelectedAccount, which also calls showAccount.
    if (auto account = BKChooseAccount(*this, BKSingleAccount::ChosenAtOnce))
        showAccount(std::move(account));
}

void BKSIMChargeViewController::styleAmountRow(platform::TableViewCell& cell) const {
    auto& label = *cell.textLabel();
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    // An empty amount shows the "choose amount" caption. Otherwise the row shows the localized
    // currency word, a space, then amount_.grouped().
    label.setText(amount_.empty() ? BKLocalizedString("APPLICATION_UI_CHOOSEAMOUNT")
                                  : BKLocalizedString("rial") + " " + amount_.grouped());
    cell.setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
}

// --- Choices -----------------------------------------------------------------------------------------

void BKSIMChargeViewController::openPricePicker() {
    // With selectedOperator_ still at kNoOperator (-1), only an alert is shown and no picker
    // opens.
    if (selectedOperator_ == kNoOperator) {
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_PLEASESELECTOPERATOR"),
                       "APPLICATION_UI_OK");
        return;
    }
    auto navigation = navigationController();
    // Without a navigation controller nothing is pushed and no message is shown.
    if (!navigation)
        return;
    auto picker =
        platform::ViewController::make<BKSelectSIMPriceViewController>(platform::TableViewStyle::Grouped);
    // The picker gets the operator index to list that operator's prices, and reports the chosen
    // price back to this screen.
    picker->setOperator(selectedOperator_);
    picker->setDelegate(std::static_pointer_cast<BKSelectSIMPriceViewControllerDelegate>(self()));
    navigation->pushViewController(std::move(picker), true);
}

void BKSIMChargeViewController::operatorCellDidSelectedOperator(BKOperatorCell&, std::int32_t operatorIndex) {
    // The index is stored as given, with no range check.
    selectedOperator_ = operatorIndex;
}

void BKSIMChargeViewController::selectSIMPriceViewControllerDidSelectedPrice(BKSelectSIMPriceViewController&,
                                                                             const std::string& price) {
    // The picker lists plain digits; anything else is no price.
    amount_ = BKAmount::fromDigits(price).value_or(BKAmount());
    // Only a visible cell is restyled here; an off-screen row reads amount_ when ownRowCell builds
    // it. A price that is not plain digits leaves amount_ empty, which failedChecks reports.
    if (auto cell = tableView()->cellForRowAtIndexPath({kPaymentSection, kAmountRow}))
        styleAmountRow(*cell);
}

void BKSIMChargeViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    // A null account is ignored, so the earlier choice stays.
    if (account)
        showAccount(std::move(account));
}

void BKSIMChargeViewController::showAccount(std::shared_ptr<::Account> account) {
    selectedAccount_ = std::move(account);
    // As with the price, only a visible account row is redrawn; otherwise the next ownRowCell call
    // shows the new account.
    if (auto cell = tableView()->cellForRowAtIndexPath({kPaymentSection, kPayerRow}))
        BKStyleAccountRow(*cell, selectedAccount_.get());
}

void BKSIMChargeViewController::searchTableViewControllerWithString(BKSearchTableViewController& list,
                                                                    const std::string& value) {
    // The value goes into the field the list was opened from, if the list still has one; the
    // saved-entry state is updated either way.
    if (const auto& field = list.textField())
        form().takeFieldText(*field, value);
    savedEntries_.valueReturned();
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKSIMChargeViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // Saved cards are offered only for the card field in card mode; every other field passes
    // nullptr, so no list is offered for it.
    static constexpr BKSavedEntryKind kSavedCards{BKSearchTableViewController::kTypeCard, 0};
    const bool offersCards = payByCard() && field.tag() == kCardNumberTag;
    savedEntries_.fieldWillBeginEditing(*this, field, offersCards ? &kSavedCards : nullptr, self());
    // Every field plays the sound, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKSIMChargeViewController::textFieldDidEndEditing(platform::TextField& field) {
    // The card field's text goes back into the form when editing ends; other fields only get their
    // alignment reset.
    if (payByCard() && field.tag() == kCardNumberTag)
        form().takeFieldText(field, field.text());
    field.setTextAlignment(BKLanguageTextAlignment());
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKSIMChargeViewController::failedChecks() const {
    // Failures are appended in order. For example, in account mode with no account, no price and
    // an empty password, the result holds those three texts one after another.
    std::string failures;
    if (!payByCard() && !selectedAccount_)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    if (amount_.empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNTN"));
    if (payByCard()) {
        BKAppendFailure(failures, form().cardNumber(kCardNumberTag).failure());
        // The length is counted in UTF-16 units. With limits 5 and 12, a 4- or 13-character
        // password gets the length message, while an empty one gets only the "enter password"
        // message.
        const std::size_t passwordLength = platform::utf16Length(password());
        if (password().empty())
            BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD"));
        else if (passwordLength < kShortestCardPassword || passwordLength > kLongestCardPassword)
            BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT"));
    } else {
        BKAppendFailure(failures, BKAccountPasswordFailure(password()));
    }
    return failures;
}

bool BKSIMChargeViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKSIMChargeViewController::sendForm() {
    // Nothing is sent unless every check passes; the failures are shown instead.
    if (!checkFiled())
        return;
    view()->endEditing(true);
    // The operator index is sent as decimal text; for example, operator 2 becomes "2".
    const std::string simType = std::to_string(selectedOperator_);
    if (payByCard()) {
        // Each send makes a new service, replacing the one from an earlier send in the member that
        // cardSimChargeService() returns.
        cardSimChargeService_ = BKCardSimChargeService::create();
        auto& command = *cardSimChargeService_;
        command.setAmount(amount_);
        command.setSIMType(simType);
        command.setSecondPassword(password());
        // The card number is sent as bare digits, without the "-" separators shown while typing.
        command.setCardNumber(form().cardNumber(kCardNumberTag).digits());
        sendFormCommand(command);
        return;
    }
    // failedChecks already rejects a missing account in this mode; this guard also keeps
    // selectedAccount_ from being dereferenced while null.
    if (!selectedAccount_)
        return;
    accountSimChargeService_ = BKAccountSimChargeService::create();
    auto& command = *accountSimChargeService_;
    command.setSIMType(simType);
    command.setAccountCode(selectedAccount_->accountcode());
    command.setAccountPassword(password());
    command.setAmount(amount_);
    sendFormCommand(command);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKSIMChargeViewController::cardSimChargeServiceSeccessWithString(BKCardSimChargeService&,
                                                                      const std::string& text) {
    // The text is shown with no change to the form, so the customer can edit and send again.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKSIMChargeViewController::accountSimChargeServiceSeccessWithString(BKAccountSimChargeService&,
                                                                         const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKSIMChargeViewController::cardSimChargeServiceSeccessNSendSMSWithString(BKCardSimChargeService&,
                                                                              const std::string& text) {
    // Both payment modes route a bought code to the same SMS offer.
    offerBoughtCode(text);
}

void BKSIMChargeViewController::accountSimChargeServiceSeccessNSendSMSWithString(BKAccountSimChargeService&,
                                                                                 const std::string& text) {
    offerBoughtCode(text);
}

void BKSIMChargeViewController::offerBoughtCode(const std::string& text) {
    // This screen is the alert's delegate, so its button taps arrive in
    // alertViewClickedButtonAtIndex.
    BKShowSMSOffer(text, std::static_pointer_cast<platform::AlertViewDelegate>(self()));
}

void BKSIMChargeViewController::alertViewClickedButtonAtIndex(platform::AlertView& alertView,
                                                              int buttonIndex) {
    // Any button other than the send-SMS choice leaves the screen at once.
    if (!BKChoseSendSMS(alertView, buttonIndex)) {
        leave();
        return;
    }
    // The composer goes over the screen itself, also on a tablet; the device can always send.
    auto composer = platform::MessageComposeViewController::create();
    composer->setMessageComposeDelegate(
        std::static_pointer_cast<platform::MessageComposeViewControllerDelegate>(self()));
    // No recipients are filled in; the body is the alert's message text.
    composer->setRecipients({});
    composer->setBody(alertView.message());
    presentViewController(composer, true);
}

void BKSIMChargeViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    // The screen leaves only when BKCloseFinishedComposer returns true; otherwise it stays.
    if (BKCloseFinishedComposer(controller, result))
        leave();
}

void BKSIMChargeViewController::leave() {
    // Without a navigation controller, leaving does nothing.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
