/*
 * Runs the four-section settings list. The table callbacks build each row from the static row
 * tables below and read the current settings from BKUtility's shared instance every time a cell is
 * drawn. Selecting a row either pushes another screen through pushScreen and push, or shows a
 * confirmation whose tag later routes the OK answer in alertViewClickedButtonAtIndex to the reset
 * or to emptying the inbox. Both deletions use the managed object context that viewDidLoad sets,
 * so they report failure if it is missing. The transfer-limits callbacks push the limits table, or
 * pop one screen and show the reply text.
 */
#include "settings_info/BKSettingViewController.h"

#include "banking/BKPasscodeChangeScreen.h"
#include "banking/BKSavedEntriesScreen.h"
#include "banking/BKTransferLimitsScreen.h"
#include "core/BKFirstRunSettings.h"
#include "core/BKLocalization.h"
#include "core/BKStoreChange.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/media/Image.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertView.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "settings_info/BKSettingRowCells.h"
#include "settings_info/BKThemeCell.h"
#include "ui/BKAccountListScreen.h"
#include "ui/BKChangeLanguageViewController.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKMobilePageScreen.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// A row of the list with an icon and a caption.
struct IconRow {
    // A key passed to BKLocalizedString, not the text shown.
    std::string_view labelKey;
    // An image name for platform::Image::named; an empty one leaves the row's icon view without an
    // image.
    std::string_view icon;
};

// Indexed by GeneralRow, so the order here must match kSilentRow to kAccountManagementRow, because
// both the caption and the selection go by row number.
constexpr std::array<IconRow, 5> kGeneralRows = {{
    {"APPLICATION_UI_SILENT", "silent.png"},
    {"APPLICATION_UI_CHANGELANGUAGE", "language.png"},
    {"APPLICATION_UI_DEFAULTSETTING", "defaultsetting.png"},
    {"APPLICATION_UI_DELETEMESSAGEINBOX", "deletemessage.png"},
    {"MESSAGECOMMAND_LIST_TITLE", "accountlistSmallIcon.png"},
}};

// Indexed by SecurityRow in the same way. The erase row reuses the inbox row's image, and the
// deactivate row reuses the passcode image.
constexpr std::array<IconRow, 4> kSecurityRows = {{
    {"APPLICATION_UI_CHANGEPASSCODE", "passcode.png"},
    {"BKDeleteAutoCompletesViewController_Title", "deleteaccount.png"},
    {"BKEraseAllServerDataViewController_Title", "deletemessage.png"},
    {"BKDeactiveFinancialServicesViewController_Title", "passcode.png"},
}};

// The theme section's one row says what it opens; its section's caption names the settings it holds.
// Its icon is two colour samples.
constexpr IconRow kThemeRow = {"APPLICATION_UI_CHANGETHEME_ROW", ""};
// The theme row's samples: the left one's image and the right one's.
constexpr std::string_view kThemeLeftSample = "red.jpg";
constexpr std::string_view kThemeRightSample = "green.jpg";

// Storyboard identifiers that are pushed as they stand, with no set-up of the created screen.
constexpr std::string_view kEraseServerDataIdentifier = "eraseAllServerDataViewController";
constexpr std::string_view kDeactivateServicesIdentifier = "deactiveFinancialServicesViewController";

// The left and right margin of the header and footer captions. For example, a list 320 wide gets a
// caption at x 10 that is 300 wide.
constexpr double kCaptionInset = 10;
constexpr double kFooterLabelHeight = 50;

// Maps a position to its row's caption key and icon. It returns null for the number section, for a
// negative row or for a row past its table, and callers then show an empty caption and no icon.
// For example, section 3 row 2 gives the erase row, and section 2 row 1 gives null.
const IconRow* iconRowAt(platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0)
        return nullptr;
    if (indexPath.section == BKSettingViewController::kGeneralSection && row < kGeneralRows.size())
        return &kGeneralRows[row];
    if (indexPath.section == BKSettingViewController::kSecuritySection && row < kSecurityRows.size())
        return &kSecurityRows[row];
    if (indexPath.section == BKSettingViewController::kThemeSection && row == 0)
        return &kThemeRow;
    return nullptr;
}

