#include "accounts/BKAccountPasswordWithCardViewController.h"

#include "accounts/BKGetAccountPasswordService.h"
#include "core/BKAccountKindName.h"
#include "core/BKAccountRules.h"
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
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKPasscodeChangeScreen.h"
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

std::string withoutSeparators(std::string_view cardNumber) {
    return platform::replacingOccurrences(cardNumber, "-", "");
}

// The account number (when no account is preset), the card number shown in groups of four and the
// card's second password (secure); all numeric.
using Screen = BKAccountPasswordWithCardViewController;
constexpr std::array<BKFormRow, 3> kFieldRows = {{
    {kAccountSection, 0, "APPLICATION_UI_ACCOUNTNUMBER", "", Screen::kAccountNumberTag, true, false, 0, '\0'},
    {kCardSection, 0, "APPLICATION_UI_CARDNUMBER", "", Screen::kCardNumberTag, true, false, 0, '-'},
    {kCardSection, 1, "APPLICATION_UI_SECONDCARDPASSWORD", "", Screen::kCardPasswordTag, true, true,
     Screen::kLongestCardPassword, '\0'},
}};

} // namespace

BKAccountPasswordWithCardViewController::BKAccountPasswordWithCardViewController()
    : BKTableViewController(platform::TableViewStyle::Grouped),
      form_(kFieldRows, kSendSection, kFieldCellIdentifier) {}

std::shared_ptr<BKAccountPasswordWithCardViewController> BKAccountPasswordWithCardViewController::self() {
    return std::static_pointer_cast<BKAccountPasswordWithCardViewController>(shared_from_this());
}

void BKAccountPasswordWithCardViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKTableViewController::viewDidLoad();
    // A typed account number stays; the card's values start anew.
    form_.setValue(kCardNumberTag, "");
    form_.setValue(kCardPasswordTag, "");
    if (initialSettings_) {
        const std::weak_ptr<BKAccountPasswordWithCardViewController> weakSelf = self();
        navigationItem().setLeftItemsSupplementBackButton(false);
        navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withTitle(
            BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Plain,
            [weakSelf](platform::BarButtonItem&) {
                if (auto screen = weakSelf.lock())
                    screen->btnCancel_tap();
            }));
        showFirstRunBars();
    } else {
        navigationItem().setLeftItemsSupplementBackButton(true);
    }

    form_.registerCells(*tableView());
    closeKeyboardOnTableTap();
}

void BKAccountPasswordWithCardViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    if (!initialSettings_)
        return;
    // The screen may have loaded before its navigation controller held it.
    showFirstRunBars();
    setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
}

void BKAccountPasswordWithCardViewController::viewDidAppear(bool animated) {
    BKTableViewController::viewDidAppear(animated);
    searchIsShown_ = false;
}

void BKAccountPasswordWithCardViewController::showFirstRunBars() {
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false);
        navigation->setToolbarHidden(false);
    }
}

