/*
 * Asks the bank for an account's password, proven by a card number and that card's second
 * password, through BKGetAccountPasswordService. The account is either preset in account_ and
 * shown as a fixed row, or typed into a number field that accNo_ can prefill. Both that field and
 * the card field can also be filled from a saved-entries list. sendData runs failedChecks, builds
 * a fresh command and sends it; the answer shows in an alert, and one kind of answer offers a
 * button that pushes the passcode-change screen. With initialSettings_ on, the screen has a cancel
 * button in place of back, visible bars, a first-run title and send label, and no saved-entry
 * lists.
 */
#include "accounts/BKAccountPasswordWithCardViewController.h"

#include "accounts/BKGetAccountPasswordService.h"
#include "banking/BKPasscodeChangeScreen.h"
#include "core/BKAccountKindName.h"
#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/AlertView.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

constexpr int kAccountSection = 0;
constexpr int kCardSection = 1;
constexpr int kSendSection = 2;

const std::string kFieldCellIdentifier = "accountCell";
constexpr std::string_view kPlainCellIdentifier = "defaultCell";

// A typed account number is simply wrong, whatever is wrong with it; the card's faults have texts of
// their own.
constexpr BKNumberCheckTexts kPasswordWithCardAccountTexts = {"APPLICATION_UI_ACCOUNTWRONGNUMBER",
                                                              "APPLICATION_UI_ACCOUNTWRONGNUMBER",
                                                              "APPLICATION_UI_ACCOUNTWRONGNUMBER"};
constexpr BKNumberCheckTexts kPasswordWithCardCardTexts = {"APPLICATION_UI_PLEASEENTERCARDNUMBER",
                                                           "APPLICATION_UI_CARDNUMBERLENGHT"};

// Strips the '-' group separators from a picked card number, so "1111-2222" becomes "11112222" and
// the field receives digits only.
std::string withoutSeparators(std::string_view cardNumber) {
    return platform::replacingOccurrences(cardNumber, "-", "");
}

} // namespace

// The account number (when no account is preset), the card number shown in groups of four and the
// card's second password (secure); all numeric.
const BKFormRow BKAccountPasswordWithCardViewController::kFieldRows[] = {
    {.section = kAccountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .number = BKFormNumber::Account},
    {.section = kCardSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardNumberTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kCardSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kCardPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kLongestCardPassword},
};

BKAccountPasswordWithCardViewController::BKAccountPasswordWithCardViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, kFieldCellIdentifier) {}

std::shared_ptr<BKAccountPasswordWithCardViewController> BKAccountPasswordWithCardViewController::self() {
    return std::static_pointer_cast<BKAccountPasswordWithCardViewController>(shared_from_this());
}

void BKAccountPasswordWithCardViewController::clearFormOnLoad() {
    // Only the card entries are cleared on load; the account number field keeps its value.
    form().setValue(kCardNumberTag, "");
    form().setValue(kCardPasswordTag, "");
}

void BKAccountPasswordWithCardViewController::viewDidLoad() {
    // The drop-down menu is turned off on this screen, set before the base class's viewDidLoad
    // runs.
    setIsHideMenu(true);
    BKFormTableViewController::viewDidLoad();
    if (initialSettings_) {
        // The button's action holds the screen only weakly, so the button does not keep the screen
        // alive; once the screen is gone, a tap does nothing.
        const std::weak_ptr<BKAccountPasswordWithCardViewController> weakSelf = self();
        setLeftItemInPlaceOfBack(platform::BarButtonItem::withTitle(
            BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Plain,
            [weakSelf](platform::BarButtonItem&) {
                if (auto screen = weakSelf.lock())
                    screen->btnCancel_tap();
            }));
        showFirstRunBars();
    }
}

void BKAccountPasswordWithCardViewController::viewWillAppear(bool animated) {
    BKFormTableViewController::viewWillAppear(animated);
    if (!initialSettings_)
        return;
    // The screen may have loaded before its navigation controller held it.
    showFirstRunBars();
    setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
}

void BKAccountPasswordWithCardViewController::viewDidAppear(bool animated) {
    BKFormTableViewController::viewDidAppear(animated);
    savedEntries_.formDidAppear();
}

void BKAccountPasswordWithCardViewController::showFirstRunBars() {
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false);
        navigation->setToolbarHidden(false);
    }
}

