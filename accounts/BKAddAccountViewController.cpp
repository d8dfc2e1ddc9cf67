#include "accounts/BKAddAccountViewController.h"

#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "accounts/BKAddAccountService.h"
#include "core/BKAccountRules.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Text.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

const std::string kFieldCellIdentifier = "addaccountCell";
constexpr std::string_view kActionCellIdentifier = "defaultCell";
constexpr int kSectionCount = 3;

} // namespace

std::shared_ptr<BKAddAccountViewController> BKAddAccountViewController::self() {
    return std::static_pointer_cast<BKAddAccountViewController>(shared_from_this());
}

void BKAddAccountViewController::viewDidLoad() {
    setIsHideMenu(true);
    accountNumber_.clear();
    password_.clear();
    BKTableViewController::viewDidLoad();
    if (initialSettings_)
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
    buildBars();

    auto table = tableView();
    BKRegisterTextFieldCells(*table, kFieldCellIdentifier);
    closeKeyboardOnTableTap();
}

void BKAddAccountViewController::buildBars() {
    const std::weak_ptr<BKAddAccountViewController> weakSelf = self();
    const auto item = [&weakSelf](std::string_view key, void (BKAddAccountViewController::*action)()) {
        return platform::BarButtonItem::withTitle(BKLocalizedString(key), platform::BarButtonItemStyle::Plain,
                                                  [weakSelf, action](platform::BarButtonItem&) {
                                                      if (auto screen = weakSelf.lock())
                                                          ((*screen).*action)();
                                                  });
    };
    if (!initialSettings_) {
        navigationItem().setRightBarButtonItem(
            item("APPLICATION_UI_CANCEL", &BKAddAccountViewController::btnCancel_tap));
        return;
    }
    setToolbarItems(
        {item("APPLICATION_UI_END", &BKAddAccountViewController::btnContinue_tap),
         platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace),
         item("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE", &BKAddAccountViewController::btnSend_tap)});
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(false);
}

void BKAddAccountViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Checks and sending ----------------------------------------------------------------------------

std::string BKAddAccountViewController::failedChecks() const {
    std::string message;
    if (accountNumber_.empty())
        message += BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNT");
    else if (platform::utf16Length(accountNumber_) != kAccountNumberMaxLength ||
             !isAccountNumberValid(accountNumber_))
        message += BKLocalizedString("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    if (password_.empty())
        message += BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    return message;
}

bool BKAddAccountViewController::checkFiled() {
    const std::string message = failedChecks();
    if (message.empty())
        return true;
    showPlainAlert("APPLICATION_UI_ATTENTION1", message, "APPLICATION_UI_OK");
    return false;
}

void BKAddAccountViewController::sendData() {
    if (!checkFiled())
        return;
    addAccountService_ = BKAddAccountService::create();
    addAccountService_->setDelegate(std::static_pointer_cast<BKAddAccountServiceDelegate>(self()));
    addAccountService_->setAccountNumber(accountNumber_);
    addAccountService_->setAccountPassoword(password_);
    const auto& utility = BKUtility::sharedUtility();
    if (utility.checkIfHasAsciiCharacterOrAmpersand(accountNumber_) ||
        utility.checkIfHasAsciiCharacterOrAmpersand(password_))
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_NONASCII"),
                       "APPLICATION_UI_OK");
    else
        addAccountService_->sendData();
    view()->endEditing(true);
}

void BKAddAccountViewController::btnSend_tap() {
    sendData();
}

void BKAddAccountViewController::closeModal() {
    const auto navigation = navigationController();
    if (navigation && navigation->presentingViewController())
        navigation->dismissViewControllerAnimated(true);
}

void BKAddAccountViewController::btnCancel_tap() {
    closeModal();
}

void BKAddAccountViewController::btnContinue_tap() {
    BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>());
}

void BKAddAccountViewController::presentPasswordWithCard() {
    auto storyboard = BKStoryboardOf(*this);
    auto screen =
        storyboard
            ? storyboard->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController")
            : nullptr;
    if (!screen)
        return;
    if (auto card = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(screen))
        card->setInitialSettings(true);
    presentViewController(platform::NavigationController::initWithRootViewController(screen), true);
}

// --- Outcomes --------------------------------------------------------------------------------------

void BKAddAccountViewController::serviceFailedWithError(BKService&, const platform::Error& error) {
    stopActivityIndicator();
    showPlainAlert("APPLICATION_UI_ATTENTION", error.description, "APPLICATION_UI_CANCEL");
}

void BKAddAccountViewController::addAccountServiceSeccessWithString(BKAddAccountService&,
                                                                    const std::string& text) {
    stopActivityIndicator();
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    closeModal();
}

// --- Table -----------------------------------------------------------------------------------------

int BKAddAccountViewController::numberOfSectionsInTableView(platform::TableView&) {
    return kSectionCount;
}

int BKAddAccountViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section >= 0 && section < kSectionCount ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKAddAccountViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) {
    if (indexPath.section == kActionSection) {
        auto cell = defaultStyleCell(tableView, kActionCellIdentifier);
        BKStyleSendRow(*cell, BKLocalizedString(initialSettings_
                                                    ? "APPLICTION_UI_DO_YOU_WANT_TO_GET_YOUR_ACCOUNT_PIN"
                                                    : "APPLICATION_UI_SENDDATA"));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(kFieldCellIdentifier));
    if (!cell)
        return cell;
    const bool isPassword = indexPath.section == kAccountPasswordTag;
    BKFieldRow row;
    row.caption =
        BKLocalizedString(isPassword ? "APPLICATION_UI_ACCOUNTPASSWORD" : "APPLICATION_UI_ACCOUNTNUMBER");
    row.text = isPassword ? password_ : accountNumber_;
    row.tag = isPassword ? kAccountPasswordTag : kAccountNumberTag;
    row.keyboard = BKNumericKeyboardType();
    row.secure = isPassword;
    BKFillFieldRow(*cell, row, std::static_pointer_cast<platform::TextFieldDelegate>(self()));
    return cell;
}

std::optional<double> BKAddAccountViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                    int section) {
    return initialSettings_ && section == 0 ? kInitialSettingsHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKAddAccountViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (!initialSettings_ || section != 0)
        return nullptr;
    const double width = view()->bounds().width();
    auto header =
        platform::View::make<platform::View>(platform::Rect(0, 0, width, kInitialSettingsHeaderHeight));
    auto line = platform::View::make<platform::Label>(platform::Rect(0, 10, width, 20));
    line->setText(BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_TO_REGISTER_YOUR_ACCOUNTS"));
    line->setTextAlignment(platform::TextAlignment::Center);
    line->setTextColor(platform::Color::rgb255(135, 135, 140));
    line->setBackgroundColor(platform::Color::clear());
    line->setFont(BKLanguageFont());
    header->addSubview(line);
    return header;
}

void BKAddAccountViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                  platform::IndexPath indexPath) {
    if (indexPath.section != kActionSection)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (initialSettings_)
        presentPasswordWithCard();
    else
        sendData();
}

// --- Fields ----------------------------------------------------------------------------------------

bool BKAddAccountViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    std::string* value = nullptr;
    std::size_t limit = 0;
    if (field.tag() == kAccountNumberTag) {
        value = &accountNumber_;
        limit = kAccountNumberMaxLength;
    } else if (field.tag() == kAccountPasswordTag) {
        value = &password_;
        limit = kAccountPasswordMaxLength;
    } else {
        return true;
    }
    std::string after = platform::utf16ReplacingRange(field.text(), location, length, replacement);
    if (platform::utf16Length(after) > limit)
        return false;
    *value = std::move(after);
    return true;
}
