/*
 * Shows the inbox of stored replies (Message rows) as a table, filtered by type through a slide-up
 * menu or the tab bar. loadData only counts the filter's rows. messageAt reads rows page by page
 * through readPage, which remembers each full page's last row in pageEnds_; it keeps at most
 * kKeptPages pages and never drops page 0. Every filter change or deletion goes through loadData
 * and then reloadData, because the cached pages belong to one filter and count. Tapping a row
 * replays its reply through the registered command into BKMessageReadingPanel, whose picture can
 * be shared.
 */
#include "settings_info/BKMessageViewController.h"

#include "core/BKLocalization.h"
#include "core/BKReadableColor.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/BKStoreChange.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "platform/foundation/Format.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "settings_info/BKInboxRowTexts.h"
#include "settings_info/BKMessageCell.h"
#include "settings_info/BKMessageReadingPanel.h"
#include "ui/BKTheme.h"
#include "ui/BKTitledBarItem.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {

// Separates a stored command's class name from its destination name in Message::classname(); see
// replayCommandFor.
constexpr std::string_view kDestinationMark = "+destName=";
constexpr double kFilterRowHeight = 30;
constexpr double kPhoneMenuWidth = 120;
constexpr double kTabletMenuWidth = 200;
constexpr double kOpenMenuHeight = 180;
constexpr double kOpenMenuRise = 160;
constexpr double kClosedMenuDrop = 20;
constexpr double kFilterTitleInset = 10;
// The picture of the reading panel is for reading, so the smallest file will do.
constexpr double kPictureQuality = 0.0;

constexpr std::array<std::string_view, 6> kFilterTitleKeys = {
    "APPLICATION_UI_ALLTYPE",         "APPLICATION_UI_BALANCETYPE",      "APPLICATION_UI_BILLS",
    "APPLICATION_UI_TRANSFERMESSAGE", "APPLICATION_UI_BOUGHTSIMMESSAGE", "APPLICATION_UI_OTHERTYPE"};

// Filter values are compared straight to the type column. From kBalance to kCharges a filter
// matches one type, and kOthers matches every type but 1 to 4. Any other value gets no predicate
// and so every row.
std::optional<platform::Predicate> predicateOfFilter(std::int32_t filter) {
    if (filter >= BKMessageViewController::kBalance && filter <= BKMessageViewController::kCharges)
        return platform::Predicate::equals("type", std::int64_t{filter});
    if (filter != BKMessageViewController::kOthers)
        return std::nullopt;
    // Rows whose kind was never set read as none of the four kinds.
    return platform::Predicate::notEquals("type", std::int64_t{1}) &&
           platform::Predicate::notEquals("type", std::int64_t{2}) &&
           platform::Predicate::notEquals("type", std::int64_t{4}) &&
           platform::Predicate::notEquals("type", std::int64_t{3});
}

// A filter's title on the menu's bar colour: the others white, black instead where white does not read on
// her bar colour; the chosen one orange, darkened or lightened as far as it needs to read there, so that
// it still stands apart from the others.
platform::ColorRef filterTitleColor(bool chosen) {
    // The bar colour is read from the utility on each call, so a changed colour applies to titles
    // coloured after the change.
    const auto& bar = BKUtility::sharedUtility().NavigationBarBarTintColor();
    return chosen ? BKReadableShadeOf(platform::Color::orange(), bar)
                  : BKReadableTextColor(platform::Color::white(), bar);
}

} // namespace

std::shared_ptr<BKMessageViewController> BKMessageViewController::self() {
    // The screen as its own type, for handlers that hold it weakly; this needs the screen to be
    // owned by a shared_ptr.
    return std::static_pointer_cast<BKMessageViewController>(shared_from_this());
}

// --- Life cycle ------------------------------------------------------------------------------------

void BKMessageViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    setManagedObjectContext(BKUtility::sharedUtility().managedObjectContext());
    auto table = tableView();
    const double width = table->bounds().width();
    // The factory captures the table's width at load time, so every prototype cell is made that
    // wide.
    table->registerCellFactory(BKMessageCell::kIdentifier,
                               [width] { return BKMessageCell::makePrototype(width, kRowHeight); });
    loadData();
    table->reloadData();
    filters_.clear();
    // The menu titles follow the order of kFilterTitleKeys, so a title's index is the filter value
    // its button carries as its tag.
    for (const auto key : kFilterTitleKeys)
        filters_.push_back(BKLocalizedString(key));
    selectedMessageType_ = kAll;
    buildToolbar();
}