void BKAccountPasswordWithCardViewController::btnCancel_tap() {
    // Without a navigation controller the cancel button does nothing.
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKAccountPasswordWithCardViewController::failedChecks() const {
    std::string message;
    const auto fail = [&message](std::string_view key) { BKAppendFailure(message, BKLocalizedString(key)); };
    // A typed account number is checked only when no account was preset.
    if (!account_)
        BKAppendFailure(message,
                        form().accountNumber(kAccountNumberTag).failure(kPasswordWithCardAccountTexts));
    // An empty card password gets only the "enter" text; the length text is for a non-empty
    // password of at most kShortestRefusedPassword UTF-16 units, so one unit more passes this
    // check.
    if (cardpassword().empty())
        fail("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    else if (platform::utf16Length(cardpassword()) <= kShortestRefusedPassword)
        fail("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    // The card number is always checked, and every fault found is joined into the one message
    // through BKAppendFailure.
    BKAppendFailure(message, form().cardNumber(kCardNumberTag).failure(kPasswordWithCardCardTexts));
    return message;
}

bool BKAccountPasswordWithCardViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKAccountPasswordWithCardViewController::sendData() {
    // A failed check keeps the keyboard up, so the customer can correct at once.
    if (!checkFiled())
        return;
    // Each send makes a new command, and the screen drops its hold on the previous one.
    getAccountPasswordService_ = BKGetAccountPasswordService::create();
    const std::string presetNumber = account_ ? account_->accountnumber() : std::string();
    // A preset account always takes precedence over the typed field; a typed number is passed as
    // its digits().
    getAccountPasswordService_->setAccountNumber(account_ ? presetNumber
                                                          : form().accountNumber(kAccountNumberTag).digits());
    getAccountPasswordService_->setCardNumber(form().cardNumber(kCardNumberTag).digits());
    getAccountPasswordService_->setCardPassword(cardpassword());

    // A preset account number comes from the store and is screened with the typed values (an empty
    // text always passes).
    sendFormCommand(*getAccountPasswordService_, {presetNumber});
    view()->endEditing(true);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKAccountPasswordWithCardViewController::getAccountPasswordServiceSeccessWithString(
    BKGetAccountPasswordService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKAccountPasswordWithCardViewController::getAccountPasswordServiceAndShowAlertSeccessWithString(
    BKGetAccountPasswordService&, const std::string& text) {
    // The alert has OK as its cancel button plus one button to change the account PIN; taps come
    // back to alertViewClickedButtonAtIndex on this screen.
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), text, self(),
                                BKLocalizedString("APPLICATION_UI_OK"),
                                {BKLocalizedString("APPLICATION_UI_CHANGE_ACC_PIN")})
        ->show();
}

void BKAccountPasswordWithCardViewController::alertViewClickedButtonAtIndex(platform::AlertView&,
                                                                            int buttonIndex) {
    // Any button other than the change-PIN one, OK included, only closes the alert.
    if (buttonIndex != kChangePasswordButtonIndex)
        return;
    auto made = BKInstantiateLanguageScreen("changePasscodeViewController");
    auto navigation = navigationController();
    if (!made || !navigation)
        return;
    if (auto change = std::dynamic_pointer_cast<BKPasscodeChangeScreen>(made)) {
        // With a preset account, the change screen gets that account and the given-account type;
        // otherwise it gets the chosen-account type and no account.
        if (account_) {
            change->setAccount(account_);
            change->setPassCodeType(BKPasscodeChangeScreen::kTypeAccountPasswordOfGivenAccount);
        } else {
            change->setPassCodeType(BKPasscodeChangeScreen::kTypeAccountPasswordOfChosenAccount);
        }
    }
    // A screen of any other class is still pushed, but unconfigured.
    navigation->pushViewController(made, true);
}

void BKAccountPasswordWithCardViewController::searchTableViewControllerWithString(
    BKSearchTableViewController&, const std::string& value) {
    // isCard_ records which field opened the list, so the value goes back to that field.
    if (isCard_)
        form().setValue(kCardNumberTag, withoutSeparators(value));
    else
        form().setValue(kAccountNumberTag, value);
    savedEntries_.valueReturned();
}

// --- Table -------------------------------------------------------------------------------------------

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                        platform::IndexPath indexPath) {
    // The account section is built here so that a preset account can replace the number field;
    // every other section comes from the base class.
    if (indexPath.section == kAccountSection)
        return accountRow(tableView);
    return BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::accountRow(platform::TableView& tableView) {
    if (account_) {
        // Every property is set again because the plain prototype can be reused; the row cannot be
        // selected and shows the account's kind name with its number in brackets.
        auto cell = defaultStyleCell(tableView, kPlainCellIdentifier);
        cell->setBackgroundColor(platform::Color::white());
        cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
        cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
        auto& label = *cell->textLabel();
        label.setTextColor(platform::Color::black());
        label.setFont(BKLanguageFont());
        label.setTextAlignment(BKLanguageTextAlignment());
        label.setText(platform::formatTemplate(
            "%@ (%@)", {BKAccountKindName(account_->name()), account_->accountnumber()}));
        return cell;
    }
    // The account number the opener passed fills the row each time it is shown.
    if (!accNo_.empty())
        form().setValue(kAccountNumberTag, accNo_);
    // Without a preset account, the row is the ordinary account number field.
    return formFieldCell(tableView, {kAccountSection, 0});
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::sendRowCell(platform::TableView& tableView) {
    // The send row uses its own plain prototype, selectable, titled by sendRowTitleKey.
    auto cell = defaultStyleCell(tableView, kPlainCellIdentifier);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::Default);
    BKStyleSendRow(*cell, BKLocalizedString(sendRowTitleKey()));
    return cell;
}

std::string_view BKAccountPasswordWithCardViewController::sendRowTitleKey() const {
    // The first run names the action itself; otherwise the generic send text is used.
    return initialSettings_ ? "APPLICTION_UI_GET_ACCOUNT_PIN" : "APPLICATION_UI_SENDDATA";
}

void BKAccountPasswordWithCardViewController::sendForm() {
    sendData();
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKAccountPasswordWithCardViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // In the first run, no saved-entry list is offered and no sound plays.
    if (initialSettings_)
        return true;
    const bool forCard = field.tag() == kCardNumberTag;
    const bool searchable = forCard || field.tag() == kAccountNumberTag;
    // The kind is only handed over for the two number fields; the password field passes null.
    const BKSavedEntryKind kind{
        forCard ? BKSearchTableViewController::kTypeCard : BKSearchTableViewController::kTypeAccount, 0};
    // The list's value goes to the field it was opened for.
    if (savedEntries_.fieldWillBeginEditing(*this, field, searchable ? &kind : nullptr, self()))
        isCard_ = forCard;
    BKUtility::sharedUtility().playSound();
    return true;
}
