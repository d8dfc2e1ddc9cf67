// The two lists with a toolbar, the inbox and the saved entries, as the customer works them: the
// toolbar leaves with the list, and one row goes by its delete control in editing mode or by a swipe,
// each through the row's delete button.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TableViewCellEditControl.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace toolbar_lists_test {
namespace {

// Opens the inbox or the saved entries pushed over a probe table screen, working on the delegate's
// store through the shared utility's context. storeRows saves four rows in an order that makes
// both lists show r3 to r0 from the top, and storedRows reads their names back from that same
// context. The tests go back from a list to check the toolbar leaves with it, or delete the second
// row from the top and compare store and table afterwards.
enum class List { Inbox, SavedEntries };

std::string nameOf(List list) {
    return list == List::Inbox ? "inbox" : "saved entries";
}

class ToolbarListsTest : public ScreenTest {
protected:
    // The delegate's context goes to the shared utility, whose context every helper here and both
    // lists use.
    ToolbarListsTest() { BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext()); }

    platform::ManagedObjectContext& context() { return *BKUtility::sharedUtility().managedObjectContext(); }

    // Four rows of the list, "r0" to "r3"; the inbox lists the newest first, the saved entries in the
    // order they were stored, so that both show r3, r2, r1, r0 from the top.
    void storeRows(List list) {
        for (int i = 0; i < 4; ++i) {
            if (list == List::Inbox) {
                auto row = context().insertNewObjectForEntityForName<Message>(Message::kEntityName);
                row->setClassname("r" + std::to_string(i));
                row->setMessage({'b', 'a', 'l'});
                // Action dates one second apart, so r3 is the newest and shows first.
                row->setActiondate(platform::Date{1'500'000'000.0 + i});
            } else {
                auto row =
                    context().insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
                // Stored in the order r3, r2, r1, r0, each with its own number and name.
                row->setNumber("603799123456789" + std::to_string(3 - i));
                row->setName("r" + std::to_string(3 - i));
                row->setType(NumberStorage::Card);
            }
        }
        platform::Error error;
        // Saved, so the lists fetch the rows when they load.
        ASSERT_TRUE(context().save(&error));
    }

    // The names of the rows left in the store, sorted.
    std::vector<std::string> storedRows(List list) {
        platform::Error error;
        const auto entity = list == List::Inbox ? Message::kEntityName : NumberStorage::kEntityName;
        std::vector<std::string> names;
        for (const auto& object : context().executeFetchRequest({entity, {}, {}, 0}, &error)) {
            // A reply is named by its class name, an entry by its name.
            if (auto message = std::dynamic_pointer_cast<Message>(object))
                names.push_back(message->classname());
            else if (auto entry = std::dynamic_pointer_cast<NumberStorage>(object))
                names.push_back(entry->name());
        }
        // Sorted, so the comparison does not depend on the order either list shows.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The list pushed over a screen, as the menus open it.
    std::shared_ptr<BKTableViewController> open(List list) {
        // The probe screen as root gives the back button somewhere to go.
        driver.showScreen(platform::ViewController::make<ProbeTableScreen>());
        auto screen = std::dynamic_pointer_cast<BKTableViewController>(BKInstantiateLanguageScreen(
            list == List::Inbox ? BKMessageViewController::kIdentifier : BKSavedEntriesScreen::kIdentifier));
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        // An animated push, as the menus open it, finished by advancing past the transition.
        driver.rootNavigationController()->pushViewController(screen, true);
        driver.advance(platform::kPushTransitionDuration);
        return screen;
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(ToolbarListsTest, TheToolbarLeavesWithTheList) {
    for (const auto list : {List::Inbox, List::SavedEntries}) {
        SCOPED_TRACE(nameOf(list));
        const auto screen = open(list);
        ASSERT_TRUE(screen);
        const auto navigation = driver.rootNavigationController();
        // The toolbar, with its delete button, is shown while the list is on top.
        EXPECT_FALSE(navigation->toolbar().isHidden());
        ASSERT_TRUE(driver.findText(BKLocalizedString("APPLICATION_UI_DELETE")));

        driver.tapBack();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeTableViewController"});
        // After going back the toolbar is hidden, off screen and its delete text gone, and the
        // list's view has left the window.
        EXPECT_TRUE(navigation->isToolbarHidden());
        EXPECT_FALSE(platform::isShownOnScreen(navigation->toolbar()));
        EXPECT_FALSE(driver.findText(BKLocalizedString("APPLICATION_UI_DELETE")));
        EXPECT_EQ(screen->view()->window(), nullptr);
    }
}

TEST_F(ToolbarListsTest, OneRowGoesByItsDeleteControlOrBySwipingIt) {
    for (const auto list : {List::Inbox, List::SavedEntries}) {
        for (const bool swipe : {false, true}) {
            SCOPED_TRACE(nameOf(list) + (swipe ? ", swiped" : ", by the delete control"));
            // Each of the four passes starts from an empty inbox and no saved entries; the fixture
            // and store are shared by all passes.
            for (const auto& entity : {Message::kEntityName, NumberStorage::kEntityName}) {
                platform::Error error;
                for (const auto& object : context().executeFetchRequest({entity, {}, {}, 0}, &error))
                    context().deleteObject(object);
                context().save(&error);
            }
            storeRows(list);
            const auto screen = open(list);
            ASSERT_TRUE(screen);
            const auto table = screen->tableView();
            if (swipe) {
                // Row 1 from the top, which holds r2 in both lists.
                driver.swipeRowLeft(table, {0, 1});
            } else {
                // The toolbar's delete button puts the table in editing mode, where each row has a
                // delete control.
                driver.tapText(BKLocalizedString("APPLICATION_UI_DELETE"));
                ASSERT_TRUE(table->isEditing());
                const auto cell = platform::bringRowIntoView(*table, {0, 1});
                ASSERT_TRUE(cell && cell->editControl());
                driver.tap(cell->editControl());
                EXPECT_TRUE(cell->editControl()->isShowingConfirmation());
            }
            // Both ways end at the same delete button, on row 1 only.
            const auto button = table->deleteConfirmationButton();
            ASSERT_TRUE(button);
            EXPECT_EQ(table->indexPathShowingDeleteConfirmation(), (platform::IndexPath{0, 1}));
            EXPECT_EQ(button->title(), BKLocalizedString("APPLICATION_UI_DELETE"));
            EXPECT_EQ(storedRows(list).size(), 4u) << "nothing goes before the button is tapped";

            driver.tap(button);
            // r2 is gone from the store and the table has three rows; the deletion is already
            // saved and asks nothing more.
            EXPECT_EQ(storedRows(list), (std::vector<std::string>{"r0", "r1", "r3"}));
            EXPECT_EQ(table->numberOfRowsInSection(0), 3);
            EXPECT_FALSE(context().hasChanges());
            EXPECT_FALSE(driver.visibleAlert()) << "no further question";
        }
    }
}

} // namespace
} // namespace toolbar_lists_test
