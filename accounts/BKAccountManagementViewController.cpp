/*
 * Lists the stored accounts in one table used in two ways. As a picker it hands the tapped account
 * to its delegate and pops. As a management list it has a toolbar for adding, deleting and
 * reloading, and a per-row sheet for setting the default, changing the password, setting a
 * password with a card and showing the IBAN. Rows are fetched from the store on each appearance,
 * filtered by AccountType's code letter. Every command answer ends in an alert and a fresh fetch.
 * A swiped account is held until its delete answer comes, and only then is its stored row removed.
 */
#include "accounts/BKAccountManagementViewController.h"

#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "accounts/BKAddAccountViewController.h"
#include "accounts/BKDeleteAccountService.h"
#include "accounts/BKSetDefaultAccountService.h"
#include "banking/BKPasscodeChangeScreen.h"
#include "core/BKAccountKindName.h"
#include "core/BKAccountNumber.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKReply.h"
#include "core/BKStoreChange.h"
#include "core/BKUtility.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKActionSheetLook.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"
#include "ui/BKTitledBarItem.h"

#include <string_view>

namespace {

// The code letter that an AccountType filter keeps, or nothing for "every account".
std::optional<std::string> accountCodeLetter(std::int32_t accountType) {
    // AccountType 1, 2 and 3 keep the codes starting "j", "k" and "p"; any other value, such as 0,
    // gives no filter, so every account is listed.
    switch (accountType) {
    case 1:
        return "j";
    case 2:
        return "k";
    case 3:
        return "p";
    default:
        return std::nullopt;
    }
}

// One centred, clear-backed line of the initial-settings header, in the theme's text colour and
// language font.
std::shared_ptr<platform::Label> headerLine(platform::Rect frame, std::string_view key, int lines) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setText(BKLocalizedString(key));
    label->setNumberOfLines(lines);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(BKLanguageFont());
    return label;
}

} // namespace

std::shared_ptr<BKAccountManagementViewController> BKAccountManagementViewController::self() {
    // The screen must already be owned by a shared_ptr; toolbar items and the action sheet hold it
    // through this pointer.
    return std::static_pointer_cast<BKAccountManagementViewController>(shared_from_this());
}

// --- Life cycle ------------------------------------------------------------------------------------

void BKAccountManagementViewController::viewDidLoad() {
    // Set before the base loads, so the base loads with the menu already hidden.
    if (initialSettings_)
        setIsHideMenu(true);
    BKTableViewController::viewDidLoad();
    // The context must be set before viewWillAppear calls loadAllData, which lists nothing without
    // one.
    setManagedObjectContext(BKUtility::sharedUtility().managedObjectContext());
    // The first run's list is the window's root, left by its toolbar.
    if (initialSettings_)
        navigationItem().setLeftItemsSupplementBackButton(false);

    auto table = tableView();
    const double width = table->bounds().width();
    // The cell factory captures the table's width at load, so every prototype cell has that width;
    // its trailing mark shows the default account.
    table->registerCellFactory(kAccountCellIdentifier, [width] {
        return BKAccountManagementCell::makePrototype(width, BKAccountManagementCell::Mark::Trailing);
    });
    // Only the management use gets a toolbar; the picker has none.
    if (accountManagementType_ == kManagementType)
        buildToolbar();
}

void BKAccountManagementViewController::buildToolbar() {
    using Screen = BKAccountManagementViewController;
    const auto screen = self();
    const auto space = [] {
        return platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace);
    };
    // The initial-settings toolbar (next step and resend) is shown at once. The management toolbar
    // (add, delete toggle and reload) is shown by viewWillAppear.
    if (initialSettings_) {
        setToolbarItems(
            {BKTitledBarItem(screen, "APPLICTION_UI_NEXT_STEP_BUTTON_TITLE", &Screen::btnContinue_tap),
             space(),
             BKTitledBarItem(screen, "APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE", &Screen::btnReload_tap)});
        setToolbarHidden(false);
        return;
    }
    setToolbarItems({BKTitledBarItem(screen, "APPLICATION_UI_ADDACCOUNT", &Screen::btnAdd_tap), space(),
                     BKTitledBarItem(screen, "APPLICATION_UI_DELETEACCOUNT", &Screen::btnEdit_tap), space(),
                     BKTitledBarItem(screen, "APPLICATION_UI_RELOADACCOUNT", &Screen::btnReload_tap)});
}

void BKAccountManagementViewController::setToolbarHidden(bool hidden) {
    // Does nothing when the screen is not inside a navigation controller.
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(hidden);
}

void BKAccountManagementViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    if (initialSettings_)
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
    if (accountManagementType_ == kManagementType)
        setToolbarHidden(false);
    // Fetching on every appearance makes changes from a pushed or presented screen show on return.
    loadAllData();
    // An empty picker warns right away; AccountType 1 uses its own message key.
    if (accountManagementType_ == kPickerType && allAccounts_.empty()) {
        const std::string_view message = BKNoStoredAccountKey(
            accountType_ == 1 ? "APPLICATION_UI_NOCURRENTACCOUNT" : "APPLICATION_UI_NOACCOUNT");
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString(message), "APPLICATION_UI_OK");
    }
    tableView()->reloadData();
}

void BKAccountManagementViewController::viewWillDisappear(bool animated) {
    BKTableViewController::viewWillDisappear(animated);
    // The toolbar belongs to the navigation controller, so it is hidden on leaving and the next
    // screen does not show this screen's buttons.
    setToolbarHidden(true);
}

void BKAccountManagementViewController::menuAnimated(bool opening) {
    // Closes the keyboard when the side menu opens.
    closeKeyboardWhenMenuOpens(opening);
}

std::string BKAccountManagementViewController::helpKey() const {
    // The first run has its own help key; otherwise the base's key is used.
    return initialSettings_ ? "BKInitialSettingsUpdateAccouent" : BKTableViewController::helpKey();
}

// --- Rows ------------------------------------------------------------------------------------------

void BKAccountManagementViewController::loadAllData() {
    // Cleared first, so a missing context leaves an empty list rather than stale rows.
    allAccounts_.clear();
    const auto& context = managedObjectContext();
    if (!context)
        return;
    std::optional<platform::Predicate> filter;
    if (const auto letter = accountCodeLetter(accountType_))
        filter = platform::Predicate::beginsWith("accountcode", *letter,
                                                 platform::StringCompareOptions::CaseInsensitive);
    platform::Error error;
    const auto rows = context->executeFetchRequest(
        platform::FetchRequest{Account::kEntityName, filter, {{"defaultaccount", false}}, 0}, &error);
    for (const auto& row : rows) {
        // Fetched rows that are not Account objects are left out.
        if (auto account = std::dynamic_pointer_cast<::Account>(row))
            allAccounts_.push_back(std::move(account));
    }
}

std::shared_ptr<::Account> BKAccountManagementViewController::accountAt(platform::IndexPath indexPath) const {
    // Returns null outside section 0 or past the end: with three accounts, row 3 gives null, and
    // every caller takes null as nothing to do.
    if (indexPath.section != 0 || indexPath.row < 0 ||
        static_cast<std::size_t>(indexPath.row) >= allAccounts_.size())
        return nullptr;
    return allAccounts_[static_cast<std::size_t>(indexPath.row)];
}

bool BKAccountManagementViewController::deleteAccount() {
    // Starts as true: no context, no pending account, or an account no longer stored all count as
    // removed.
    bool removed = true;
    if (const auto& context = managedObjectContext(); context && accountToDelete_) {
        platform::Error error;
        const auto stored = context->executeFetchRequest(
            platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0}, &error);
        // Within one context a stored row is always the same object, so identity says whether the
        // swiped account is still stored or a rebuild has replaced it.
        for (const auto& row : stored) {
            if (row != accountToDelete_)
                continue;
            // The result of removing that one row becomes the return value.
            removed = BKDeleteRowOnItsOwn(*context, row);
            break;
        }
    }
    // The pending account is dropped whatever the outcome, and the selection is cleared because
    // the reloaded rows may have shifted.
    accountToDelete_.reset();
    loadAllData();
    tableView()->reloadData();
    selectedIndexPath_.reset();
    return removed;
}

// --- Toolbar ---------------------------------------------------------------------------------------

std::shared_ptr<platform::Storyboard> BKAccountManagementViewController::screensStoryboard() const {
    return BKStoryboardOf(*this);
}

void BKAccountManagementViewController::btnAdd_tap() {
    const auto storyboard = screensStoryboard();
    auto addScreen = storyboard
                         ? storyboard->instantiateViewControllerWithIdentifier("addaccountViewController")
                         : nullptr;
    const auto navigation = navigationController();
    // Without a storyboard or a navigation controller the tap does nothing.
    if (!addScreen || !navigation)
        return;
    // The context is handed on only when the screen is the add-account class.
    if (auto add = std::dynamic_pointer_cast<BKAddAccountViewController>(addScreen))
        add->setManagedObjectContext(managedObjectContext());
    // The add screen is shown modally in its own navigation controller.
    navigation->presentViewController(platform::NavigationController::initWithRootViewController(addScreen),
                                      true);
}

void BKAccountManagementViewController::btnEdit_tap() {
    auto table = tableView();
    // Toggles editing mode; a confirmed delete arrives through
    // tableViewCommitEditingStyleForRowAtIndexPath.
    table->setEditing(!table->isEditing(), true);
}

