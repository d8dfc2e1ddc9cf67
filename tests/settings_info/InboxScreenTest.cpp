// The inbox lists the stored replies newest first under their command's title and a Persian date,
// filters them by kind, deletes a row, and reads a tapped reply again into its panel without changing
// anything stored.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKReadableColor.h"
#include "core/BKService.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Format.h"
#include "platform/render/JpegCodec.h"
#include "platform/services/ActivityViewController.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TextView.h"
#include "settings_info/BKInboxRowTexts.h"
#include "settings_info/BKMessageCell.h"
#include "settings_info/BKMessageReadingPanel.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/HeldStoreFile.h"
#include "testing/RecordingShareSheets.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKColorSelectionViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace inbox_screen_test {
namespace {

using platform::IndexPath;

// The stored reply is raw bytes, so bodies, including invalid UTF-8, are copied byte for byte.
std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// 2017-10-01 (1396/07/09 in the Persian calendar) at 08:05:03 local time, plus `seconds`.
platform::Date at(double seconds = 0) {
    // Rows stored with increasing `seconds` get strictly later times, so the one with the largest
    // offset lists first.
    return platform::dateFromGregorianComponents({2017, 10, 1, 8, 5, 3}).addingSeconds(seconds);
}

// The app delegate's context is handed to the shared utility, and context() reads it back. The
// rows stored here are therefore the ones the inbox fetches. The member `app` is initialized
// before the constructor body runs, so it can be used there.
class InboxScreenTest : public ScreenTest {
protected:
    InboxScreenTest() { BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext()); }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    platform::ManagedObjectContext& context() { return *BKUtility::sharedUtility().managedObjectContext(); }

    // A stored reply; a negative type leaves the kind unset, as for every command outside the four.
    std::shared_ptr<Message> store(const std::string& className, std::string_view body, platform::Date when,
                                   std::int64_t type = -1, std::int64_t status = 200) {
        // Each call saves at once, so the row is in the store before any screen is shown. A failed
        // save is a test failure, but the row is still returned.
        auto row = context().insertNewObjectForEntityForName<Message>(Message::kEntityName);
        row->setClassname(className);
        row->setMessage(bytes(body));
        row->setActiondate(when);
        row->setStatuscode(status);
        if (type >= 0)
            row->setType(type);
        platform::Error error;
        EXPECT_TRUE(context().save(&error));
        return row;
    }

    std::size_t count(const std::string& entity) {
        platform::Error error;
        // Counts every row of the entity, with no predicate and no sort, in the same store the
        // screen reads.
        return context().countForFetchRequest(platform::FetchRequest{entity, std::nullopt, {}, 0}, &error);
    }

    std::shared_ptr<BKMessageViewController> showInbox() {
        auto inbox = std::dynamic_pointer_cast<BKMessageViewController>(
            BKInstantiateLanguageScreen(BKMessageViewController::kIdentifier));
        EXPECT_TRUE(inbox);
        driver.showScreen(inbox);
        return inbox;
    }

    // The title and date each row shows, in table order.
    std::vector<std::string> rowTexts(BKMessageViewController& inbox) {
        auto table = inbox.tableView();
        std::vector<std::string> texts;
        // Cells are built through the data source rather than taken from the visible table, so
        // rows off screen are read too.
        const int rows = inbox.tableViewNumberOfRowsInSection(*table, 0);
        for (int i = 0; i < rows; ++i) {
            auto cell = std::dynamic_pointer_cast<BKMessageCell>(
                inbox.tableViewCellForRowAtIndexPath(*table, {0, i}));
            EXPECT_TRUE(cell);
            texts.push_back(cell->messageLabel()->text() + " | " + cell->dateTimeLabel()->text());
        }
        return texts;
    }

    // Rows "row0" to "row<count - 1>", a second apart, saved in one go.
    void storeNumberedRows(int count) {
        for (int i = 0; i < count; ++i) {
            auto row = context().insertNewObjectForEntityForName<Message>(Message::kEntityName);
            row->setClassname("row" + std::to_string(i));
            row->setMessage(bytes("bal"));
            row->setActiondate(at(i));
        }
        ASSERT_TRUE(context().save(nullptr));
    }

    // The date a row of the table shows, read through the table's data source.
    static std::string shownDate(BKMessageViewController& inbox, int row) {
        auto cell = std::dynamic_pointer_cast<BKMessageCell>(
            inbox.tableViewCellForRowAtIndexPath(*inbox.tableView(), {0, row}));
        // A missing cell becomes a mismatching text instead of a null dereference.
        return cell ? cell->dateTimeLabel()->text() : "<no cell>";
    }

    std::vector<std::string> listedClasses(const BKMessageViewController& inbox) {
        std::vector<std::string> names;
        // Reads the controller's own list of rows, not the table, so it shows what the screen
        // holds after a filter or a deletion.
        for (const auto& row : inbox.allMessages())
            names.push_back(row->classname());
        return names;
    }

