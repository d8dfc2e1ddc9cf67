/*
 * Drives a three-section table: the stored accounts, the two-field registration form, and a row
 * that leads to the card screen. The account list is read from the shared managed object context
 * on each appearance and after each "new" reply, and the table is then reloaded. The toolbar is
 * built once at load. Its send button checks the form and then creates a fresh add-account
 * command, which this screen keeps until the next send. The rows of the form section come from the
 * field table given to the base class; this code supplies the rows of the other two sections.
 */
#include "onboarding/BKInitialSettingsAccountListViewController.h"

#include "banking/BKAddAccountService.h"
#include "banking/BKCardPasswordScreen.h"
#include "core/BKAccountKindName.h"
#include "core/BKAccountNumber.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/BKTitledBarItem.h"

#include <array>

namespace {

// The section order is fixed as accounts, form, card link, and the rows in kFieldRows name section
// 1.
constexpr int kAccountsSection = 0;
constexpr int kFormSection = 1;
constexpr int kCardLinkSection = 2;
constexpr int kSectionCount = 3;

// The header height of the card-link section, which has no header text.
constexpr double kCardLinkHeaderHeight = 20;

const std::string kAccountCellIdentifier = "accountManagementCell";
const std::string kInitialSettingsAccountListFieldCellIdentifier = "transferCell";
constexpr std::string_view kCardLinkCellIdentifier = "defaultCell";

} // namespace

// The registration rows, both numeric; the password secure. A text as long as the refused length is
// refused.
const BKFormRow BKInitialSettingsAccountListViewController::kFieldRows[] = {
    {.section = kFormSection,
     .row = kAccountNumberTag,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .maximumLength = BKAccountNumber::kLength,
     .number = BKFormNumber::Account},
    {.section = kFormSection,
     .row = kAccountPasswordTag,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kAccountPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kAccountPasswordRefusedLength - 1},
};

// There is no send row because the form is sent from the toolbar; the field cells use the
// "transferCell" prototype.
BKInitialSettingsAccountListViewController::BKInitialSettingsAccountListViewController()
    : BKFormTableViewController(kFieldRows, BKForm::kNoSendRow,
                                kInitialSettingsAccountListFieldCellIdentifier) {}

std::shared_ptr<BKInitialSettingsAccountListViewController>
BKInitialSettingsAccountListViewController::self() {
    return std::static_pointer_cast<BKInitialSettingsAccountListViewController>(shared_from_this());
}

void BKInitialSettingsAccountListViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKFormTableViewController::viewDidLoad();
    // The context must be set before any account is read, because the loadAllData call in
    // viewWillAppear reads it.
    setManagedObjectContext(BKUtility::sharedUtility().managedObjectContext());
    buildToolbar();

    auto table = tableView();
    // The width is taken once, at load, and every prototype made later keeps it.
    const double width = table->bounds().width();
    table->registerCellFactory(kAccountCellIdentifier, [width] {
        return BKAccountManagementCell::makePrototype(width, BKAccountManagementCell::Mark::Trailing);
    });
}

void BKInitialSettingsAccountListViewController::buildToolbar() {
    const auto screen = self();
    // End sits on the left and send on the right, pushed apart by the flexible space; both buttons
    // call back into this screen through the pointer from self().
    setToolbarItems({BKTitledBarItem(screen, "APPLICATION_UI_END",
                                     &BKInitialSettingsAccountListViewController::btnEnd_tap),
                     platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace),
                     BKTitledBarItem(screen, "APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE",
                                     &BKInitialSettingsAccountListViewController::btnSend_tap)});
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(false);
}

void BKInitialSettingsAccountListViewController::viewWillAppear(bool animated) {
    // The list is read before the base appearance work and the reload, so the row counts and
    // header captions use the fresh accounts.
    loadAllData();
    BKFormTableViewController::viewWillAppear(animated);
    // The screen may have loaded before it was put on a navigation stack.
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(false);
    tableView()->reloadData();
}

void BKInitialSettingsAccountListViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

void BKInitialSettingsAccountListViewController::loadAllData() {
    // The list is cleared first, so a missing context leaves it empty rather than holding stale
    // rows.
    allAccounts_.clear();
    const auto& context = managedObjectContext();
    if (!context)
        return;
    platform::Error error;
    // Fetches every Account row, sorted on defaultaccount with ascending false so that the default
    // account comes first; the error is not inspected.
    const auto rows = context->executeFetchRequest(
        platform::FetchRequest{Account::kEntityName, std::nullopt, {{"defaultaccount", false}}, 0}, &error);
    for (const auto& row : rows) {
        if (auto account = std::dynamic_pointer_cast<Account>(row))
            allAccounts_.push_back(std::move(account));
    }
}