void BKMessageViewController::buildToolbar() {
    const auto screen = self();
    // The first button ends the delete mode it starts; the second names the type the list shows.
    const auto table = tableView();
    // The Delete or Done title depends on the table's editing mode when the toolbar is built, so
    // btnEdit_tap rebuilds the toolbar after each switch.
    auto edit =
        BKTitledBarItem(screen, table && table->isEditing() ? "APPLICATION_UI_DONE" : "APPLICATION_UI_DELETE",
                        &BKMessageViewController::btnEdit_tap);
    auto filter =
        BKTitledBarItem(screen, "APPLICATION_UI_MESSAGETYPE", &BKMessageViewController::btnSearch_tap);
    // The filter button names the chosen filter, except for kAll or a value past the list of
    // titles.
    if (selectedMessageType_ != kAll && static_cast<std::size_t>(selectedMessageType_) < filters_.size())
        filter->setTitle(
            platform::formatTemplate(BKLocalizedString("APPLICATION_UI_MESSAGETYPE_CHOSEN"),
                                     {filters_[static_cast<std::size_t>(selectedMessageType_)]}));
    setToolbarItems({edit,
                     platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace),
                     filter});
}

void BKMessageViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    // Rows may have come or gone while another screen was shown; the first appearance follows the
    // count of viewDidLoad.
    if (hasAppeared_) {
        loadData();
        tableView()->reloadData();
    }
    hasAppeared_ = true;
    // The toolbar shows only while this screen does; viewWillDisappear hides it again.
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(false);
}

void BKMessageViewController::viewWillDisappear(bool animated) {
    BKTableViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController())
        navigation->setToolbarHidden(true);
    // The menu is taken off the navigation view here, and btnSearch_tap puts it back.
    if (filterview_)
        filterview_->removeFromSuperview();
}

void BKMessageViewController::loadData() {
    // The cached pages and known page ends belong to the previous filter and count, so all of them
    // go. With no context the list stays empty.
    pages_.clear();
    pageEnds_.clear();
    rowCount_ = 0;
    const auto& context = managedObjectContext();
    if (!context)
        return;
    platform::Error error;
    // Only the count is read here; the rows themselves come page by page through messageAt.
    rowCount_ = context->countForFetchRequest(
        platform::FetchRequest{Message::kEntityName, predicateOfFilter(selectedMessageType_), {}, 0, 0},
        &error);
}

std::vector<std::shared_ptr<Message>>
BKMessageViewController::fetchRows(const std::shared_ptr<Message>& after, std::size_t offset,
                                   std::size_t limit) const {
    std::vector<std::shared_ptr<Message>> messages;
    const auto& context = managedObjectContext();
    if (!context)
        return messages;
    platform::Error error;
    // Reads the current filter's rows in actiondate order, at most `limit` of them from `offset`.
    // When `after` is set, the rows start after that row.
    const auto rows =
        context->executeFetchRequest(platform::FetchRequest{Message::kEntityName,
                                                            predicateOfFilter(selectedMessageType_),
                                                            {{"actiondate", false}},
                                                            limit,
                                                            offset,
                                                            after},
                                     &error);
    for (const auto& row : rows) {
        // Rows that are not Message objects are dropped, so a page can hold fewer rows than were
        // asked for.
        if (auto message = std::dynamic_pointer_cast<Message>(row))
            messages.push_back(std::move(message));
    }
    return messages;
}

std::vector<std::shared_ptr<Message>> BKMessageViewController::allMessages() const {
    // Asks with no anchor row, no offset and a limit of 0.
    return fetchRows(nullptr, 0, 0);
}

std::vector<std::shared_ptr<Message>> BKMessageViewController::readPage(std::size_t index) {
    // A jump past pages not yet read skips them, counted from the nearest end known before.
    auto known = pageEnds_.lower_bound(index);
    const bool fromTop = known == pageEnds_.begin();
    const std::size_t skippedPages = fromTop ? index : index - std::prev(known)->first - 1;
    auto rows = fetchRows(fromTop ? nullptr : std::prev(known)->second, skippedPages * kPageRows, kPageRows);
    // Only a full page records its end, so a short last page leaves later jumps counted from the
    // page before it.
    if (rows.size() == kPageRows)
        pageEnds_[index] = rows.back();
    return rows;
}

// --- Toolbar and filters ---------------------------------------------------------------------------

void BKMessageViewController::btnEdit_tap() {
    auto table = tableView();
    // The switch is animated, and the rebuilt toolbar then reads Done while editing.
    table->setEditing(!table->isEditing(), true);
    buildToolbar();
}

