#include "accounts/BKAccountPasswordWithCardViewController.h"

#include "accounts/BKAccountKindName.h"
#include "accounts/BKGetAccountPasswordService.h"
#include "core/BKAccountRules.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "onboarding/BKChangePasscodeViewController.h"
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
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

namespace {

constexpr int kAccountSection = 0;
constexpr int kCardSection = 1;
constexpr int kSendSection = 2;

const std::string kFieldCellIdentifier = "accountCell";
constexpr std::string_view kPlainCellIdentifier = "defaultCell";

std::string withoutSeparators(std::string_view cardNumber) {
    return platform::replacingOccurrences(cardNumber, "-", "");
}

} // namespace

std::shared_ptr<BKAccountPasswordWithCardViewController> BKAccountPasswordWithCardViewController::self() {
    return std::static_pointer_cast<BKAccountPasswordWithCardViewController>(shared_from_this());
}

void BKAccountPasswordWithCardViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKTableViewController::viewDidLoad();
    cardnumber_.clear();
    cardpassword_.clear();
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

    auto table = tableView();
    BKRegisterTextFieldCells(*table, kFieldCellIdentifier);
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
    if (!account_ && (platform::utf16Length(accountnumber_) != kAccountNumberLength ||
                      !isAccountNumberValid(accountnumber_)))
        fail("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    if (cardpassword_.empty())
        fail("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    else if (platform::utf16Length(cardpassword_) <= kShortestRefusedPassword)
        fail("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    if (cardnumber_.empty())
        fail("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    else if (platform::utf16Length(cardnumber_) != kCardNumberLength)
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
    getAccountPasswordService_->setDelegate(self());
    const std::string presetNumber = account_ ? account_->accountnumber() : std::string();
    getAccountPasswordService_->setAccountNumber(account_ ? presetNumber : accountnumber_);
    getAccountPasswordService_->setCardNumber(cardnumber_);
    getAccountPasswordService_->setCardPassword(cardpassword_);

    // The typed account number has passed its digit check already; a preset one comes from the store.
    const auto& utility = BKUtility::sharedUtility();
    bool refused = account_ && utility.checkIfHasAsciiCharacterOrAmpersand(presetNumber);
    refused = refused || utility.checkIfHasAsciiCharacterOrAmpersand(cardnumber_) ||
              utility.checkIfHasAsciiCharacterOrAmpersand(cardpassword_);
    if (refused)
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_NONASCII"),
                       "APPLICATION_UI_OK");
    else
        getAccountPasswordService_->sendData();
    view()->endEditing(true);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKAccountPasswordWithCardViewController::getAccountPasswordServiceSeccessWithString(
    BKGetAccountPasswordService&, const std::string& text) {
    stopActivityIndicator();
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKAccountPasswordWithCardViewController::getAccountPasswordServiceAndShowAlertSeccessWithString(
    BKGetAccountPasswordService&, const std::string& text) {
    stopActivityIndicator();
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
    if (auto change = std::dynamic_pointer_cast<BKChangePasscodeViewController>(made)) {
        if (account_) {
            change->setAccount(account_);
            change->setPassCodeType(BKChangePasscodeViewController::kTypeAccountPasswordOfGivenAccount);
        } else {
            change->setPassCodeType(BKChangePasscodeViewController::kTypeAccountPasswordOfChosenAccount);
        }
    }
    navigation->pushViewController(made, true);
}

void BKAccountPasswordWithCardViewController::searchTableViewControllerWithString(
    BKSearchTableViewController&, const std::string& value) {
    if (isCard_)
        cardnumber_ = withoutSeparators(value);
    else
        accountnumber_ = value;
    leavingSearchTable_ = true;
}

// --- Table -------------------------------------------------------------------------------------------

int BKAccountPasswordWithCardViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 3;
}

int BKAccountPasswordWithCardViewController::tableViewNumberOfRowsInSection(platform::TableView&,
                                                                            int section) {
    switch (section) {
    case kAccountSection:
    case kSendSection:
        return 1;
    case kCardSection:
        return 2;
    default:
        return 0;
    }
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                        platform::IndexPath indexPath) {
    switch (indexPath.section) {
    case kAccountSection:
        return accountRow(tableView);
    case kCardSection:
        return cardRow(tableView, indexPath.row);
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
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(kFieldCellIdentifier));
    if (!cell)
        return cell;
    if (cell->textValue() && !accNo_.empty())
        accountnumber_ = accNo_;
    BKFieldRow fieldRow;
    fieldRow.caption = BKLocalizedString("APPLICATION_UI_ACCOUNTNUMBER");
    fieldRow.text = accountnumber_;
    fieldRow.tag = kAccountNumberTag;
    fieldRow.keyboard = BKNumericKeyboardType();
    BKFillFieldRow(*cell, fieldRow, self());
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKAccountPasswordWithCardViewController::cardRow(platform::TableView& tableView, int row) {
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(kFieldCellIdentifier));
    if (!cell)
        return cell;
    const bool isPassword = row == 1;
    BKFieldRow fieldRow;
    fieldRow.caption =
        BKLocalizedString(isPassword ? "APPLICATION_UI_SECONDCARDPASSWORD" : "APPLICATION_UI_CARDNUMBER");
    fieldRow.text = isPassword ? cardpassword_ : groupDigitsByFour(cardnumber_, '-');
    fieldRow.tag = isPassword ? kCardPasswordTag : kCardNumberTag;
    fieldRow.keyboard = BKNumericKeyboardType();
    // The second password never shows what is typed.
    fieldRow.secure = isPassword;
    BKFillFieldRow(*cell, fieldRow, self());
    return cell;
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
    std::string after = platform::utf16ReplacingRange(field.text(), location, length, replacement);
    switch (field.tag()) {
    case kAccountNumberTag:
        accountnumber_ = std::move(after);
        return true;
    case kCardNumberTag:
        // The field always shows the digits regrouped, so the screen sets the text itself.
        cardnumber_ = withoutSeparators(after);
        field.setText(groupDigitsByFour(cardnumber_, '-'));
        return false;
    case kCardPasswordTag:
        if (platform::utf16Length(after) > kLongestCardPassword)
            return false;
        cardpassword_ = std::move(after);
        return true;
    default:
        return true;
    }
}