    std::shared_ptr<platform::View> panel(BKMessageViewController& inbox) {
        // The panel is found by its tag on the table's superview; null means no panel is shown.
        auto container = inbox.tableView()->superview();
        return container ? container->viewWithTag(BKMessageReadingPanel::kPanelTag) : nullptr;
    }

    std::string panelText(BKMessageViewController& inbox) {
        auto shown = panel(inbox);
        if (!shown)
            return "<no panel>";
        // The first text view inside the panel carries the reply's text; "<no text>" marks a panel
        // without one.
        for (const auto& view : shown->subviews())
            if (auto body = std::dynamic_pointer_cast<platform::TextView>(view))
                return body->text();
        return "<no text>";
    }

    // Opens the menu, waits out the slide, then taps the button whose tag equals the filter. Its
    // title must match the same index in filters(). After another slide the colours are checked: a
    // green component of 0.5 for the tapped button and 1.0 for every other.
    void tapFilter(BKMessageViewController& inbox, std::int64_t filter) {
        inbox.btnSearch_tap();
        driver.advance(BKMessageViewController::kFilterSlideDuration);
        std::shared_ptr<platform::Button> button;
        for (const auto& view : inbox.filterview()->subviews())
            if (view->tag() == filter)
                button = std::dynamic_pointer_cast<platform::Button>(view);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->currentTitle(), inbox.filters()[static_cast<std::size_t>(filter)]);
        button->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
        driver.advance(BKMessageViewController::kFilterSlideDuration);
        // Only the active filter's title is orange.
        for (const auto& view : inbox.filterview()->subviews()) {
            if (auto other = std::dynamic_pointer_cast<platform::Button>(view)) {
                EXPECT_EQ(other->currentTitleColor()->green(), other == button ? 0.5 : 1.0) << other->tag();
            }
        }
    }
};

// On every bar colour the settings offer, the filters' titles read on the menu, and the chosen one still
// stands apart from the others in a colour of its own.
TEST_F(InboxScreenTest, TheChosenFilterStandsApartAndEveryTitleReadsOnEveryBarColour) {
    // The bar colour is set before the screen is shown, so each new inbox builds its menu against
    // that colour.
    for (int row = 0; row < BKColorSelectionViewController::paletteCount(); ++row) {
        const auto bar = BKColorSelectionViewController::paletteColor(row);
        SCOPED_TRACE(row);
        BKUtility::sharedUtility().setNavigationBarBarTintColor(bar);
        const auto inbox = showInbox();
        // A fresh inbox starts on kAll, so the button tagged kAll is the chosen one and every
        // other button is compared against it.
        inbox->btnSearch_tap();
        driver.advance(BKMessageViewController::kFilterSlideDuration);
        std::shared_ptr<platform::Button> chosen;
        std::vector<std::shared_ptr<platform::Button>> others;
        for (const auto& view : inbox->filterview()->subviews()) {
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
                (button->tag() == BKMessageViewController::kAll ? chosen : others.emplace_back()) = button;
        }
        ASSERT_TRUE(chosen);
        ASSERT_FALSE(others.empty());
        // Both the chosen title and each other title must reach kBKLeastTextContrast against the
        // bar, and no other title may share the chosen one's colour.
        EXPECT_GE(BKContrastRatio(*chosen->currentTitleColor(), *bar), kBKLeastTextContrast);
        for (const auto& other : others) {
            EXPECT_GE(BKContrastRatio(*other->currentTitleColor(), *bar), kBKLeastTextContrast)
                << other->tag();
            EXPECT_FALSE(other->currentTitleColor()->hasSameComponents(*chosen->currentTitleColor()))
                << other->tag();
        }
    }
}

// The title follows the reply's first three characters, not the class. "bal..." gets the balance
// title, while "zz", bytes that are not text, and "xyz0..." get the unknown title. A body that is
// exactly "auth.error" or "session.invalid" shows its own text.
TEST_F(InboxScreenTest, RowsAreNewestFirstUnderTheirTitleAndPersianDate) {
    store("BKAccountBalanceService", "bal1acc.wrongpassword", at());
    store("BKChequeInquiryService", "auth.error", at(60));
    store("BKUnknownService", "zz", at(120));
    store("BKUnknownService", "\xff\xfe\xfd\xfc", at(180));
    store("BKUnknownService", "xyz0something", at(240));
    // 100 days, 3 hours and 7 seconds after 08:05:03 gives the 11:05:10 shown on the first row.
    store("BKAccountBalanceService", "session.invalid", at(3600 * 24 * 100 + 3 * 3600 + 7));
    const auto inbox = showInbox();

    const std::string unknown = BKLocalizedString("MESSAGECOMMAND_UNKNOWN_TITLE");
    EXPECT_EQ(rowTexts(*inbox), (std::vector<std::string>{
                                    BKLocalizedString("session.invalid") + " | 1396/10/19 11:05:10",
                                    unknown + " | 1396/07/09 08:09:03",
                                    unknown + " | 1396/07/09 08:08:03",
                                    unknown + " | 1396/07/09 08:07:03",
                                    BKLocalizedString("auth.error") + " | 1396/07/09 08:06:03",
                                    BKLocalizedString("MESSAGECOMMAND_BAL_TITLE") + " | 1396/07/09 08:05:03",
                                }));
    // Guards the row check above: were the key missing from the table, the lookup might hand back
    // the key itself and the row would still match.
    EXPECT_NE(BKLocalizedString("auth.error"), "auth.error");
    EXPECT_EQ(inbox->selectedMessageType(), BKMessageViewController::kAll);
    // Every row is 86 points tall; only the first is asked.
    EXPECT_EQ(inbox->tableViewHeightForRowAtIndexPath(*inbox->tableView(), {0, 0}), 86);
    const auto toolbar = inbox->toolbarItems();
    // Three items; the first and the last are checked, and the middle one is not.
    ASSERT_EQ(toolbar.size(), 3u);
    EXPECT_EQ(toolbar[0]->title(), BKLocalizedString("APPLICATION_UI_DELETE"));
    EXPECT_EQ(toolbar[2]->title(), BKLocalizedString("APPLICATION_UI_MESSAGETYPE"));
    // The toolbar shows while the inbox is on top; once another screen is pushed it is hidden.
    EXPECT_FALSE(driver.rootNavigationController()->isToolbarHidden());
}