void BKMessageViewController::buildFilterView() {
    const platform::Size screen = view()->bounds().size;
    // On a tablet the menu is built open at its final frame. On a phone it starts closed, zero
    // high and 20 points below the screen, and toggleFilterView slides it up.
    const double menuWidth = platform::isTablet() ? kTabletMenuWidth : kPhoneMenuWidth;
    filterview_ = platform::View::make<platform::View>(
        platform::isTablet()
            ? platform::Rect(screen.width - menuWidth, screen.height - kOpenMenuRise, menuWidth,
                             kOpenMenuHeight)
            : platform::Rect(screen.width - menuWidth, screen.height + kClosedMenuDrop, menuWidth, 0));
    // The menu stands on the toolbar's colour, so its white and orange titles never lie on the list's
    // texts; it shows nothing beyond its frame, so that closed (no height) it leaves no title behind.
    filterview_->setBackgroundColor(BKUtility::sharedUtility().NavigationBarBarTintColor());
    filterview_->setClipsToBounds(true);
    const std::weak_ptr<BKMessageViewController> weakSelf = self();
    // Language 1 is English, which puts the titles on the left; any other value puts them on the
    // right.
    const bool english = BKUtility::sharedUtility().Language() == 1;
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
        // The titles start where the language's lines start, a little in from the menu's edge.
        button->setFrame(platform::Rect(kFilterTitleInset, kFilterRowHeight * static_cast<double>(i),
                                        menuWidth - 2 * kFilterTitleInset, kFilterRowHeight));
        button->setTitleForState(filters_[i], platform::ControlStateNormal);
        button->setContentHorizontalAlignment(english ? platform::ContentHorizontalAlignment::Left
                                                      : platform::ContentHorizontalAlignment::Right);
        button->titleLabel()->setFont(BKLanguageFont());
        // Only the current filter's title starts orange.
        button->setTitleColorForState(filterTitleColor(static_cast<std::int32_t>(i) == selectedMessageType_),
                                      platform::ControlStateNormal);
        // The tag carries the filter value to filterbutton_tap.
        button->setTag(static_cast<std::int64_t>(i));
        button->addTarget(
            [weakSelf](platform::Control& sender) {
                if (auto screen = weakSelf.lock())
                    screen->filterbutton_tap(static_cast<platform::Button&>(sender));
            },
            platform::ControlEventTouchUpInside);
        filterview_->addSubview(button);
    }
}

void BKMessageViewController::btnSearch_tap() {
    // The menu is built once and kept; later taps reuse the same buttons and colours.
    if (!filterview_)
        buildFilterView();
    auto navigation = navigationController();
    if (!navigation)
        return;
    const auto& container = navigation->view();
    // The menu left the screen with it; it goes back below the toolbar, which stays usable.
    if (filterview_->superview() != container)
        container->insertSubviewBelowSubview(filterview_, &navigation->toolbar());
    // Opens the menu or closes it, as showfilter_ says.
    toggleFilterView();
}

void BKMessageViewController::toggleFilterView() {
    auto navigation = navigationController();
    if (!navigation || !filterview_)
        return;
    const platform::Size screen = view()->bounds().size;
    const double menuWidth = platform::isTablet() ? kTabletMenuWidth : kPhoneMenuWidth;
    const auto menu = filterview_;
    auto table = tableView();
    if (!showfilter_) {
        showfilter_ = true;
        // A new overlay, 70% black, covers the whole navigation view. It goes just below the menu,
        // so the toolbar stays above both and can still be used.
        overlyView_ = platform::View::make<platform::View>(navigation->view()->bounds());
        overlyView_->setBackgroundColor(platform::Color::rgba(0, 0, 0, 0.7));
        if (auto container = menu->superview())
            container->insertSubviewBelowSubview(overlyView_, menu.get());
        // The list stops scrolling while the menu is open, and the end of the close animation
        // turns scrolling back on.
        table->setScrollEnabled(false);
        const platform::Rect open(screen.width - menuWidth, screen.height - kOpenMenuRise, menuWidth,
                                  kOpenMenuHeight);
        platform::View::animateWithDuration(kFilterSlideDuration, [menu, open] { menu->setFrame(open); });
        return;
    }
    showfilter_ = false;
    // Closing slides the menu down to zero height, 20 points below the screen, at the phone width.
    const platform::Rect closed(screen.width - kPhoneMenuWidth, screen.height + kClosedMenuDrop,
                                kPhoneMenuWidth, 0);
    const std::weak_ptr<BKMessageViewController> weakSelf = self();
    platform::View::animateWithDuration(
        kFilterSlideDuration, [menu, closed] { menu->setFrame(closed); },
        [weakSelf, overly = overlyView_](bool) {
            if (overly)
                overly->removeFromSuperview();
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            if (auto shownTable = screen->tableView())
                shownTable->setScrollEnabled(true);
            if (screen->overlyView_ == overly)
                screen->overlyView_.reset();
        });
}