void BKAccountManagementViewController::btnReload_tap() {
    // Each tap replaces the held command; its answer comes back in
    // updateAccountInfoServiceSeccessWithString.
    updateAccountInfoService_ = BKUpdateAccountInfoService::create();
    sendCommand(*updateAccountInfoService_);
}

void BKAccountManagementViewController::btnContinue_tap() {
    const auto storyboard = screensStoryboard();
    auto addScreen = storyboard
                         ? storyboard->instantiateViewControllerWithIdentifier("addaccountViewController")
                         : nullptr;
    // Unlike add, this path needs no navigation controller, because the add screen replaces the
    // window's root.
    if (!addScreen)
        return;
    if (auto add = std::dynamic_pointer_cast<BKAddAccountViewController>(addScreen)) {
        add->setManagedObjectContext(managedObjectContext());
        // Marks the add screen as part of the first run so it carries the run on.
        add->setInitialSettings(true);
    }
    BKSetWindowRootTo(std::move(addScreen));
}

// --- Command outcomes ------------------------------------------------------------------------------

void BKAccountManagementViewController::showTextAndReload(const std::string& text) {
    // Every command answer shows its text and then fetches again, because the command may have
    // changed the stored accounts.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    loadAllData();
    tableView()->reloadData();
}

void BKAccountManagementViewController::deleteAccountServiceSeccessWithString(BKDeleteAccountService& service,
                                                                              const std::string& text) {
    // Only the answer to the last removal sent knows its row; an earlier one removes nothing here.
    // An account that stays because its removal could not be saved is not reported as removed.
    if (&service == deleteAccountService_.get() && !deleteAccount()) {
        // The server's text gives way to the not-saved text when the pending account could not be
        // removed.
        showTextAndReload(BKReplyError::notSaved().text);
        return;
    }
    showTextAndReload(text);
}

void BKAccountManagementViewController::setDefaultAccountServiceSeccessWithString(BKSetDefaultAccountService&,
                                                                                  const std::string& text) {
    showTextAndReload(text);
}

void BKAccountManagementViewController::updateAccountInfoServiceSeccessWithString(BKUpdateAccountInfoService&,
                                                                                  const std::string& text) {
    showTextAndReload(text);
}

// --- Table -----------------------------------------------------------------------------------------

int BKAccountManagementViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    // There is one section; any other section has no rows.
    return section == 0 ? static_cast<int>(allAccounts_.size()) : 0;
}

std::shared_ptr<platform::TableViewCell>
BKAccountManagementViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                  platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<BKAccountManagementCell>(
        tableView.dequeueReusableCellWithIdentifier(kAccountCellIdentifier));
    const auto account = accountAt(indexPath);
    // A missing cell or row returns the cell as it is, which may be null.
    if (!cell || !account)
        return cell;
    const auto name = cell->accountNameLable();
    const auto number = cell->accountNumberLable();
    if (name)
        name->setText(BKAccountKindName(account->name()));
    if (number)
        number->setText(account->accountnumber());
    // Only the default account is marked.
    cell->setMarked(account->defaultaccount());
    return cell;
}

std::optional<double>
BKAccountManagementViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                    platform::IndexPath) {
    return BKAccountManagementCell::rowHeight();
}

std::optional<double>
BKAccountManagementViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // A header is shown only on the first run, above section 0.
    return initialSettings_ && section == 0 ? kInitialSettingsHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKAccountManagementViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (!initialSettings_ || section != 0)
        return nullptr;
    const double width = view()->bounds().width();
    auto header =
        platform::View::make<platform::View>(platform::Rect(0, 0, width, kInitialSettingsHeaderHeight));
    // Two lines: the title at y 10 with one line, then the explanation at y 40 with up to two
    // lines.
    header->addSubview(headerLine(platform::Rect(0, 10, width, 20), "APPLICATION_UI_RELOADACCOUNT", 1));
    header->addSubview(
        headerLine(platform::Rect(0, 40, width, 40), "APPLICTION_UI_INITIAL_SETTINGS_UPDATE_ACC_LIST", 2));
    return header;
}

void BKAccountManagementViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                         platform::IndexPath indexPath) {
    const auto account = accountAt(indexPath);
    if (!account)
        return;
    if (accountManagementType_ == kPickerType) {
        const auto receiver = delegate();
        // With no delegate a picker tap does nothing and the screen stays.
        if (!receiver)
            return;
        receiver->accountManagementViewControllerDidSelectedAccount(*this, account);
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (accountManagementType_ != kManagementType)
        return;
    // The index, not the account, is kept; the sheet's answer looks the row up again when a button
    // is tapped.
    selectedIndexPath_ = indexPath;
    // actionSheetClickedButtonAtIndex matches button indexes against the kSheet constants, so the
    // order of these four titles must match them.
    auto sheet = platform::ActionSheet::create(
        "", std::static_pointer_cast<platform::ActionSheetDelegate>(self()),
        BKLocalizedString("APPLICATION_UI_CANCEL"), "",
        {BKLocalizedString("MESSAGECOMMAND_DEF_TITLE"), BKLocalizedString("MESSAGECOMMAND_PIN_TITLE"),
         BKLocalizedString("MESSAGECOMMAND_GAP_TITLE"), BKLocalizedString("APPLICATION_UI_SHEBA")});
    sheet->showInView(view());
}

std::optional<std::string>
BKAccountManagementViewController::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    platform::TableView&, platform::IndexPath) {
    // Every row uses the same localised delete title.
    return BKLocalizedString("APPLICATION_UI_DELETE");
}

void BKAccountManagementViewController::tableViewCommitEditingStyleForRowAtIndexPath(
    platform::TableView&, platform::TableViewCellEditingStyle style, platform::IndexPath indexPath) {
    const auto account = accountAt(indexPath);
    // Only a delete of a listed row goes on.
    if (style != platform::TableViewCellEditingStyle::Delete || !account)
        return;
    selectedIndexPath_ = indexPath;
    const std::string number = account->accountnumber();
    // Screened before the command is made, so a refused number leaves the command in flight as it is.
    if (!passesScreening({number}))
        return;
    deleteAccountService_ = BKDeleteAccountService::create();
    deleteAccountService_->setAccountNumber(number);
    // The row is taken now: the answer removes this account, whatever row the list shows by then.
    accountToDelete_ = sendCommand(*deleteAccountService_) == BKSendResult::Sent ? account : nullptr;
}

// --- Row sheet -------------------------------------------------------------------------------------

void BKAccountManagementViewController::willPresentActionSheet(platform::ActionSheet& actionSheet) {
    // Gives the sheet the app's look before it shows.
    BKRestyleActionSheet(actionSheet, 0);
}

void BKAccountManagementViewController::actionSheetClickedButtonAtIndex(platform::ActionSheet&,
                                                                        int buttonIndex) {
    // The row is read at tap time; if the list changed meanwhile, this is the account now at that
    // index, and an index past the end does nothing.
    const auto account = selectedIndexPath_ ? accountAt(*selectedIndexPath_) : nullptr;
    if (!account)
        return;
    switch (buttonIndex) {
    case kSheetSetDefault:
        sendSetDefault(*account);
        break;
    case kSheetChangePassword:
        pushChangePassword(account);
        break;
    case kSheetPasswordWithCard:
        pushPasswordWithCard(account);
        break;
    case kSheetIBAN:
        // The IBAN is derived from the stored account number and shown grouped, with its country
        // code.
        showPlainAlert(
            "APPLICATION_UI_ATTENTION1",
            BKIBAN::ofAccount(BKAccountNumber::fromText(account->accountnumber())).groupedWithCountryCode(),
            "APPLICATION_UI_OK");
        break;
    // Cancel and any other index do nothing.
    default:
        break;
    }
}

void BKAccountManagementViewController::sendSetDefault(const ::Account& account) {
    const std::string number = account.accountnumber();
    // Screened before the command is made, as for a delete, so a refused number leaves the held
    // command as it is.
    if (!passesScreening({number}))
        return;
    setDefaultAccountService_ = BKSetDefaultAccountService::create();
    setDefaultAccountService_->setAccountNumber(number);
    // The send result is not kept; the answer comes back in
    // setDefaultAccountServiceSeccessWithString.
    sendCommand(*setDefaultAccountService_);
}

void BKAccountManagementViewController::pushChangePassword(const std::shared_ptr<::Account>& account) {
    const auto storyboard = screensStoryboard();
    auto screen = storyboard
                      ? storyboard->instantiateViewControllerWithIdentifier("changePasscodeViewController")
                      : nullptr;
    const auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The account and passcode type are set only when the screen is the passcode class; the screen
    // is pushed either way.
    if (auto change = std::dynamic_pointer_cast<BKPasscodeChangeScreen>(screen)) {
        change->setAccount(account);
        change->setPassCodeType(BKPasscodeChangeScreen::kTypeAccountPasswordOfGivenAccount);
    }
    navigation->pushViewController(screen, true);
}

void BKAccountManagementViewController::pushPasswordWithCard(const std::shared_ptr<::Account>& account) {
    const auto storyboard = screensStoryboard();
    auto screen =
        storyboard
            ? storyboard->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController")
            : nullptr;
    const auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The account is handed on only when the screen is the card-password class; the screen is
    // pushed either way.
    if (auto card = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(screen))
        card->setAccount(account);
    navigation->pushViewController(screen, true);
}