// A stored time the Persian calendar writes with fewer than four digits, or one outside it, opens the
// list like any other: its year is written in four digits, held within the calendar.
TEST_F(InboxScreenTest, RowsStampedInTheCalendarsFirstYearsOrOutsideItOpenTheList) {
    // The two infinite times sort to the ends of the list. They show as the calendar's last moment
    // (first row) and first moment (last row).
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    store("BKUnknownService", "bal", platform::Date{-kInfinity});
    // A time at or before the calendar's start is held at 0001/01/01 00:00:00, as the infinitely
    // early one is, so two rows show the same text.
    store("BKUnknownService", "bal", platform::dateFromGregorianComponents({622, 1, 1, 10, 0, 0}));
    store("BKUnknownService", "bal", platform::dateFromGregorianComponents({626, 8, 15, 12, 30, 5}));
    store("BKUnknownService", "bal", platform::dateFromGregorianComponents({630, 3, 21, 23, 59, 59}));
    store("BKUnknownService", "bal", platform::Date{kInfinity});
    const auto inbox = showInbox();

    const std::string balance = BKLocalizedString("MESSAGECOMMAND_BAL_TITLE") + " | ";
    EXPECT_EQ(rowTexts(*inbox), (std::vector<std::string>{
                                    balance + "9378/10/12 23:59:59",
                                    balance + "0008/12/30 23:59:59",
                                    balance + "0005/05/23 12:30:05",
                                    balance + "0001/01/01 00:00:00",
                                    balance + "0001/01/01 00:00:00",
                                }));
}

// Types 1 to 4 each have a filter of their own, while a type of 0 and an unset type both land
// under the last filter. Stored at(1) to at(6), "zero" is newest, so it leads every list.
TEST_F(InboxScreenTest, EachFilterListsItsKindAndOthersTakesRowsOfNoKind) {
    store("balance", "bal", at(1), 1);
    store("bill", "pg2", at(2), 2);
    store("transfer", "tn2", at(3), 3);
    store("charge", "scc", at(4), 4);
    store("typeless", "caa", at(5));
    store("zero", "chk", at(6), 0);
    const auto inbox = showInbox();
    ASSERT_EQ(inbox->filters().size(), 6u);
    EXPECT_EQ(inbox->filters()[5], BKLocalizedString("APPLICATION_UI_OTHERTYPE"));

    const std::vector<std::vector<std::string>> shown = {
        {"zero", "typeless", "charge", "transfer", "bill", "balance"},
        {"balance"},
        {"bill"},
        {"transfer"},
        {"charge"},
        {"zero", "typeless"},
    };
    // Tapping from the last filter down to 0 changes the filter on each tap and leaves the screen
    // on kAll at the end.
    for (std::int64_t filter = 5; filter >= 0; --filter) {
        SCOPED_TRACE(filter);
        tapFilter(*inbox, filter);
        EXPECT_EQ(inbox->selectedMessageType(), filter);
        EXPECT_EQ(listedClasses(*inbox), shown[static_cast<std::size_t>(filter)]);
        EXPECT_EQ(inbox->tableViewNumberOfRowsInSection(*inbox->tableView(), 0),
                  static_cast<int>(shown[static_cast<std::size_t>(filter)].size()));
    }

    // A tab bar's items pick: 0 every row, 1 the charges, 2 the transfers, any other the bills.
    const std::vector<std::pair<std::int64_t, std::int32_t>> tabs = {{1, BKMessageViewController::kCharges},
                                                                     {2, BKMessageViewController::kTransfers},
                                                                     {7, BKMessageViewController::kBills},
                                                                     {0, BKMessageViewController::kAll}};
    // The filter constants also index `shown`, as the filter tags do in the loop above.
    for (const auto& [tag, filter] : tabs) {
        inbox->tabBarDidSelectItem(tag);
        EXPECT_EQ(inbox->selectedMessageType(), filter) << tag;
        EXPECT_EQ(listedClasses(*inbox), shown[static_cast<std::size_t>(filter)]) << tag;
    }
}

