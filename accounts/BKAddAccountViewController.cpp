/*
 * A two-field form screen for the "new" command: account number and password, then an action row
 * in section 2. viewDidLoad builds the bars and the title for the mode the opener set. Outside the
 * first run, the action row checks and sends, and the answer closes the modal navigation
 * controller. In the first run, the action row presents the card-password screen, and the toolbar
 * either sends or flips the window to the main menu. Every bar button and the later replies reach
 * the screen through a weak pointer or the delegate, so the screen is never kept alive by its own
 * buttons.
 */
#include "accounts/BKAddAccountViewController.h"

#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKAddAccountService.h"
#include "core/BKAccountNumber.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"

#include <array>
#include <string_view>

namespace {

// The reuse identifier handed to the form base for its field cells.
const std::string kAddAccountCellIdentifier = "addaccountCell";

} // namespace

// Both rows numeric; the password secure.
const BKFormRow BKAddAccountViewController::kFieldRows[] = {
    {.section = kAccountNumberTag,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .maximumLength = BKAccountNumber::kLength,
     .number = BKFormNumber::Account},
    {.section = kAccountPasswordTag,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kAccountPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// The two field rows take sections 0 and 1, so the action row that sends is placed in section 2.
BKAddAccountViewController::BKAddAccountViewController()
    : BKFormTableViewController(kFieldRows, kActionSection, kAddAccountCellIdentifier) {}

// shared_from_this requires the screen to be owned by a shared_ptr; the cast is valid because the
// object is this class.
std::shared_ptr<BKAddAccountViewController> BKAddAccountViewController::self() {
    return std::static_pointer_cast<BKAddAccountViewController>(shared_from_this());
}

void BKAddAccountViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKFormTableViewController::viewDidLoad();
    // Only the first run replaces the title; otherwise the title stays as the storyboard or opener
    // left it.
    if (initialSettings_)
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
    buildBars();
}

void BKAddAccountViewController::buildBars() {
    // The bar buttons hold the screen weakly; a tap after the screen is gone does nothing.
    const std::weak_ptr<BKAddAccountViewController> weakSelf = self();
    // Makes a plain titled bar button whose action calls the given member function on the screen.
    const auto item = [&weakSelf](std::string_view key, void (BKAddAccountViewController::*action)()) {
        return platform::BarButtonItem::withTitle(BKLocalizedString(key), platform::BarButtonItemStyle::Plain,
                                                  [weakSelf, action](platform::BarButtonItem&) {
                                                      if (auto screen = weakSelf.lock())
                                                          ((*screen).*action)();
                                                  });
    };
    // Outside the first run there is only a Cancel on the right and no toolbar.
    if (!initialSettings_) {
        navigationItem().setRightBarButtonItem(
            item("APPLICATION_UI_CANCEL", &BKAddAccountViewController::btnCancel_tap));
        return;
    }
    // First run: End on the left, a flexible space, and the send-request button on the right.
    setToolbarItems(
        {item("APPLICATION_UI_END", &BKAddAccountViewController::btnContinue_tap),
         platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace),
         item("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE", &BKAddAccountViewController::btnSend_tap)});
    // Without a navigation controller the items are set but no toolbar shows them.
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(false);
}

void BKAddAccountViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Checks and sending ----------------------------------------------------------------------------

