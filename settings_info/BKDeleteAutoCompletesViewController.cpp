/*
 * Lists the saved entries of one mode, the bills or every other kind, and lets the customer add,
 * edit and delete them. viewDidLoad sets the store context and the cell factory. Each
 * viewWillAppear rebuilds the bars and toolbar and rereads allNumbers_ through loadData, which the
 * table methods then read row by row. A deletion changes allNumbers_ only after the store has
 * saved it, and a failed delete-all rereads the store. The alerts have this screen as delegate,
 * are told apart by tag, and act only on their OK button, index 1.
 */
#include "settings_info/BKDeleteAutoCompletesViewController.h"

#include "core/BKLocalization.h"
#include "core/BKSavedEntries.h"
#include "core/BKStoreChange.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/media/Image.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertView.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "settings_info/BKAddAutoCompleteViewController.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "settings_info/BKMessageCell.h"
#include "settings_info/BKSavedEntryTexts.h"
#include "ui/BKTheme.h"

namespace {

// One frame, 26 by 40 points, for both the help and the add buttons.
const platform::Rect kBarButtonFrame(0, 0, 26, 40);
constexpr int kSavedEntryLines = 2;

// Runs `action` on the screen while it is alive: the bars' actions never keep it.
template <class Action>
auto whileAlive(const std::weak_ptr<BKDeleteAutoCompletesViewController>& weakSelf, Action action) {
    // Accepts and ignores whatever arguments the control passes, so the same wrapper fits buttons
    // and bar items alike. Once the screen is gone, a tap does nothing.
    return [weakSelf, action](auto&&...) {
        if (auto screen = weakSelf.lock())
            action(*screen);
    };
}

} // namespace

std::shared_ptr<BKDeleteAutoCompletesViewController> BKDeleteAutoCompletesViewController::self() {
    // Casts the pointer handed out by shared_from_this down to this screen, so the bars can keep
    // it weakly. The screen must already be owned by a shared_ptr.
    return std::dynamic_pointer_cast<BKDeleteAutoCompletesViewController>(shared_from_this());
}

// --- Life cycle ------------------------------------------------------------------------------------

void BKDeleteAutoCompletesViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    // Without a context, loadData lists nothing.
    setManagedObjectContext(BKUtility::sharedUtility().managedObjectContext());
    auto table = tableView();
    const double width = table->bounds().width();
    // The prototype cell is sized once, to the table width at load and the fixed row height.
    table->registerCellFactory(BKMessageCell::kIdentifier,
                               [width] { return BKMessageCell::makePrototype(width, kRowHeight); });
    // The list itself is read as the screen is about to be shown, which follows at once: reading it
    // twice would take the purged entries away before they were ever shown.
    buildBarItems();
    buildToolbar();
}

void BKDeleteAutoCompletesViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    setUpScreen();
    // The toolbar shows while this screen is up and is hidden again in viewWillDisappear, so the
    // screens pushed over it do not carry it.
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(false);
}

void BKDeleteAutoCompletesViewController::viewWillDisappear(bool animated) {
    BKTableViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(true);
}

void BKDeleteAutoCompletesViewController::setUpScreen() {
    // The bars and toolbar are built again on every appearance, replacing the items made in
    // viewDidLoad.
    buildBarItems();
    setTitle(localizedScreenTitle());
    if (useForSavedBills_)
        navigationItem().setTitle(BKLocalizedString("SAVED_BILLS_TITLE"));
    buildToolbar();
    // The list is read before the reload, since the table counts and fills its rows from
    // allNumbers_.
    loadData();
    tableView()->reloadData();
}