// Only the menu's geometry is checked here, so a single stored row is enough.
TEST_F(InboxScreenTest, FilterMenuSlidesForFourTenthsAndOpensAgainAfterLeavingAndComingBack) {
    store("balance", "bal", at(), 1);
    const auto inbox = showInbox();
    const auto navigation = driver.rootNavigationController();
    const platform::Size screen = inbox->view()->bounds().size;
    // The open frame's bottom is screen.height - 160 + 180 = screen.height + 20, the same line as
    // the closed frame's top. The menu therefore grows up from that line and shrinks back to it.
    const platform::Rect closed(screen.width - 120, screen.height + 20, 120, 0);
    const platform::Rect open(screen.width - 120, screen.height - 160, 120, 180);

    inbox->btnSearch_tap();
    ASSERT_TRUE(inbox->filterview());
    EXPECT_TRUE(inbox->showfilter()) << "flips when the slide starts";
    EXPECT_FALSE(inbox->tableView()->isScrollEnabled());
    EXPECT_EQ(inbox->filterview()->frame(), open);
    // frame() is already the open frame, while presentationFrame() still shows the slide under way
    // until the duration has passed.
    EXPECT_NE(inbox->filterview()->presentationFrame(), open) << "still sliding";
    driver.advance(BKMessageViewController::kFilterSlideDuration);
    EXPECT_EQ(inbox->filterview()->presentationFrame(), open);
    const auto& stack = navigation->view()->subviews();
    // The position among the navigation view's subviews gives the drawing order: a later index is
    // drawn above. The overlay lies under the menu, and the menu under the toolbar.
    const auto indexOf = [&stack](const platform::View* view) {
        return std::find_if(stack.begin(), stack.end(), [view](const auto& v) { return v.get() == view; }) -
               stack.begin();
    };
    EXPECT_LT(indexOf(inbox->overlyView().get()), indexOf(inbox->filterview().get()));
    EXPECT_LT(indexOf(inbox->filterview().get()), indexOf(&navigation->toolbar()))
        << "the toolbar stays usable";

    inbox->btnSearch_tap(); // closes without a change of filter
    EXPECT_FALSE(inbox->showfilter());
    EXPECT_EQ(inbox->filterview()->frame(), closed);
    // The overlay stays through the closing slide and is removed, with scrolling turned back on,
    // only once the slide ends.
    ASSERT_TRUE(inbox->overlyView());
    driver.advance(BKMessageViewController::kFilterSlideDuration);
    EXPECT_TRUE(inbox->tableView()->isScrollEnabled());
    EXPECT_FALSE(inbox->overlyView());
    EXPECT_EQ(inbox->selectedMessageType(), BKMessageViewController::kAll);

    // Leaving takes the menu off the screen; the same menu comes back on the next tap.
    const auto menu = inbox->filterview();
    // Pushing another screen removes the menu from the view tree and hides the toolbar. After the
    // pop, the next tap re-adds the same menu object to the navigation view.
    navigation->pushViewController(platform::ViewController::make<ProbeTableScreen>(), false);
    driver.runUntilIdle();
    EXPECT_FALSE(menu->superview());
    EXPECT_TRUE(navigation->isToolbarHidden());
    navigation->popViewControllerAnimated(false);
    driver.runUntilIdle();
    inbox->btnSearch_tap();
    driver.advance(BKMessageViewController::kFilterSlideDuration);
    EXPECT_EQ(inbox->filterview(), menu);
    EXPECT_EQ(menu->superview(), navigation->view());
    EXPECT_TRUE(inbox->showfilter());
    EXPECT_EQ(menu->frame(), open);
}

// Listed newest first as row3, row2, row1, row0, so deleting index 1 removes row2.
TEST_F(InboxScreenTest, DeletingRowIRemovesExactlyThatStoredReply) {
    for (int i = 0; i < 4; ++i)
        store("row" + std::to_string(i), "bal", at(i));
    const auto inbox = showInbox();
    inbox->btnEdit_tap();
    EXPECT_TRUE(inbox->tableView()->isEditing());
    EXPECT_EQ(inbox->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*inbox->tableView(), {0, 1}),
              BKLocalizedString("APPLICATION_UI_DELETE"));

    inbox->tableViewCommitEditingStyleForRowAtIndexPath(*inbox->tableView(),
                                                        platform::TableViewCellEditingStyle::Delete, {0, 1});
    EXPECT_EQ(listedClasses(*inbox), (std::vector<std::string>{"row3", "row1", "row0"}));
    // Reloading from the store shows the same list, and no pending change is left, so the deletion
    // was saved and not only taken off the list.
    inbox->loadData();
    EXPECT_EQ(listedClasses(*inbox), (std::vector<std::string>{"row3", "row1", "row0"}))
        << "and from the store";
    EXPECT_FALSE(context().hasChanges());

    // Three deletions at index 0 clear the list, and the count confirms the store holds no message
    // row.
    for (int i = 0; i < 3; ++i)
        inbox->tableViewCommitEditingStyleForRowAtIndexPath(
            *inbox->tableView(), platform::TableViewCellEditingStyle::Delete, {0, 0});
    EXPECT_TRUE(inbox->allMessages().empty());
    EXPECT_EQ(count(Message::kEntityName), 0u);
    EXPECT_EQ(inbox->tableViewNumberOfRowsInSection(*inbox->tableView(), 0), 0);
}