bool BKInitialSettingsAccountListViewController::checkFiled() {
    // Both checks always run, so one alert lists every failure: a wrong account number together
    // with an empty password gives both texts.
    std::string message;
    BKAppendFailure(message, form().accountNumber(kAccountNumberTag).failure(kBKAccountNumberWrongTexts));
    if (accountPassword().empty())
        BKAppendFailure(message, BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"));
    return passesChecks(message);
}

void BKInitialSettingsAccountListViewController::btnSend_tap() {
    if (!checkFiled())
        return;
    // A new command is made for each send, and assigning it drops this screen's hold on the
    // previous one.
    addAccountService_ = BKAddAccountService::create();
    // Only the digits read from the typed number are sent, not the field text itself.
    addAccountService_->setAccountNumber(form().accountNumber(kAccountNumberTag).digits());
    addAccountService_->setAccountPassoword(accountPassword());
    sendFormCommand(*addAccountService_);
    view()->endEditing(true);
}

void BKInitialSettingsAccountListViewController::btnEnd_tap() {
    // The first run has just fetched the account list; the menu must not fetch it again.
    auto menu = platform::ViewController::make<BKMainViewController>();
    menu->setDoNotUpdateAccInBackground(true);
    BKFlipWindowRootTo(menu);
}

void BKInitialSettingsAccountListViewController::addAccountServiceSeccessWithString(BKAddAccountService&,
                                                                                    const std::string& text) {
    // The reply text is shown whether it reports an addition or a refusal, and the list is then
    // read again so that a new account appears.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    loadAllData();
    tableView()->reloadData();
}

// --- Table ----------------------------------------------------------------------------------------

int BKInitialSettingsAccountListViewController::numberOfSectionsInTableView(platform::TableView&) {
    return kSectionCount;
}

// The accounts section has one row per listed account and the card section has one row; the form
// section adds none here.
int BKInitialSettingsAccountListViewController::ownRowCount(int section) const {
    if (section == kAccountsSection)
        return static_cast<int>(allAccounts_.size());
    return section == kCardLinkSection ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKInitialSettingsAccountListViewController::ownRowCell(platform::TableView& tableView,
                                                       platform::IndexPath indexPath) {
    if (indexPath.section == kAccountsSection) {
        auto cell = std::dynamic_pointer_cast<BKAccountManagementCell>(
            tableView.dequeueReusableCellWithIdentifier(kAccountCellIdentifier));
        // When no cell can be dequeued, or the row lies outside the list (row 3 with three
        // accounts, for example), the cell is returned unfilled.
        if (!cell || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= allAccounts_.size())
            return cell;
        const auto& account = *allAccounts_[static_cast<std::size_t>(indexPath.row)];
        auto name = cell->accountNameLable();
        auto number = cell->accountNumberLable();
        // Either label may be missing from the cell, and a missing one is skipped.
        if (name)
            name->setText(BKAccountKindName(account.name()));
        if (number)
            number->setText(account.accountnumber());
        cell->setMarked(account.defaultaccount());
        return cell;
    }
    // Any other section asking for an own row here is the card section.
    auto cell = defaultStyleCell(tableView, kCardLinkCellIdentifier);
    BKStyleSendRow(*cell, BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_TO_GET_YOUR_ACCOUNT_PIN"));
    cell->textLabel()->setAdjustsFontSizeToFitWidth(true);
    return cell;
}

std::optional<double>
BKInitialSettingsAccountListViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                             platform::IndexPath indexPath) {
    // Account rows take their cell's fixed height; other rows take the base height or, when the
    // base gives none, the table's row height.
    if (indexPath.section == kAccountsSection)
        return BKAccountManagementCell::rowHeight();
    return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath)
        .value_or(tableView.rowHeight());
}

std::optional<double>
BKInitialSettingsAccountListViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                                              int section) {
    // The card section gets a fixed gap of 20; an empty header text gets the form's standard
    // header height, and only a captioned header is sized by the base.
    if (section == kCardLinkSection)
        return kCardLinkHeaderHeight;
    const std::string text = sectionHeaderText(section);
    return text.empty() ? kBKFormSectionHeaderHeight
                        : BKFormTableViewController::tableViewHeightForHeaderInSection(tableView, section);
}

std::shared_ptr<platform::View>
BKInitialSettingsAccountListViewController::tableViewViewForHeaderInSection(platform::TableView&,
                                                                            int section) {
    const std::string text = sectionHeaderText(section);
    // There is no view for an empty text; otherwise the header is as wide as the screen's view.
    return text.empty() ? nullptr : BKFormSectionHeaderView(view()->bounds().width(), text);
}

std::string BKInitialSettingsAccountListViewController::sectionHeaderText(int section) const {
    // The captions depend on whether any account is listed: with none, the accounts header carries
    // the no-account note and the form asks to register an account instead of another one.
    const bool hasAccounts = !allAccounts_.empty();
    if (section == kAccountsSection)
        return BKLocalizedString(
            hasAccounts ? std::string_view("APPLICTION_UI_PREVIOUS_ACC_LIST")
                        : BKNoStoredAccountKey("APPLICTION_UI_YOU_DONT_HAVE_ANY_REGISTERED_ACCOUNT"));
    if (section == kFormSection)
        return BKLocalizedString(hasAccounts ? "APPLICTION_UI_DO_YOU_WANT_REGISTER_ANOTHER_ACCOUNT"
                                             : "APPLICTION_UI_DO_YOU_WANT_REGISTER_ACCOUNT");
    return {};
}

void BKInitialSettingsAccountListViewController::tableViewDidSelectRowAtIndexPath(
    platform::TableView&, platform::IndexPath indexPath) {
    // Only row 0 of the card section reacts to a tap.
    if (indexPath.section != kCardLinkSection || indexPath.row != 0)
        return;
    auto storyboard = BKStoryboardOf(*this);
    // A missing storyboard or an unknown identifier ends the tap without any effect.
    if (!storyboard)
        return;
    auto cardScreen =
        storyboard->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController");
    if (!cardScreen)
        return;
    // The typed account number goes along whether or not it passed the checks; in the first run the
    // card screen offers its own way back.
    if (auto card = std::dynamic_pointer_cast<BKCardPasswordScreen>(cardScreen)) {
        // The raw field text is passed, not the digits that btnSend_tap reads from it.
        card->setAccNo(accountNumber());
        card->setInitialSettings(true);
    }
    // The card screen is shown modally inside its own navigation controller.
    presentViewController(platform::NavigationController::initWithRootViewController(cardScreen), true);
}