void BKDeleteAutoCompletesViewController::buildBarItems() {
    const std::weak_ptr<BKDeleteAutoCompletesViewController> weakSelf = self();
    auto help = platform::Button::buttonWithType(platform::ButtonType::Custom);
    help->setFrame(kBarButtonFrame);
    help->setImageForState(platform::Image::named("help.png"), platform::ControlStateNormal);
    help->addTarget(whileAlive(weakSelf, [](BKDeleteAutoCompletesViewController& s) { s.btnHelp_tap(); }),
                    platform::ControlEventTouchUpInside);
    auto add = platform::Button::buttonWithType(platform::ButtonType::ContactAdd);
    add->setFrame(kBarButtonFrame);
    add->addTarget(whileAlive(weakSelf, [](BKDeleteAutoCompletesViewController& s) { s.btnADD_tap(); }),
                   platform::ControlEventTouchUpInside);
    // The first right item stands outermost.
    navigationItem().setRightBarButtonItems(
        {platform::BarButtonItem::withCustomView(help), platform::BarButtonItem::withCustomView(add)});
    // The back item calls btnBack_tap only while the screen is alive.
    navigationItem().setBackBarButtonItem(platform::BarButtonItem::withImage(
        platform::Image::named("back.png"), platform::BarButtonItemStyle::Plain,
        whileAlive(weakSelf, [](BKDeleteAutoCompletesViewController& s) { s.btnBack_tap(); })));
}

void BKDeleteAutoCompletesViewController::buildToolbar() {
    const std::weak_ptr<BKDeleteAutoCompletesViewController> weakSelf = self();
    // weakSelf is captured by reference only while the items are built, and each action copies it
    // through whileAlive.
    const auto item = [&weakSelf](std::string_view key,
                                  void (BKDeleteAutoCompletesViewController::*action)()) {
        return platform::BarButtonItem::withTitle(
            BKLocalizedString(key), platform::BarButtonItemStyle::Plain,
            whileAlive(weakSelf, [action](BKDeleteAutoCompletesViewController& s) { (s.*action)(); }));
    };
    // Delete switches the edit mode, and Delete all asks before deleting every entry of the mode.
    // The flexible space pushes the two buttons to opposite ends.
    setToolbarItems({item("APPLICATION_UI_DELETE", &BKDeleteAutoCompletesViewController::btnEdit_tap),
                     platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace),
                     item("APPLICATION_UI_DELETEALL", &BKDeleteAutoCompletesViewController::btnSearch_tap)});
}

void BKDeleteAutoCompletesViewController::loadData() {
    // Cleared first, so a missing context leaves an empty list rather than the previous one.
    allNumbers_.clear();
    const auto& context = managedObjectContext();
    if (!context)
        return;
    // The bills mode fetches only type Bill, and the general mode every other type.
    const auto bills = platform::Predicate::equals("type", std::int64_t{NumberStorage::Bill});
    const auto others = platform::Predicate::notEquals("type", std::int64_t{NumberStorage::Bill});
    platform::Error error;
    auto rows = context->executeFetchRequest(
        platform::FetchRequest{NumberStorage::kEntityName, useForSavedBills_ ? bills : others, {}, 0},
        &error);
    // An IBAN an earlier version wrote in another form is hers all the same: it takes today's form
    // before the length rule below could take it for invalid data.
    BKSavedEntries(context).settleSavedIBANs(rows);
    std::vector<std::shared_ptr<NumberStorage>> invalid;
    for (const auto& row : rows) {
        // Rows that are not NumberStorage objects are skipped.
        auto entry = std::dynamic_pointer_cast<NumberStorage>(row);
        if (!entry)
            continue;
        // An invalid entry is listed all the same, so it shows once while it is purged from the
        // store.
        if (BKIsInvalidIBANEntry(entry->type(), entry->number()))
            invalid.push_back(entry);
        allNumbers_.push_back(std::move(entry));
    }
    if (invalid.empty())
        return;
    // Gone from the store at once, shown this time only. Should the purge not save, it is undone alone
    // and the next reading tries again.
    BKSaveChangeOnItsOwn(*context, [&context, &invalid] {
        for (const auto& entry : invalid)
            context->deleteObject(entry);
        return true;
    });
}

// --- Actions ---------------------------------------------------------------------------------------

void BKDeleteAutoCompletesViewController::btnADD_tap() {
    // Nothing happens when the add screen cannot be made or this screen has no navigation
    // controller.
    auto screen = std::dynamic_pointer_cast<BKAddAutoCompleteViewController>(
        BKInstantiateLanguageScreen(BKAddAutoCompleteViewController::kIdentifier));
    auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The add screen works in this screen's mode, bills or the rest.
    screen->setUseForSavedBills(useForSavedBills_);
    navigation->pushViewController(screen, true);
}