// A swipe delete the store cannot save, while another program holds its write lock: she is told, the row
// stays listed, and nothing of it is left pending for a later save to commit (a kill would bring the reply
// back). Once the lock is gone, the same swipe deletes it.
TEST_F(InboxScreenTest, ASwipeDeleteThatCannotBeSavedIsToldAndTheRowStays) {
    // With row2, row1 and row0 listed, the first swipe at index 1 targets row1.
    for (int i = 0; i < 3; ++i)
        store("row" + std::to_string(i), "bal", at(i));
    const auto inbox = showInbox();
    const auto table = inbox->tableView();
    // The ASSERT inside the lambda only leaves the lambda, hence the ASSERT_NO_FATAL_FAILURE at
    // each call.
    const auto swipeDelete = [&](int row) {
        driver.swipeRowLeft(table, {0, row});
        const auto button = table->deleteConfirmationButton();
        ASSERT_TRUE(button);
        driver.tap(button);
        driver.runUntilIdle();
    };
    const std::vector<std::string> all = {"row2", "row1", "row0"};
    {
        // The hold lasts to the end of this block; after it, writes to the store succeed again.
        testing_support::StoreFileHold lock(app->persistentStoreCoordinator()->storePath(),
                                            testing_support::StoreFileHold::Reach::Writes);
        ASSERT_NO_FATAL_FAILURE(swipeDelete(1));
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title + " / " + alert->message,
                  testing_support::shippedWords("APPLICATION_UI_ATTENTION1") + " / " +
                      testing_support::shippedWords("ERR_NOT_SAVED"));
        driver.tapAlertButton(0);
        EXPECT_EQ(listedClasses(*inbox), all);
        EXPECT_FALSE(context().hasChanges());
    }
    // An unrelated save writes its own change alone.
    store("row3", "bal", at(3));
    // Four rows after the unrelated save shows the refused deletion was not carried along with it.
    EXPECT_EQ(count(Message::kEntityName), 4u);

    // Now listed as row3, row2, row1, row0, so index 1 is row1 again. The store's table is checked
    // too, not only the screen's list.
    ASSERT_NO_FATAL_FAILURE(swipeDelete(1));
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(listedClasses(*inbox), (std::vector<std::string>{"row3", "row2", "row0"}));
    EXPECT_EQ(testing_support::storeTableRows(Message::kEntityName, {"classname"}),
              (std::vector<std::string>{"row0", "row2", "row3"}));
}

// The toolbar's buttons say what a tap does and what the list shows: the delete button reads "Done"
// while the rows can be deleted, and the type button names the chosen type; the menu's titles start on
// the side the language's lines start.
TEST_F(InboxScreenTest, TheToolbarNamesTheModeAndTheChosenTypeAndTheMenuReadsFromTheLanguagesSide) {
    // One balance row and one bill row give the bills filter something to list.
    store("balance", "bal", at(1), 1);
    store("bill", "pg2", at(2), 2);
    const struct {
        int language;
        platform::ContentHorizontalAlignment menuAlignment;
    } languages[] = {{1, platform::ContentHorizontalAlignment::Left},
                     {0, platform::ContentHorizontalAlignment::Right}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // The language is set before the screen is shown. Language 1 aligns the menu's titles left
        // and language 0 aligns them right.
        BKUtility::sharedUtility().setLanguage(language.language);
        const auto inbox = showInbox();
        const auto toolbarTitle = [&inbox](std::size_t item) {
            return inbox->toolbarItems().at(item)->title();
        };
        const std::string remove = BKLocalizedString("APPLICATION_UI_DELETE");
        const std::string done = BKLocalizedString("APPLICATION_UI_DONE");

        // Taps by visible title, so the toolbar's first button is found by the text it currently
        // shows.
        driver.tapText(remove);
        EXPECT_TRUE(inbox->tableView()->isEditing());
        EXPECT_EQ(toolbarTitle(0), done);
        driver.tapText(done);
        EXPECT_FALSE(inbox->tableView()->isEditing());
        EXPECT_EQ(toolbarTitle(0), remove);

        // With the bills filter chosen, the type button fills the chosen-type template with the
        // bills name. Returning to kAll restores the plain title.
        tapFilter(*inbox, BKMessageViewController::kBills);
        EXPECT_EQ(toolbarTitle(2),
                  platform::formatTemplate(BKLocalizedString("APPLICATION_UI_MESSAGETYPE_CHOSEN"),
                                           {BKLocalizedString("APPLICATION_UI_BILLS")}));
        for (const auto& view : inbox->filterview()->subviews()) {
            const auto button = std::dynamic_pointer_cast<platform::Button>(view);
            // The menu holds only buttons; each must keep the language's alignment and lie within
            // the menu's width.
            ASSERT_TRUE(button);
            EXPECT_EQ(button->contentHorizontalAlignment(), language.menuAlignment);
            const platform::Rect frame = button->frame();
            EXPECT_TRUE(frame.minX() >= 0 && frame.maxX() <= inbox->filterview()->bounds().width())
                << button->currentTitle();
        }
        tapFilter(*inbox, BKMessageViewController::kAll);
        EXPECT_EQ(toolbarTitle(2), BKLocalizedString("APPLICATION_UI_MESSAGETYPE"));
    }
}