void BKAccountPasswordWithCardViewController::btnCancel_tap() {
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKAccountPasswordWithCardViewController::failedChecks() const {
    std::string message;
    const auto fail = [&message](std::string_view key) { message += BKLocalizedString(key); };
    if (!account_ && (platform::utf16Length(accountnumber()) != kAccountNumberLength ||
                      !isAccountNumberValid(accountnumber())))
        fail("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    if (cardpassword().empty())
        fail("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    else if (platform::utf16Length(cardpassword()) <= kShortestRefusedPassword)
        fail("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    if (cardnumber().empty())
        fail("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    else if (platform::utf16Length(cardnumber()) != kCardNumberLength)
        fail("APPLICATION_UI_CARDNUMBERLENGHT");
    return message;
}

bool BKAccountPasswordWithCardViewController::checkFiled() {
    const std::string message = failedChecks();
    if (message.empty())
        return true;
    showPlainAlert("APPLICATION_UI_ATTENTION1", message, "APPLICATION_UI_OK");
    return false;
}

void BKAccountPasswordWithCardViewController::sendData() {
    // A failed check keeps the keyboard up, so the customer can correct at once.
    if (!checkFiled())
        return;
    getAccountPasswordService_ = BKGetAccountPasswordService::create();
    const std::string presetNumber = account_ ? account_->accountnumber() : std::string();
    getAccountPasswordService_->setAccountNumber(account_ ? presetNumber : accountnumber());
    getAccountPasswordService_->setCardNumber(cardnumber());
    getAccountPasswordService_->setCardPassword(cardpassword());

    // The typed account number has passed its digit check already; a preset one comes from the store
    // and is screened (an empty text always passes).
    sendCommand(*getAccountPasswordService_, {presetNumber, cardnumber(), cardpassword()});
    view()->endEditing(true);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKAccountPasswordWithCardViewController::getAccountPasswordServiceSeccessWithString(
    BKGetAccountPasswordService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKAccountPasswordWithCardViewController::getAccountPasswordServiceAndShowAlertSeccessWithString(
    BKGetAccountPasswordService&, const std::string& text) {
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), text, self(),
                                BKLocalizedString("APPLICATION_UI_OK"),
                                {BKLocalizedString("APPLICATION_UI_CHANGE_ACC_PIN")})
        ->show();
}

void BKAccountPasswordWithCardViewController::alertViewClickedButtonAtIndex(platform::AlertView&,
                                                                            int buttonIndex) {
    if (buttonIndex != kChangePasswordButtonIndex)
        return;
    auto made = BKInstantiateLanguageScreen("changePasscodeViewController");
    auto navigation = navigationController();
    if (!made || !navigation)
        return;
    if (auto change = std::dynamic_pointer_cast<BKPasscodeChangeScreen>(made)) {
        if (account_) {
            change->setAccount(account_);
            change->setPassCodeType(BKPasscodeChangeScreen::kTypeAccountPasswordOfGivenAccount);
        } else {
            change->setPassCodeType(BKPasscodeChangeScreen::kTypeAccountPasswordOfChosenAccount);
        }
    }
    navigation->pushViewController(made, true);
}

void BKAccountPasswordWithCardViewController::searchTableViewControllerWithString(
    BKSearchTableViewController&, const std::string& value) {
    if (isCard_)
        form_.setValue(kCardNumberTag, withoutSeparators(value));
    else
        form_.setValue(kAccountNumberTag, value);
    leavingSearchTable_ = true;
}

// --- Table -------------------------------------------------------------------------------------------

int BKAccountPasswordWithCardViewController::numberOfSectionsInTableView(platform::TableView&) {
    return form_.numberOfSections();
}

int BKAccountPasswordWithCardViewController::tableViewNumberOfRowsInSection(platform::TableView&,
                                                                            int section) {
    return form_.numberOfRows(section);
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                        platform::IndexPath indexPath) {
    switch (indexPath.section) {
    case kAccountSection:
        return accountRow(tableView);
    case kCardSection:
        return form_.fieldCell(tableView, indexPath, self());
    default:
        return sendRow(tableView);
    }
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::accountRow(platform::TableView& tableView) {
    if (account_) {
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
        form_.setValue(kAccountNumberTag, accNo_);
    return form_.fieldCell(tableView, {kAccountSection, 0}, self());
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::sendRow(platform::TableView& tableView) {
    auto cell = defaultStyleCell(tableView, kPlainCellIdentifier);
    // The row may have served as the account row before.
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::Default);
    BKStyleSendRow(*cell, BKLocalizedString(initialSettings_ ? "APPLICTION_UI_GET_ACCOUNT_PIN"
                                                             : "APPLICATION_UI_SENDDATA"));
    return cell;
}

std::optional<double>
BKAccountPasswordWithCardViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                           int section) {
    return section == kAccountSection ? kBKFormSectionHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKAccountPasswordWithCardViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kAccountSection)
        return nullptr;
    return BKFormSectionHeaderView(view()->bounds().width(),
                                   BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTNUMBER"));
}

void BKAccountPasswordWithCardViewController::tableViewDidSelectRowAtIndexPath(
    platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kSendSection)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    sendData();
}

// --- Fields ------------------------------------------------------------------------------------------

std::shared_ptr<platform::TextField> BKAccountPasswordWithCardViewController::fieldWithTag(FieldTag tag) {
    const platform::IndexPath indexPath = tag == kAccountNumberTag ? platform::IndexPath{kAccountSection, 0}
                                          : tag == kCardNumberTag  ? platform::IndexPath{kCardSection, 0}
                                                                   : platform::IndexPath{kCardSection, 1};
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(tableView()->cellForRowAtIndexPath(indexPath));
    return cell ? cell->textValue() : nullptr;
}

void BKAccountPasswordWithCardViewController::openSearchList(platform::TextField& field, bool forCard) {
    auto storyboard = BKStoryboardOf(*this);
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(
        storyboard ? storyboard->instantiateViewControllerWithIdentifier(
                         std::string(BKSearchTableViewController::kStoryboardIdentifier))
                   : nullptr);
    if (!list)
        return;
    list->setTextField(std::static_pointer_cast<platform::TextField>(field.shared_from_this()));
    list->setDelegate(self());
    list->setAutocompleteType(forCard ? BKSearchTableViewController::kTypeCard
                                      : BKSearchTableViewController::kTypeAccount);
    isCard_ = forCard;
    presentViewController(platform::NavigationController::initWithRootViewController(list), true);
    searchIsShown_ = true;
}

bool BKAccountPasswordWithCardViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    if (initialSettings_)
        return true;
    const bool searchable = field.tag() == kCardNumberTag || field.tag() == kAccountNumberTag;
    if (searchable && !leavingSearchTable_ && !searchIsShown_)
        openSearchList(field, field.tag() == kCardNumberTag);
    leavingSearchTable_ = false;
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKAccountPasswordWithCardViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The card field always shows the digits regrouped, so the form sets its text itself.
    return form_.shouldChangeCharacters(field, location, length, replacement);
}