void BKMessageViewController::filterbutton_tap(platform::Button& sender) {
    // The tag set in buildFilterView is the filter value.
    selectedMessageType_ = static_cast<std::int32_t>(sender.tag());
    if (filterview_) {
        // Every title goes back to the plain colour before the tapped one takes the chosen colour.
        for (const auto& subview : filterview_->subviews()) {
            if (auto button = std::dynamic_pointer_cast<platform::Button>(subview))
                button->setTitleColorForState(filterTitleColor(false), platform::ControlStateNormal);
        }
    }
    sender.setTitleColorForState(filterTitleColor(true), platform::ControlStateNormal);
    // Recounts, reloads and retitles under the new filter, then closes the open menu.
    loadData();
    tableView()->reloadData();
    buildToolbar();
    toggleFilterView();
}

void BKMessageViewController::tabBarDidSelectItem(std::int64_t itemTag) {
    // Tab tags map 0 to kAll, 1 to kCharges, 2 to kTransfers and any other tag to kBills.
    switch (itemTag) {
    case 0:
        selectedMessageType_ = kAll;
        break;
    case 1:
        selectedMessageType_ = kCharges;
        break;
    case 2:
        selectedMessageType_ = kTransfers;
        break;
    default:
        selectedMessageType_ = kBills;
        break;
    }
    loadData();
    tableView()->reloadData();
    buildToolbar();
}

// --- Reading panel ---------------------------------------------------------------------------------

std::shared_ptr<platform::View> BKMessageViewController::panelContainer() {
    // The panel goes into the table's superview. When the table is in no view hierarchy there is
    // none, and no panel is shown.
    auto table = tableView();
    return table ? table->superview() : nullptr;
}

std::shared_ptr<platform::View> BKMessageViewController::createAlertView(const std::string& text) {
    auto container = panelContainer();
    if (!container)
        return nullptr;
    const std::weak_ptr<BKMessageViewController> weakSelf = self();
    // The screen's frame centres the panel. Both buttons reach the screen weakly, so taps after
    // the screen is gone do nothing.
    return BKMessageReadingPanel::show(
        *container, view()->frame(), text, platform::isTablet(),
        [weakSelf] {
            if (auto screen = weakSelf.lock())
                screen->close();
        },
        [weakSelf] {
            if (auto screen = weakSelf.lock())
                screen->share();
        });
}

void BKMessageViewController::close() {
    if (auto container = panelContainer())
        BKMessageReadingPanel::close(*container);
}

void BKMessageViewController::share() {
    btn_share();
}

// A JPEG of the shown panel's top at the device's screen scale. Trimming kPictureTrim (55) from
// the panel's height keeps only the first 10 points of the button row. With no panel shown, the
// picture is empty.
std::vector<std::uint8_t> BKMessageViewController::geImage() {
    auto container = panelContainer();
    auto panel = container ? container->viewWithTag(BKMessageReadingPanel::kPanelTag) : nullptr;
    if (!panel)
        return {};
    return BKJpegPictureOfViewTop(*panel, panel->bounds().height() - BKMessageReadingPanel::kPictureTrim,
                                  platform::DeviceProfile::current().screenScale, kPictureQuality);
}

void BKMessageViewController::btn_share() {
    // Whatever geImage returns, an empty picture included, goes to sharing_.
    sharing_.shareJpeg(geImage());
}

std::shared_ptr<BKService> BKMessageViewController::replayCommandFor(const Message& message) {
    const std::string stored = message.classname();
    std::string className = stored;
    std::string destination;
    // Example: "Pay+destName=Home" gives the class "Pay" and the destination "Home". Without the
    // mark, the whole text is the class and the destination is empty.
    if (const auto mark = stored.find(kDestinationMark); mark != std::string::npos) {
        className = stored.substr(0, mark);
        destination = stored.substr(mark + kDestinationMark.size());
    }
    auto command = BKServiceRegistry::shared().serviceForClassName(className);
    // The destination is set even when it is empty.
    if (command)
        command->setDestName(std::move(destination));
    return command;
}