// A list longer than the pages the screen keeps: every row shows in its place however the table
// moves through it, a deletion far down and a reply stored while another screen was shown included.
TEST_F(InboxScreenTest, ALongListShowsEveryRowInItsPlaceWhicheverWayItIsRead) {
    // 130 rows are more than the screen keeps in pages, so reading them all forces pages to be
    // dropped and read again.
    constexpr int kRows = 130;
    ASSERT_NO_FATAL_FAILURE(storeNumberedRows(kRows));
    const auto inbox = showInbox();
    auto table = inbox->tableView();
    const auto dateAt = [&](int row) { return shownDate(*inbox, row); };
    ASSERT_EQ(inbox->tableViewNumberOfRowsInSection(*table, 0), kRows);
    std::vector<int> order;
    // Read bottom to top first, then in jumps, so pages are asked out of order. Row r must show
    // at(129 - r).
    for (int row = kRows - 1; row >= 0; --row)
        order.push_back(row);
    for (int row : {0, 129, 21, 64, 20, 19, 100, 3, 45})
        order.push_back(row);
    for (int row : order)
        EXPECT_EQ(dateAt(row), BKInboxRowDate(at(kRows - 1 - row))) << row;

    // Index 45 held at(84). Afterwards index 44 is still at(85), i.e. kRows - 45, and index 45
    // becomes at(83), i.e. kRows - 47.
    inbox->tableViewCommitEditingStyleForRowAtIndexPath(*table, platform::TableViewCellEditingStyle::Delete,
                                                        {0, 45});
    EXPECT_EQ(inbox->tableViewNumberOfRowsInSection(*table, 0), kRows - 1);
    EXPECT_EQ(dateAt(44), BKInboxRowDate(at(kRows - 45)));
    EXPECT_EQ(dateAt(45), BKInboxRowDate(at(kRows - 47)));

    const auto navigation = driver.rootNavigationController();
    navigation->pushViewController(platform::ViewController::make<ProbeTableScreen>(), false);
    driver.runUntilIdle();
    // Stored while another screen is shown, so the inbox reads it when it comes back.
    store("BKChequeInquiryService", "chk1acc.wrongpassword", at(kRows));
    navigation->popViewControllerAnimated(false);
    driver.runUntilIdle();
    // 129 rows plus the new one make 130 again. The new reply leads at index 0, and at(83) moves
    // from index 45 to 46.
    EXPECT_EQ(inbox->tableViewNumberOfRowsInSection(*table, 0), kRows);
    EXPECT_EQ(dateAt(0), BKInboxRowDate(at(kRows)));
    EXPECT_EQ(dateAt(46), BKInboxRowDate(at(kRows - 47)));
    EXPECT_EQ(listedClasses(*inbox).size(), static_cast<std::size_t>(kRows));
}

// A reply stored while the list is shown (the drop-down menu's version check stores one) moves no
// row: each page is read on from the last row of the page before, so no row shows twice and none
// drops off the end, whichever pages the screen has kept; the reply shows from the next count on.
TEST_F(InboxScreenTest, AReplyStoredWhileTheListIsShownShiftsNoPage) {
    constexpr int kRows = 100; // five pages of twenty, more than the screen keeps
    ASSERT_NO_FATAL_FAILURE(storeNumberedRows(kRows));
    const auto inbox = showInbox();
    const auto dateAt = [&](int row) { return shownDate(*inbox, row); };
    // Reading the first page before storing fixes the pages the screen reads on from.
    for (int row = 0; row < 20; ++row)
        ASSERT_EQ(dateAt(row), BKInboxRowDate(at(kRows - 1 - row)));

    // Stored newest, while the list is shown. Row r must still show at(99 - r) on every later
    // read, even for rows 0 and 19 asked again.
    store("BKCheckVersionService", "vrs0vrs.current~5.96~|5.96|", at(kRows));
    std::vector<int> order;
    for (int row = 20; row < kRows; ++row)
        order.push_back(row);
    for (int row : {0, 19, 25, 99, 20})
        order.push_back(row);
    for (int row : order)
        EXPECT_EQ(dateAt(row), BKInboxRowDate(at(kRows - 1 - row))) << row;

    // After a reload the new reply leads, and the oldest row, at(0), moves to index 100.
    inbox->loadData();
    EXPECT_EQ(dateAt(0), BKInboxRowDate(at(kRows)));
    EXPECT_EQ(dateAt(kRows), BKInboxRowDate(at(0)));
}