// The caption above and below the sections, in her text colour and the language's font and alignment.
std::shared_ptr<platform::Label> makeCaption(platform::Rect frame, std::string_view key) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setText(BKLocalizedString(key));
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(BKLanguageFont());
    label->setTextAlignment(BKLanguageTextAlignment());
    return label;
}

} // namespace

// Gives the screen as a shared pointer of its own type, for the switch's weak capture and the
// alert delegate. Like any shared_from_this call, it needs the screen to be owned by a shared_ptr
// already.
std::shared_ptr<BKSettingViewController> BKSettingViewController::self() {
    return std::static_pointer_cast<BKSettingViewController>(shared_from_this());
}

// --- Life cycle ------------------------------------------------------------------------------------

void BKSettingViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    // The context set here is the one deleteEveryRow uses later; without it, both deletions take
    // the failure path.
    setManagedObjectContext(BKUtility::sharedUtility().managedObjectContext());
    // Registers the reuse identifiers that tableViewCellForRowAtIndexPath dequeues, passing the
    // common row height of 44.
    BKRegisterSettingRowCells(*tableView(), kRowHeight);
}

void BKSettingViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    setTitle(BKLocalizedString("SETTING_TITLE"));
    tableView()->reloadData();
}

void BKSettingViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Table -----------------------------------------------------------------------------------------

int BKSettingViewController::numberOfSectionsInTableView(platform::TableView&) {
    // Fixed at four, matching the Section values 0 to 3.
    return 4;
}

// The number and theme sections have one row each, and the other two take their table's size. An
// entry added to kGeneralRows or kSecurityRows therefore adds a row here, but it also needs a
// matching enum value to be selectable.
int BKSettingViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    switch (section) {
    case kNumberSection:
    case kThemeSection:
        return 1;
    case kGeneralSection:
        return static_cast<int>(kGeneralRows.size());
    case kSecuritySection:
        return static_cast<int>(kSecurityRows.size());
    default:
        return 0;
    }
}

std::shared_ptr<platform::TableViewCell>
BKSettingViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) {
    // Picks the reuse identifier: section 1 row 0 gets the switch cell, any row of section 2 gets
    // the theme cell, and every other row gets the default cell.
    const bool switchRow = indexPath.section == kGeneralSection && indexPath.row == kSilentRow;
    const bool themeRow = indexPath.section == kThemeSection;
    auto reused = tableView.dequeueReusableCellWithIdentifier(switchRow  ? kBKSettingSwitchCell
                                                              : themeRow ? kBKSettingThemeCell
                                                                         : kBKSettingDefaultCell);
    // A cell that is not a BKSettingCell skips all the set-up below: a dequeued one is returned as
    // it is, and otherwise a plain default-style cell is made.
    auto cell = std::dynamic_pointer_cast<BKSettingCell>(reused);
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, kBKSettingDefaultCell);
    BKLayOutSettingRowCell(*cell);
    const IconRow* row = iconRowAt(indexPath);
    // Every field is written on every pass, even to empty or null, because a reused cell would
    // otherwise keep another row's caption or icon.
    if (auto caption = cell->customLabel())
        caption->setText(row ? BKLocalizedString(row->labelKey) : std::string());
    if (auto icon = cell->iconImageView())
        icon->setImage(row && !row->icon.empty() ? platform::Image::named(row->icon) : nullptr);
    if (auto theme = std::dynamic_pointer_cast<BKThemeCell>(cell)) {
        if (auto left = theme->leftImageView())
            left->setImage(platform::Image::named(kThemeLeftSample));
        if (auto right = theme->rightImageView())
            right->setImage(platform::Image::named(kThemeRightSample));
    }
    // The mobile number stands in the cell's own label, exactly as stored.
    auto& plain = *cell->textLabel();
    // Other sections get an empty string, so a reused number cell does not carry the number into
    // them.
    plain.setText(indexPath.section == kNumberSection ? BKUtility::sharedUtility().MobileNumber()
                                                      : std::string());
    plain.setFont(BKLanguageFont());
    plain.setTextAlignment(BKLanguageTextAlignment());
    plain.setTextColor(BKThemeTextColor());
    // Any cell with a switch shows the silent setting read afresh on each draw, so the switch
    // follows a reset made while the list was visible.
    if (auto onOff = cell->switchOnOff()) {
        // On while the tap sound plays.
        onOff->setOn(!BKUtility::sharedUtility().silent());
        // Captured weakly so that the switch's handler does not keep the screen alive through the
        // table that holds the cell.
        const std::weak_ptr<BKSettingViewController> weakSelf = self();
        // Clearing first keeps a reused switch at one handler. Without it, each reuse would add
        // another handler and one toggle would call changeSwitch several times.
        onOff->removeAllTargets();
        onOff->addTarget(
            [weakSelf](platform::Control& sender) {
                if (auto screen = weakSelf.lock())
                    screen->changeSwitch(sender);
            },
            platform::ControlEventValueChanged);
    }
    return cell;
}