void BKDeleteAutoCompletesViewController::btnEdit_tap() {
    auto table = tableView();
    // Each tap flips the table's edit mode, with animation.
    table->setEditing(!table->isEditing(), true);
}

void BKDeleteAutoCompletesViewController::btnSearch_tap() {
    // Cancel is button 0 and OK button 1, which is the only one alertViewClickedButtonAtIndex acts
    // on.
    auto alert = platform::AlertView::create(
        BKLocalizedString("APPLICATION_UI_WARNING"), BKLocalizedString("APPLICATION_UI_DELETENUMBERSWARNING"),
        self(), BKLocalizedString("APPLICATION_UI_CANCEL"), {BKLocalizedString("APPLICATION_UI_OK")});
    alert->setTag(kDeleteAllAlertTag);
    alert->show();
}

void BKDeleteAutoCompletesViewController::deleteAllEntries() {
    std::optional<std::int16_t> onlyType;
    // The bills mode deletes only bills. The general mode passes no type and so deletes every
    // kind, bills included.
    if (useForSavedBills_)
        onlyType = NumberStorage::Bill;
    const bool deleted = BKSavedEntries(managedObjectContext()).deleteSavedEntries(onlyType);
    // After a successful save the list is simply emptied. After a failed one the store is read
    // again, so the rows match what it still holds.
    if (deleted)
        allNumbers_.clear();
    else
        loadData(); // the store as it still is
    tableView()->reloadData();
    // The result alert has no delegate, so its kEditAlertTag never reaches
    // alertViewClickedButtonAtIndex.
    auto alert = platform::AlertView::create(
        BKLocalizedString("APPLICATION_UI_ATTENTION1"),
        BKLocalizedString(deleted ? "APPLICATION_UI_DELETESUCCESFULL" : "APPLICATION_UI_DELETENOTSAVED"),
        nullptr, BKLocalizedString("APPLICATION_UI_OK"));
    alert->setTag(kEditAlertTag);
    alert->show();
}

void BKDeleteAutoCompletesViewController::alertViewClickedButtonAtIndex(platform::AlertView& alertView,
                                                                        int buttonIndex) {
    // Cancel, index 0, leaves everything as it is.
    if (buttonIndex != 1)
        return;
    if (alertView.tag() == kDeleteAllAlertTag)
        deleteAllEntries();
    else if (alertView.tag() == kEditAlertTag)
        pushEditScreen();
}

void BKDeleteAutoCompletesViewController::pushEditScreen() {
    auto screen = std::dynamic_pointer_cast<BKEditAutoCompleteViewController>(
        BKInstantiateLanguageScreen(BKEditAutoCompleteViewController::kIdentifier));
    auto navigation = navigationController();
    // selectedNumberStored_ is set by a row tap. Without one there is nothing to edit.
    if (!screen || !navigation || !selectedNumberStored_)
        return;
    const auto& entry = *selectedNumberStored_;
    // The name is passed only when the entry has one, otherwise as nullopt.
    screen->setNumberStoredName(entry.hasName() ? std::optional<std::string>(entry.name()) : std::nullopt);
    screen->setNumberStoredNumber(entry.number());
    screen->setNumberStoredType(static_cast<std::int32_t>(entry.type()));
    navigation->pushViewController(screen, true);
}

std::string BKDeleteAutoCompletesViewController::helpKey() const {
    // Outside the bills mode, the base's help key is used.
    return useForSavedBills_ ? "BKDeleteAutoCompletesViewControllerForBills"
                             : BKTableViewController::helpKey();
}

// --- Table -----------------------------------------------------------------------------------------

std::shared_ptr<NumberStorage>
BKDeleteAutoCompletesViewController::entryAt(platform::IndexPath indexPath) const {
    // Only section 0 with a row inside the list gives an entry. Any other index path gives
    // nullptr, which every caller checks.
    if (indexPath.section != 0 || indexPath.row < 0 ||
        static_cast<std::size_t>(indexPath.row) >= allNumbers_.size())
        return nullptr;
    return allNumbers_[static_cast<std::size_t>(indexPath.row)];
}

int BKDeleteAutoCompletesViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    // A single section, one row for each listed entry.
    return section == 0 ? static_cast<int>(allNumbers_.size()) : 0;
}

std::shared_ptr<platform::TableViewCell>
BKDeleteAutoCompletesViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                    platform::IndexPath indexPath) {
    auto reused = tableView.dequeueReusableCellWithIdentifier(BKMessageCell::kIdentifier);
    auto cell = std::dynamic_pointer_cast<BKMessageCell>(reused);
    const auto entry = entryAt(indexPath);
    // A dequeued cell of another class goes back unchanged. When none could be dequeued, a
    // default-style cell is made.
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, BKMessageCell::kIdentifier);
    // A row past the end of the list gets an empty message cell.
    if (!entry)
        return cell;
    const auto font = BKLanguageFont();
    if (auto label = cell->messageLabel()) {
        // The top label shows the number as listed for its kind. The lower one shows the kind's
        // caption, with the name when there is one.
        label->setText(BKSavedEntryListNumber(entry->type(), entry->number()));
        label->setTextAlignment(BKLanguageTextAlignment());
        label->setFont(font);
    }
    if (auto label = cell->dateTimeLabel()) {
        label->setText(BKSavedEntryListCaption(
            entry->type(), entry->hasName() ? std::optional<std::string>(entry->name()) : std::nullopt));
        label->setTextAlignment(BKLanguageTextAlignment());
    }
    // An IBAN as printed, or a long name after its kind, is wider than the row at a large size: each
    // line shows whole and smaller, no smaller than the smallest size offered, and where that is not
    // enough on a second line.
    for (const auto& line : {cell->messageLabel(), cell->dateTimeLabel()}) {
        if (!line)
            continue;
        line->setNumberOfLines(kSavedEntryLines);
        line->setAdjustsFontSizeToFitWidth(true);
        // The smallest scale is worked out from each label's own font.
        line->setMinimumScaleFactor(BKSmallestOfferedScale(line->font()));
    }
    return cell;
}

std::optional<double>
BKDeleteAutoCompletesViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                      platform::IndexPath) {
    // Every row has the same height, kRowHeight (84).
    return kRowHeight;
}

void BKDeleteAutoCompletesViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                           platform::IndexPath indexPath) {
    // The row is deselected at once, so it does not stay highlighted behind the alert.
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto entry = entryAt(indexPath);
    if (!entry)
        return;
    // Kept for the alert's OK, which opens the edit screen for this entry. A Cancel leaves it set
    // until the next tap.
    selectedNumberStored_ = entry;
    auto alert = platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                             BKLocalizedString("APPLICATION_UI_EDIT_PORKARBORD_WARNING"),
                                             self(), BKLocalizedString("APPLICATION_UI_CANCEL"),
                                             {BKLocalizedString("APPLICATION_UI_OK")});
    alert->setTag(kEditAlertTag);
    alert->show();
}

std::optional<std::string>
BKDeleteAutoCompletesViewController::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    platform::TableView&, platform::IndexPath) {
    return BKLocalizedString("APPLICATION_UI_DELETE");
}

void BKDeleteAutoCompletesViewController::tableViewCommitEditingStyleForRowAtIndexPath(
    platform::TableView& tableView, platform::TableViewCellEditingStyle style,
    platform::IndexPath indexPath) {
    const auto entry = entryAt(indexPath);
    if (style != platform::TableViewCellEditingStyle::Delete || !entry)
        return;
    // One change saved on its own: the row leaves the list only once the file no longer holds the
    // entry, and a deletion the store refuses leaves nothing pending to be saved later by another change.
    const auto& context = managedObjectContext();
    // A missing context counts as a failed deletion.
    const bool deleted = context && BKDeleteRowOnItsOwn(*context, entry);
    if (deleted)
        allNumbers_.erase(allNumbers_.begin() + indexPath.row);
    // The table is reloaded in both cases, so it matches allNumbers_ whether or not the entry
    // went.
    tableView.reloadData();
    if (!deleted)
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("ERR_NOT_SAVED"), "APPLICATION_UI_OK");
}