// Newest first: the cheque reply is row 0, the unregistered class row 1, and the card reply row 2.
TEST_F(InboxScreenTest, ATappedRowIsReadAgainByItsClassIntoThePanel) {
    store("BKChequeInquiryService", "chk1acc.wrongpassword", at(3));
    store("BKNoSuchService", "bal1acc.wrongpassword", at(2));
    store("BKTransferCardtoCardStepTwoService+destName=Sara Rahimi", "ct41acc.wrongpassword", at(1));
    const auto inbox = showInbox();

    driver.tapRow(inbox->tableView(), {0, 0});
    // The dimming view is added with the panel and removed with it on close.
    EXPECT_EQ(panelText(*inbox), BKLocalizedString("acc.wrongpassword"));
    ASSERT_TRUE(panel(*inbox));
    EXPECT_TRUE(inbox->tableView()->superview()->viewWithTag(BKMessageReadingPanel::kDimmingTag));
    inbox->close();
    EXPECT_FALSE(panel(*inbox));
    EXPECT_FALSE(inbox->tableView()->superview()->viewWithTag(BKMessageReadingPanel::kDimmingTag));

    inbox->tableViewDidSelectRowAtIndexPath(*inbox->tableView(), {0, 1});
    EXPECT_EQ(panelText(*inbox), "") << "a class this version does not register reads as nothing";
    inbox->close();

    const auto& rows = inbox->allMessages();
    // The part before "+destName=" names the class, and the text after it is passed to the command
    // as its destination name. A class with no such suffix gets an empty name, and a class the
    // registry lacks gives no command.
    const auto card = BKMessageViewController::replayCommandFor(*rows[2]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->className(), "BKTransferCardtoCardStepTwoService");
    EXPECT_EQ(card->destName(), "Sara Rahimi");
    const auto plain = BKMessageViewController::replayCommandFor(*rows[0]);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->destName(), "");
    EXPECT_FALSE(BKMessageViewController::replayCommandFor(*rows[1]));
}

// Replies that change accounts, saved entries or the settings when they arrive live change nothing
// when read again, and reading archives nothing.
TEST_F(InboxScreenTest, ReadingAgainChangesNoRowAndNoSetting) {
    // Each reply below, arriving live, would change accounts, saved numbers or the stored mobile
    // number and code. Here each must only be shown.
    const std::string list = *test_bank::packDigitPairs("03001234599414"
                                                        "01001234560005");
    const std::string zeros15(15, '0');
    const std::string loan = "6200001004008";
    const std::string loanRecord = "|10" + loan + "000000000120000" + "14020115" + "0001" +
                                   "000000001500000" + "|Sara|14070115|" + "0036" + "0012" +
                                   "000000000000020" + "300|";
    const std::vector<std::pair<std::string, std::string>> replies = {
        {"BKMobileChangeStepTwoService", "cm20cm2.done|NewCode7|"},
        {"BKTransferAccountService", "rep0rep.done|" + list + "|1|"},
        {"BKAddAccountService", "new0new.done|" + list + "|1|"},
        {"BKSetDefaultAccountService", "def0def.done|" + list + "|1|"},
        {"BKDeleteAccountService", "rmv0rmv.done|" + list + "|1|"},
        {"BKTransferAccountsToMobileService", "rep0rep.done|" + list + "|1|"},
        {"BKChequeTranferDateService", "cht0cht.done"},
        {"BKFacilitiesInfoService", "loi0" + loanRecord},
        {"BKFacilitiesBankPaymentStepOneService", "il10" + loanRecord},
        {"BKResetConfirmService", "rst0rst.done|NewCode8|"},
    };
    // Stored at(0) upward, so the list runs in reverse of `replies`. The trace therefore names the
    // class from the inbox's own list.
    for (std::size_t i = 0; i < replies.size(); ++i)
        store(replies[i].first, replies[i].second, at(static_cast<double>(i)));
    const auto inbox = showInbox();
    const auto& utility = BKUtility::sharedUtility();
    // Captured before any row is read, so any change made by a reading shows on the first
    // mismatch.
    const std::string mobile = utility.MobileNumber(), code = utility.Code();

    for (int i = 0; i < static_cast<int>(replies.size()); ++i) {
        SCOPED_TRACE(inbox->allMessages()[static_cast<std::size_t>(i)]->classname());
        driver.tapRow(inbox->tableView(), {0, i});
        EXPECT_NE(panelText(*inbox), "<no panel>");
        inbox->close();
        // After each reading there are still no account or saved-number rows, no new message
        // (reading archives nothing), the same mobile number and code, and no pending change.
        EXPECT_EQ(count(Account::kEntityName), 0u);
        EXPECT_EQ(count(NumberStorage::kEntityName), 0u);
        EXPECT_EQ(count(Message::kEntityName), replies.size());
        EXPECT_EQ(utility.MobileNumber(), mobile);
        EXPECT_EQ(utility.Code(), code);
        EXPECT_FALSE(context().hasChanges());
    }
}