std::optional<double> BKSettingViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                                platform::IndexPath) {
    // Every row, the switch and theme rows included, has the same height.
    return kRowHeight;
}

std::optional<double> BKSettingViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                 int section) {
    // Only the number and theme sections get a header height of 30; the others return std::nullopt
    // and give no height of their own.
    if (section == kNumberSection || section == kThemeSection)
        return kHeaderHeight;
    return std::nullopt;
}

std::shared_ptr<platform::View> BKSettingViewController::tableViewViewForHeaderInSection(platform::TableView&,
                                                                                         int section) {
    // This must agree with tableViewHeightForHeaderInSection: the sections given a height there
    // are the only ones that get a view here.
    if (section != kNumberSection && section != kThemeSection)
        return nullptr;
    const double width = view()->bounds().width();
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kHeaderHeight));
    // The caption's width is the view's current width less both insets, read each time a header is
    // made.
    header->addSubview(makeCaption(platform::Rect(kCaptionInset, 0, width - 2 * kCaptionInset, kHeaderHeight),
                                   section == kNumberSection ? "APPLICATION_UI_CURRENTNUMBER"
                                                             : "APPLICATION_UI_CHANGETHEME"));
    return header;
}

std::optional<double> BKSettingViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                 int section) {
    if (section == kNumberSection)
        return kFooterHeight;
    return std::nullopt;
}

std::shared_ptr<platform::View> BKSettingViewController::tableViewViewForFooterInSection(platform::TableView&,
                                                                                         int section) {
    if (section != kNumberSection)
        return nullptr;
    const double width = view()->bounds().width();
    auto footer = platform::View::make<platform::View>(platform::Rect(0, 0, width, kFooterHeight));
    // The caption is 50 tall inside a footer 40 tall.
    auto caption =
        makeCaption(platform::Rect(kCaptionInset, 0, width - 2 * kCaptionInset, kFooterLabelHeight),
                    "APPLICATION_UI_CANCHANGECURRENTNUMBER");
    // Overrides the language alignment that makeCaption set, so this explanation is centred in
    // either language.
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setNumberOfLines(0);
    footer->addSubview(caption);
    return footer;
}

void BKSettingViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                               platform::IndexPath indexPath) {
    switch (indexPath.section) {
    case kNumberSection:
        // The mobile page comes from the language storyboard and is set to type 2 before it is
        // pushed. If the created screen is not a BKMobilePageScreen, nothing happens.
        pushScreen<BKMobilePageScreen>("mobileViewController",
                                       [](BKMobilePageScreen& screen) { screen.setMobileType(2); });
        return;
    case kThemeSection:
        // The theme and language screens are built directly as grouped tables rather than taken
        // from a storyboard.
        push(platform::ViewController::make<BKChangeThemeViewController>(platform::TableViewStyle::Grouped));
        return;
    case kGeneralSection:
        switch (indexPath.row) {
        case kLanguageRow:
            push(platform::ViewController::make<BKChangeLanguageViewController>(
                platform::TableViewStyle::Grouped));
            return;
        case kResetRow:
            // The reset and emptying the inbox only ask here. The work runs from
            // alertViewClickedButtonAtIndex, which tells them apart by these tags.
            confirm(kResetConfirmationTag, "APPLICATION_UI_IFDELETEDEFILTWARNING");
            return;
        case kEmptyInboxRow:
            confirm(kEmptyInboxConfirmationTag, "APPLICATION_UI_IFDELETEMESSAGEWARNING");
            return;
        case kAccountManagementRow:
            pushScreen<BKAccountListScreen>(
                "accountmanagementViewController", [](BKAccountListScreen& screen) {
                    screen.setAccountManagementType(BKAccountListScreen::kManagementType);
                });
            return;
        default: // the switch row acts through its switch
            return;
        }
    case kSecuritySection:
        switch (indexPath.row) {
        case kPasscodeRow:
            pushScreen<BKPasscodeChangeScreen>(
                "changePasscodeViewController", [](BKPasscodeChangeScreen& screen) {
                    screen.setPassCodeType(BKPasscodeChangeScreen::kTypeApplicationPasscode);
                });
            return;
        case kSavedEntriesRow:
            pushScreen<BKSavedEntriesScreen>(
                BKSavedEntriesScreen::kIdentifier,
                [](BKSavedEntriesScreen& screen) { screen.setUseForSavedBills(false); });
            return;
        case kEraseRow:
            // These two screens need no set-up, so the untyped overload pushes whatever the
            // storyboard returns.
            pushScreen(kEraseServerDataIdentifier);
            return;
        case kDeactivateRow:
            pushScreen(kDeactivateServicesIdentifier);
            return;
        default:
            return;
        }
    default:
        return;
    }
}

// --- Pushing ---------------------------------------------------------------------------------------

template <class Role, class Configure>
void BKSettingViewController::pushScreen(std::string_view identifier, Configure&& configure) {
    auto screen = BKInstantiateLanguageScreen(identifier);
    auto role = std::dynamic_pointer_cast<Role>(screen);
    // A null screen, or one of another type, is dropped without any message to the customer.
    if (!role)
        return;
    // The screen is configured before it is pushed, so it has its settings before it first
    // appears.
    std::forward<Configure>(configure)(*role);
    push(std::move(screen));
}

void BKSettingViewController::pushScreen(std::string_view identifier) {
    push(BKInstantiateLanguageScreen(identifier));
}

void BKSettingViewController::push(std::shared_ptr<platform::ViewController> screen) {
    auto navigation = navigationController();
    // Nothing is pushed when there is no screen or when the list is not inside a navigation
    // controller.
    if (screen && navigation)
        navigation->pushViewController(std::move(screen), true);
}

// --- Switch and confirmations ----------------------------------------------------------------------

void BKSettingViewController::changeSwitch(platform::Control& sender) {
    // Senders that are not a Switch are ignored.
    if (auto onOff = dynamic_cast<platform::Switch*>(&sender))
        BKUtility::sharedUtility().setSilent(!onOff->isOn());
}

void BKSettingViewController::confirm(std::int64_t tag, std::string_view messageKey) {
    // Cancel is the cancel button and OK is the only other button, which is why OK arrives as
    // index 1. The screen itself is the delegate.
    auto alert = platform::AlertView::create(
        BKLocalizedString("APPLICATION_UI_WARNING"), BKLocalizedString(messageKey),
        std::static_pointer_cast<platform::AlertViewDelegate>(self()),
        BKLocalizedString("APPLICATION_UI_CANCEL"), {BKLocalizedString("APPLICATION_UI_OK")});
    // The tag is the only thing alertViewClickedButtonAtIndex has to tell the two confirmations
    // apart.
    alert->setTag(tag);
    alert->show();
}