std::string BKAddAccountViewController::failedChecks() const {
    // Failures are appended in form order. With both fields empty, the message is the account
    // number's failure text followed by the empty-password text.
    std::string message;
    BKAppendFailure(message, form().accountNumber(kAccountNumberTag).failure(kBKAccountNumberWrongTexts));
    if (password().empty())
        BKAppendFailure(message, BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"));
    return message;
}

bool BKAddAccountViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKAddAccountViewController::sendData() {
    if (!checkFiled())
        return;
    // A new command replaces the one sent before, so only the latest reply's command is kept.
    addAccountService_ = BKAddAccountService::create();
    // Only the digits read from the field are sent, not the typed text as it stands.
    addAccountService_->setAccountNumber(form().accountNumber(kAccountNumberTag).digits());
    addAccountService_->setAccountPassoword(password());
    sendFormCommand(*addAccountService_);
    // The keyboard closes after the command is handed off; nothing is sent when the checks fail,
    // because of the early return above.
    view()->endEditing(true);
}

void BKAddAccountViewController::btnSend_tap() {
    sendData();
}

void BKAddAccountViewController::closeModal() {
    const auto navigation = navigationController();
    // In the first run the navigation controller is the window's root with no presenter, so
    // nothing is dismissed and the screen stays.
    if (navigation && navigation->presentingViewController())
        navigation->dismissViewControllerAnimated(true);
}

void BKAddAccountViewController::btnCancel_tap() {
    closeModal();
}

void BKAddAccountViewController::btnContinue_tap() {
    // The whole window root is replaced, so this screen leaves the window.
    BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>());
}

void BKAddAccountViewController::presentPasswordWithCard() {
    // No storyboard, or no screen registered under the identifier, means nothing is presented.
    auto storyboard = BKStoryboardOf(*this);
    auto screen =
        storyboard
            ? storyboard->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController")
            : nullptr;
    if (!screen)
        return;
    // A screen of another class, such as the placeholder BKRegisterAccountsScreens registers for
    // this identifier, is presented without the first-run flag.
    if (auto card = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(screen))
        card->setInitialSettings(true);
    // The card screen gets a navigation controller of its own and is presented animated over this
    // one.
    presentViewController(platform::NavigationController::initWithRootViewController(screen), true);
}

// --- Outcomes --------------------------------------------------------------------------------------

void BKAddAccountViewController::serviceFailedWithError(BKService&, const platform::Error& error) {
    // Any connection failure shows one alert with its description, whatever the command or error
    // code.
    showPlainAlert("APPLICATION_UI_ATTENTION", error.description, "APPLICATION_UI_CANCEL");
}

void BKAddAccountViewController::addAccountServiceSeccessWithString(BKAddAccountService&,
                                                                    const std::string& text) {
    // The bank's text, for an added account and a refusal alike, is shown before the modal screen
    // is asked to close.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    closeModal();
}

// --- Table -----------------------------------------------------------------------------------------

std::string_view BKAddAccountViewController::sendRowTitleKey() const {
    // The action row's title key depends on the mode: the first run asks about getting the account
    // PIN, otherwise it says send.
    return initialSettings_ ? "APPLICTION_UI_DO_YOU_WANT_TO_GET_YOUR_ACCOUNT_PIN" : "APPLICATION_UI_SENDDATA";
}

std::optional<double> BKAddAccountViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                    int section) {
    // Only section 0 gets a header, and only in the first run; every other section asks for height
    // 0.
    return initialSettings_ && section == 0 ? kInitialSettingsHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKAddAccountViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (!initialSettings_ || section != 0)
        return nullptr;
    // The header is 40 high and as wide as the view; its one centred label sits 10 down and is 20
    // high.
    const double width = view()->bounds().width();
    auto header =
        platform::View::make<platform::View>(platform::Rect(0, 0, width, kInitialSettingsHeaderHeight));
    auto line = platform::View::make<platform::Label>(platform::Rect(0, 10, width, 20));
    line->setText(BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_TO_REGISTER_YOUR_ACCOUNTS"));
    line->setTextAlignment(platform::TextAlignment::Center);
    line->setTextColor(BKThemeTextColor());
    line->setBackgroundColor(platform::Color::clear());
    line->setFont(BKLanguageFont());
    header->addSubview(line);
    return header;
}

void BKAddAccountViewController::sendForm() {
    // In the first run the action row never sends "new"; only the toolbar's send button does.
    if (initialSettings_)
        presentPasswordWithCard();
    else
        sendData();
}