TEST_F(InboxScreenTest, PanelGrowsWithLongTextsAndSharesItsPictureWithoutTheButtonsLowerPart) {
    struct Case {
        platform::Size screen;
        std::size_t characters;
        bool tablet;
        double height;
    };
    // On a 320x504 phone the height steps at 160 characters (+56) and at 200 (+70), from a base of
    // 168, and 5000 characters stops at 404. On a 768x960 tablet the base is 240, and 160
    // characters adds 56.
    const Case cases[] = {
        {{320, 504}, 159, false, 168},      {{320, 504}, 160, false, 168 + 56},
        {{320, 504}, 199, false, 168 + 56}, {{320, 504}, 200, false, 168 + 70},
        {{320, 504}, 5000, false, 404},     {{768, 960}, 160, true, 240 + 56},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BKMessageReadingPanel::initialHeight(c.screen, c.characters, c.tablet), c.height)
            << c.characters;

    store("BKChequeInquiryService", "chk1acc.wrongpassword", at());
    const auto inbox = showInbox();
    // Records the share sheets presented while it lives; last() is the latest one.
    testing_support::RecordingShareSheets sheets;
    const auto shown = inbox->createAlertView("Short text");
    ASSERT_TRUE(shown);
    const platform::Rect screen = inbox->view()->frame();
    // Two thirds of the screen width plus 70, centred across it. A 320-point screen gives about
    // 283.3 points.
    const double width = 2 * screen.width() / 3 + 70;
    EXPECT_DOUBLE_EQ(shown->frame().width(), width);
    EXPECT_DOUBLE_EQ(shown->frame().midX(), screen.midX());
    std::shared_ptr<platform::TextView> body;
    std::vector<std::shared_ptr<platform::Button>> buttons;
    for (const auto& view : shown->subviews()) {
        if (auto text = std::dynamic_pointer_cast<platform::TextView>(view))
            body = text;
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
            buttons.push_back(button);
    }
    ASSERT_TRUE(body);
    ASSERT_EQ(buttons.size(), 2u);
    const double bodyHeight = body->frame().height();
    // The body is as tall as its text fits, truncated to whole points. The panel adds 115 to that
    // height and sits 20 points above centre, and the first button starts 50 points below the
    // body's height.
    EXPECT_EQ(bodyHeight, std::trunc(body->sizeThatFits({body->frame().width(), 0}).height));
    EXPECT_EQ(shown->frame().height(), bodyHeight + 115);
    EXPECT_EQ(shown->frame().minY(), screen.midY() - (bodyHeight + 115) / 2 - 20);
    EXPECT_EQ(buttons[0]->frame().minY(), bodyHeight + 50);

    // A text longer than the screen scrolls inside a box that stops 60 points short of the limit.
    inbox->close();
    // 6001 characters, far more than the screen holds, so the body must scroll.
    const auto tall = inbox->createAlertView(std::string(3000, 'a') + " " + std::string(3000, 'b'));
    for (const auto& view : tall->subviews()) {
        if (auto text = std::dynamic_pointer_cast<platform::TextView>(view)) {
            // However long the text, the body stays at least 60 points inside the limit for this
            // screen size.
            EXPECT_LE(text->frame().height(), BKMessageReadingPanel::limit(screen.size) - 60);
        }
    }
    inbox->close();

    const auto sharedPanel = inbox->createAlertView("Short text");
    // `buttons` still holds the first panel's buttons, closed above. Tapping its second one leaves
    // the panel now shown in place.
    buttons[1]->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    EXPECT_EQ(panel(*inbox), sharedPanel) << "the panel stays after sharing";
    buttons.clear();
    for (const auto& view : sharedPanel->subviews())
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
            buttons.push_back(button);
    // The shown panel's own second button shares it.
    buttons[1]->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    ASSERT_TRUE(sheets.last());
    const auto& items = sheets.last()->activityItems();
    ASSERT_EQ(items.size(), 1u);
    // The shared item is a JPEG of the panel; it must decode to be checked.
    const auto picture = platform::decodeJPEG(items[0].jpegData);
    ASSERT_TRUE(picture);
    // The picture may be scaled, so its width sets the scale. Its height must match the panel's
    // height less 55 points at that scale, within one pixel, leaving the buttons' lower part out.
    const double scale = static_cast<double>(picture->width) / sharedPanel->bounds().width();
    EXPECT_NEAR(picture->height, (sharedPanel->bounds().height() - 55) * scale, 1.0);
}

} // namespace
} // namespace inbox_screen_test