void BKSettingViewController::alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) {
    if (buttonIndex != 1)
        return;
    // An alert with any other tag is ignored, even when OK is pressed.
    if (alertView.tag() == kResetConfirmationTag)
        resetToDefaultSettings();
    else if (alertView.tag() == kEmptyInboxConfirmationTag)
        emptyInbox();
}

void BKSettingViewController::resetToDefaultSettings() {
    auto& utility = BKUtility::sharedUtility();
    const auto defaults = BKFirstRunSettings::make();
    // The look and language are written before the deletion and are not undone if it fails, so a
    // failed reset still leaves the first-run look.
    utility.setLanguage(defaults.language);
    utility.setBackgroundColor(defaults.backgroundcolor);
    utility.setFontSize(defaults.fontsize);
    utility.setFontColor(defaults.fontcolor);
    utility.setNavigationBarBarTintColor(defaults.navigationcolor);
    utility.setMenuColor(defaults.menucolor);
    utility.setNavigationBarTintColor(defaults.navigationfontcolor);
    // The language may have changed with the rest: the title follows it as the rows do.
    setTitle(BKLocalizedString("SETTING_TITLE"));
    tableView()->reloadData();
    applyChangedLook();
    // Success says nothing; the list shows the new look. The notes of orders she has still to hear of, or
    // that are still in flight, stay: an erase she asked for must not hide an order that may be booked.
    deleteEveryRow({Account::kEntityName, Message::kEntityName, NumberStorage::kEntityName},
                   [](platform::ManagedObjectContext& context) {
                       return BKOrderNotes::shared().deleteOldSeenNotes(context);
                   });
}

// On failure, deleteEveryRow has already reloaded the list and told the customer, so only success
// is announced here.
void BKSettingViewController::emptyInbox() {
    // An inbox that was empty already is emptied all the same.
    if (deleteEveryRow({Message::kEntityName}))
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_DELETESUCCESFULL"),
                       "APPLICATION_UI_OK");
}

// Returns true only when a context exists and BKDeleteEveryRowOnItsOwn reports success; a missing
// context takes the same reload-and-message path. For example, emptyInbox passes only the Message
// entity and no alsoDelete, so the extra step just answers true.
bool BKSettingViewController::deleteEveryRow(
    std::initializer_list<std::string_view> entities,
    const std::function<bool(platform::ManagedObjectContext&)>& alsoDelete) {
    const auto& context = managedObjectContext();
    if (context &&
        BKDeleteEveryRowOnItsOwn(*context, entities, [&] { return !alsoDelete || alsoDelete(*context); }))
        return true;
    // Nothing was deleted; the rows on screen are those of the store.
    tableView()->reloadData();
    showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_DELETENOTSAVED"),
                   "APPLICATION_UI_OK");
    return false;
}

// --- The transfer limits ---------------------------------------------------------------------------

void BKSettingViewController::getTransferLimitServiceSuccessInList(
    BKGetTransferLimitService&, const std::vector<std::vector<std::string>>& list) {
    // Both replies stop the activity indicator before anything is pushed or shown.
    stopActivityIndicator();
    // The lambda holds list by reference, which works because pushScreen calls it before
    // returning, while list is still in scope.
    pushScreen<BKTransferLimitsScreen>(
        BKTransferLimitsScreen::kIdentifier,
        [&list](BKTransferLimitsScreen& screen) { screen.setAccNoList(list); });
}

void BKSettingViewController::getTransferLimitServiceSuccessWithString(BKGetTransferLimitService&,
                                                                       const std::string& text) {
    stopActivityIndicator();
    // Pops whatever screen is on top without checking which one it is. With no navigation
    // controller, only the alert shows.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