// --- Table -----------------------------------------------------------------------------------------

std::shared_ptr<Message> BKMessageViewController::messageAt(platform::IndexPath indexPath) {
    // Only rows of section 0 below the count have a message; any other index reads as null.
    if (indexPath.section != 0 || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rowCount_)
        return nullptr;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Row r lies on page r / kPageRows, at position r % kPageRows.
    const std::size_t index = row / kPageRows;
    auto page =
        std::find_if(pages_.begin(), pages_.end(), [index](const Page& p) { return p.index == index; });
    // pages_ runs from the least to the most recently used page.
    if (page == pages_.end()) {
        // The first page stays: read again from the top, it would take in rows stored since the count
        // and push its last row off the list.
        if (pages_.size() >= kKeptPages) {
            const auto oldest =
                std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.index != 0; });
            // The oldest page other than page 0 goes.
            pages_.erase(oldest);
        }
        // The newly read page is the most recent one and goes at the back.
        pages_.push_back(Page{index, readPage(index)});
    } else {
        // A page found again moves to the back, and the others keep their order.
        std::rotate(page, page + 1, pages_.end());
    }
    // Either way, the wanted page is now the last one.
    const auto& rows = pages_.back().rows;
    const std::size_t within = row % kPageRows;
    // Fewer rows than counted: the store changed behind the screen; the row reads as empty.
    return within < rows.size() ? rows[within] : nullptr;
}

int BKMessageViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == 0 ? static_cast<int>(rowCount_) : 0;
}

std::shared_ptr<platform::TableViewCell>
BKMessageViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) {
    auto reused = tableView.dequeueReusableCellWithIdentifier(BKMessageCell::kIdentifier);
    auto cell = std::dynamic_pointer_cast<BKMessageCell>(reused);
    const auto message = messageAt(indexPath);
    // A reused cell that is not a BKMessageCell is returned as it is; with none to reuse, a
    // default-style cell is made.
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, BKMessageCell::kIdentifier);
    // A row that reads as empty gets the dequeued cell back without any texts being set.
    if (!message)
        return cell;
    const auto font = BKLanguageFont();
    if (auto label = cell->messageLabel()) {
        label->setText(BKInboxRowTitle(message->message()));
        // Alignment and font are set on every fill, so a change of language shows on each row as
        // it is filled.
        label->setTextAlignment(BKLanguageTextAlignment());
        label->setFont(font);
    }
    if (auto label = cell->dateTimeLabel()) {
        label->setText(BKInboxRowDate(message->actiondate()));
        label->setTextAlignment(BKLanguageTextAlignment());
        label->setFont(font);
    }
    return cell;
}

std::optional<double> BKMessageViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                                platform::IndexPath) {
    // Every row has the one height the prototype is laid out for.
    return kRowHeight;
}

void BKMessageViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                               platform::IndexPath indexPath) {
    const auto message = messageAt(indexPath);
    if (!message)
        return;
    // A name that no registered command carries (a row left by another version) reads as nothing.
    std::string text;
    // The command replays the stored reply and status code to rebuild the text it showed. The
    // panel opens either way, empty when no command is found.
    if (const auto command = replayCommandFor(*message)) {
        command->replayStoredReply(message->message(), message->statuscode());
        text = command->parsedMessage();
    }
    createAlertView(text);
}

std::optional<std::string>
BKMessageViewController::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(platform::TableView&,
                                                                                    platform::IndexPath) {
    return BKLocalizedString("APPLICATION_UI_DELETE");
}

void BKMessageViewController::tableViewCommitEditingStyleForRowAtIndexPath(
    platform::TableView& tableView, platform::TableViewCellEditingStyle style,
    platform::IndexPath indexPath) {
    // The message is read before the style is checked; only the deletion of a row that has a
    // message goes on.
    const auto message = messageAt(indexPath);
    if (style != platform::TableViewCellEditingStyle::Delete || !message)
        return;
    // One change saved on its own: the row leaves the list only once the file no longer holds the reply,
    // and a deletion the store refuses leaves nothing pending for another change to save later (a kill
    // would otherwise bring back a reply she saw go).
    const auto& context = managedObjectContext();
    const bool deleted = context && BKDeleteRowOnItsOwn(*context, message);
    // The count and the list are refreshed whether or not the deletion held, so the list matches
    // the store; a failed deletion then tells her so.
    loadData();
    tableView.reloadData();
    if (!deleted)
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("ERR_NOT_SAVED"), "APPLICATION_UI_OK");
}
