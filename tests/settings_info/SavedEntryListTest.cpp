// The saved-entry list: what each row shows, the invalid IBAN purged once shown, the mode's entries,
// deleting one and all (one save, a failure undone and told), the edit question and the bar's plus.
#include "tests/settings_info/SavedEntryScreenTest.h"

#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "settings_info/BKAddAutoCompleteViewController.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "settings_info/BKMessageCell.h"
#include "testing/HeldStoreFile.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/StoreFileSearch.h"
#include "ui/BKHelpViewController.h"

namespace saved_entry_list_test {
namespace {

using platform::IndexPath;

class SavedEntryListTest : public SavedEntryScreenTest {
protected:
    // "number | caption" of every row, as the table draws them.
    std::vector<std::string> rowTexts(BKDeleteAutoCompletesViewController& list) {
        auto table = list.tableView();
        std::vector<std::string> texts;
        const int rows = list.tableViewNumberOfRowsInSection(*table, 0);
        for (int i = 0; i < rows; ++i) {
            auto cell =
                std::dynamic_pointer_cast<BKMessageCell>(list.tableViewCellForRowAtIndexPath(*table, {0, i}));
            EXPECT_TRUE(cell);
            if (cell)
                texts.push_back(cell->messageLabel()->text() + " | " + cell->dateTimeLabel()->text());
        }
        return texts;
    }

    // Swipes row `row` of the list to the left and taps the delete button it shows.
    void swipeDelete(BKDeleteAutoCompletesViewController& list, int row) {
        const auto table = list.tableView();
        driver.swipeRowLeft(table, {0, row});
        const auto button = table->deleteConfirmationButton();
        ASSERT_TRUE(button);
        driver.tap(button);
        driver.runUntilIdle();
    }

    // Shows the list again, as a return from a screen above it does.
    void showAgain(BKDeleteAutoCompletesViewController& list) {
        list.viewWillAppear(false);
        driver.runUntilIdle();
    }

    const std::vector<SavedEntry> everyKind = {{"6037991234567890", "Mina", NumberStorage::Card},
                                               {"0123456789012", std::nullopt, NumberStorage::AccountNumber},
                                               {"1234567890123", "Car", NumberStorage::Loan},
                                               {"9876543210", "Water", NumberStorage::Bill}};
};

TEST_F(SavedEntryListTest, RowsShowTheNumberAndItsKindWithTheName) {
    store({{"6037991234567890", "Mina", NumberStorage::Card},
           {"603799123456789", std::nullopt, NumberStorage::Card},
           {"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN},
           {"0123456789012", std::nullopt, NumberStorage::AccountNumber},
           {"1234567890123", "Car", NumberStorage::Loan},
           {"9876543210", "Water", NumberStorage::Bill},
           {"42", "Odd", 7}});
    const auto list = showList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), "Saved entries");
    EXPECT_EQ(rowTexts(*list), (std::vector<std::string>{
                                   "6037-9912-3456-7890 | Card number  Mina",
                                   "603799123456789 | Card number",
                                   "IR06 0012 3456 7890 1234 5678 90 | IBAN  Rent",
                                   "0123456789012 | Account number",
                                   "1234567890123 | Loan number  Car",
                                   "42 | ",
                               }));
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(*list->tableView(), {0, 0}), 84);
    const auto toolbar = list->toolbarItems();
    ASSERT_EQ(toolbar.size(), 3u);
    EXPECT_EQ(toolbar[0]->title(), "Delete");
    EXPECT_EQ(toolbar[2]->title(), "Delete all");
    EXPECT_FALSE(driver.rootNavigationController()->isToolbarHidden());
}

TEST_F(SavedEntryListTest, TheBillsModeListsTheBillsAlone) {
    store(everyKind);
    const auto list = showList(true);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->navigationItem().title(), text("SAVED_BILLS_TITLE"));
    EXPECT_EQ(rowTexts(*list), std::vector<std::string>{"9876543210 | Bill ID  Water"});
}

// An IBAN entry that holds no IBAN leaves the store as the list is read, and shows once: every drawing
// pass draws it, and the next showing has it no more.
TEST_F(SavedEntryListTest, AnInvalidIBANIsPurgedAndShownOnceAsInvalid) {
    store({{"0600123456789012345678", "Short", NumberStorage::IBAN},
           {"6037991234567890", std::nullopt, NumberStorage::Card},
           {"IR0600 1234 5678 9012 3456", std::nullopt, NumberStorage::IBAN}});
    const auto list = showList();
    ASSERT_TRUE(list);
    const std::vector<std::string> shown = {"Invalid data, removed | IBAN  Short",
                                            "6037-9912-3456-7890 | Card number",
                                            "Invalid data, removed | IBAN"};
    EXPECT_EQ(rowTexts(*list), shown);
    EXPECT_EQ(rowTexts(*list), shown) << "drawing again changes nothing";
    EXPECT_EQ(entries(), (std::vector<SavedEntry>{{"6037991234567890", std::nullopt, NumberStorage::Card}}));
    EXPECT_FALSE(context().hasChanges());

    showAgain(*list);
    EXPECT_EQ(rowTexts(*list), std::vector<std::string>{"6037-9912-3456-7890 | Card number"});
}

// An IBAN an earlier version saved in another form ("IR" and its digits as printed, dashed, or the
// digits alone) is hers: the list shows it and the store keeps it, rewritten in the stored form, once;
// one that then repeats an entry of the same IBAN and name is the same entry, kept once.
TEST_F(SavedEntryListTest, AnIBANSavedInAnEarlierFormIsKeptInTheStoredForm) {
    store({{"IR98 0012 3456 7890 1234 5678 90", "Rent", NumberStorage::IBAN},
           {"IR06-0012-3456-7890-1234-5678-90", std::nullopt, NumberStorage::IBAN},
           {"IR۱۲۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴۵۶۷۸۹۰", "Shop", NumberStorage::IBAN},
           {"5500 1234 5678 9012 3456 7890", "Car", NumberStorage::IBAN},
           {"550012345678901234567890", "Car", NumberStorage::IBAN}});
    const auto list = showList();
    ASSERT_TRUE(list);
    const std::vector<std::string> shown = {
        "IR98 0012 3456 7890 1234 5678 90 | IBAN  Rent", "IR06 0012 3456 7890 1234 5678 90 | IBAN",
        "IR12 0012 3456 7890 1234 5678 90 | IBAN  Shop", "IR55 0012 3456 7890 1234 5678 90 | IBAN  Car"};
    EXPECT_EQ(rowTexts(*list), shown);
    EXPECT_TRUE(env.alerts().alerts().empty());
    EXPECT_FALSE(context().hasChanges());
    const std::vector<SavedEntry> stored = {
        {"9800 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN},
        {"0600 1234 5678 9012 3456 7890", std::nullopt, NumberStorage::IBAN},
        {"1200 1234 5678 9012 3456 7890", "Shop", NumberStorage::IBAN},
        {"5500 1234 5678 9012 3456 7890", "Car", NumberStorage::IBAN}};
    EXPECT_EQ(entries(), stored);

    showAgain(*list);
    EXPECT_EQ(rowTexts(*list), shown);
    EXPECT_EQ(entries(), stored);
}

// A rewrite that cannot be saved is told as a failed save is, and deletes nothing: the entry stays
// listed in the form it has, and the next reading writes it.
TEST_F(SavedEntryListTest, AnEarlierFormThatCannotBeRewrittenStaysAndIsToldOf) {
    const SavedEntry earlier = {"IR98 0012 3456 7890 1234 5678 90", "Rent", NumberStorage::IBAN};
    store(earlier);
    testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, "UPDATE");
    const auto list = showList();
    ASSERT_TRUE(list);
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts().front().message, text("ERR_NOT_SAVED"));
    env.alerts().clear();
    const std::vector<std::string> shown = {"IR98 0012 3456 7890 1234 5678 90 | IBAN  Rent"};
    EXPECT_EQ(rowTexts(*list), shown);
    EXPECT_EQ(entries(), std::vector<SavedEntry>{earlier});
    EXPECT_FALSE(context().hasChanges());

    testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, "UPDATE");
    showAgain(*list);
    EXPECT_TRUE(env.alerts().alerts().empty());
    EXPECT_EQ(rowTexts(*list), shown);
    EXPECT_EQ(entries(),
              (std::vector<SavedEntry>{{"9800 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN}}));
}

// Lengths are counted in characters: numbers typed with Persian digits (two bytes each) are grouped,
// shown as stored and kept exactly as their ASCII twins are.
TEST_F(SavedEntryListTest, NumbersOfPersianDigitsAreMeasuredInCharacters) {
    const std::vector<SavedEntry> persian = {{"۶۰۳۷۹۹۱۲۳۴۵۶۷۸۹۰", std::nullopt, NumberStorage::Card},
                                             {"۶۰۳۷۹۹۱۲", std::nullopt, NumberStorage::Card},
                                             {"۰۶۰۰ ۱۲۳۴ ۵۶۷۸ ۹۰۱۲ ۳۴۵۶ ۷۸۹۰", "Rent", NumberStorage::IBAN}};
    store(persian);
    const auto list = showList();
    ASSERT_TRUE(list);
    EXPECT_EQ(rowTexts(*list),
              (std::vector<std::string>{"۶۰۳۷-۹۹۱۲-۳۴۵۶-۷۸۹۰ | Card number", "۶۰۳۷۹۹۱۲ | Card number",
                                        "IR۰۶ ۰۰۱۲ ۳۴۵۶ ۷۸۹۰ ۱۲۳۴ ۵۶۷۸ ۹۰ | IBAN  Rent"}));
    EXPECT_EQ(entries(), persian);
}

TEST_F(SavedEntryListTest, ASwipedRowIsDeletedAtOnce) {
    store(everyKind);
    const auto list = showList();
    ASSERT_TRUE(list);
    auto table = list->tableView();
    EXPECT_EQ(list->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*table, {0, 1}), "Delete");
    swipeDelete(*list, 1);
    EXPECT_EQ(takeAlert(), "<no alert>");
    EXPECT_EQ(rowTexts(*list), (std::vector<std::string>{"6037-9912-3456-7890 | Card number  Mina",
                                                         "1234567890123 | Loan number  Car"}));
    EXPECT_EQ(entries().size(), 3u);
    EXPECT_FALSE(context().hasChanges());
    // Gone from every file of the data folder, the store's write-ahead log included.
    EXPECT_EQ(testing_support::dataFolderFilesHolding("0123456789012"), std::vector<std::string>{});
    EXPECT_FALSE(testing_support::dataFolderFilesHolding("1234567890123").empty());

    list->btnEdit_tap();
    EXPECT_TRUE(table->isEditing());
    list->btnEdit_tap();
    EXPECT_FALSE(table->isEditing());
}

// A swipe delete the store cannot save, in either mode, while another program holds the store's write
// lock or the store refuses the deletion: she is told, the row stays, and nothing of it is left pending
// for a later save to commit. Once the store takes writes again, the same swipe deletes it.
TEST_F(SavedEntryListTest, ASwipeDeleteThatCannotBeSavedIsToldAndTheRowStays) {
    for (const bool billsOnly : {false, true}) {
        for (const bool locked : {true, false}) {
            SCOPED_TRACE(std::string(billsOnly ? "bills" : "general") + (locked ? ", locked" : ", refused"));
            deleteEveryEntry();
            store(everyKind);
            const auto list = showList(billsOnly);
            ASSERT_TRUE(list);
            const auto before = rowTexts(*list);
            const auto stored = entries();
            {
                std::optional<testing_support::StoreFileHold> lock;
                if (locked)
                    lock.emplace(storePath(), testing_support::StoreFileHold::Reach::Writes);
                else
                    testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, "DELETE");
                swipeDelete(*list, 0);
                EXPECT_EQ(takeAlert(), "Attention / " + text("ERR_NOT_SAVED"));
                EXPECT_EQ(rowTexts(*list), before);
                EXPECT_EQ(entries(), stored);
                EXPECT_FALSE(context().hasChanges());
                if (!locked)
                    testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, "DELETE");
            }
            // Another save writes its own change alone.
            BKUtility::sharedUtility().saveUsedNumberWithType("5022291234567890", NumberStorage::Card);
            EXPECT_EQ(entries().size(), stored.size() + 1);

            swipeDelete(*list, 0);
            EXPECT_EQ(takeAlert(), "<no alert>");
            EXPECT_EQ(rowTexts(*list), std::vector<std::string>(before.begin() + 1, before.end()));
            EXPECT_EQ(entries().size(), stored.size());
        }
    }
}

// Delete all asks first; the general mode takes every saved entry, bills too, the bills mode the bills
// alone; an empty list still reports success; Cancel keeps everything.
TEST_F(SavedEntryListTest, DeleteAllTakesTheEntriesOfTheMode) {
    struct Case {
        bool billsOnly;
        bool empty;
        int button;
        std::size_t left;
        const char* alert;
    };
    const std::vector<Case> cases = {
        {false, false, 1, 0, "Attention / Deleted."},
        {true, false, 1, 3, "Attention / Deleted."},
        {false, true, 1, 0, "Attention / Deleted."},
        {true, false, 0, 4, "<no alert>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.billsOnly) + " " + std::to_string(c.empty) + " " +
                     std::to_string(c.button));
        deleteEveryEntry();
        if (!c.empty)
            store(everyKind);
        const auto list = showList(c.billsOnly);
        ASSERT_TRUE(list);
        list->btnSearch_tap();
        const auto question = driver.visibleAlert();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->title + " / " + question->message,
                  "Warning / Delete every saved entry of this list?");
        EXPECT_EQ(question->buttonTitles, (std::vector<std::string>{"Cancel", "OK"}));
        driver.tapAlertButton(c.button);
        driver.runUntilIdle();
        EXPECT_EQ(takeAlert(), c.alert);
        EXPECT_EQ(entries().size(), c.left);
        if (c.button == 1) {
            EXPECT_TRUE(list->allNumbers().empty());
            for (const auto& entry : entries())
                EXPECT_NE(entry.type, NumberStorage::Bill);
            EXPECT_EQ(testing_support::dataFolderFilesHolding("9876543210"), std::vector<std::string>{})
                << "the bill's number is in no file of the data folder";
        }
    }
}

// A delete-all that cannot be saved is undone: nothing pending is left for a later save to commit, the
// list shows the store as it is, and the error is told instead of success.
TEST_F(SavedEntryListTest, ADeleteAllThatCannotBeSavedDeletesNothingAndSaysSo) {
    store(everyKind);
    const auto list = showList();
    ASSERT_TRUE(list);
    testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, "DELETE");
    list->btnSearch_tap();
    driver.tapAlertButton(1);
    driver.runUntilIdle();
    EXPECT_EQ(takeAlert(),
              "Attention / Nothing was deleted: this device could not save the change. Please try again.");
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(list->allNumbers().size(), 3u);
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(*list->tableView(), 0), 3);

    // The next unrelated save writes only its own change.
    BKUtility::sharedUtility().saveUsedNumberWithType("5022291234567890", NumberStorage::Card);
    EXPECT_EQ(entries().size(), 5u);

    testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, "DELETE");
    list->btnSearch_tap();
    driver.tapAlertButton(1);
    driver.runUntilIdle();
    EXPECT_EQ(takeAlert(), "Attention / Deleted.");
    EXPECT_TRUE(entries().empty());
}

// A tapped row asks first; OK opens the edit screen with the entry as stored (an absent name stays
// absent), Cancel opens nothing.
TEST_F(SavedEntryListTest, ARowTapAsksThenOpensTheEditScreen) {
    store({{"0123456789012", std::nullopt, NumberStorage::AccountNumber},
           {"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN}});
    const auto list = showList();
    ASSERT_TRUE(list);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        driver.tapRow(list->tableView(), {0, row});
        const auto question = driver.visibleAlert();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->message, "Edit this saved entry?");
        EXPECT_EQ(question->buttonTitles, (std::vector<std::string>{"Cancel", "OK"}));
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKDeleteAutoCompletesViewController"});
        EXPECT_EQ(list->selectedNumberStored(), list->allNumbers()[static_cast<std::size_t>(row)]);

        driver.tapRow(list->tableView(), {0, row});
        driver.tapAlertButton(1);
        driver.advance(platform::kPushTransitionDuration);
        const auto edit = std::dynamic_pointer_cast<BKEditAutoCompleteViewController>(driver.visibleScreen());
        ASSERT_TRUE(edit);
        const SavedEntry stored = entries()[static_cast<std::size_t>(row)];
        EXPECT_EQ(edit->numberStoredName(), stored.name);
        EXPECT_EQ(edit->numberStoredNumber(), stored.number);
        EXPECT_EQ(edit->numberStoredType(), stored.type);
        driver.rootNavigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
    }
}

// The bar holds the help button outermost and the round plus beside it, both 26 by 40; the plus opens
// the add screen in the list's mode.
TEST_F(SavedEntryListTest, TheBarsPlusOpensTheAddScreenInTheListsMode) {
    for (const bool billsOnly : {false, true}) {
        SCOPED_TRACE(billsOnly);
        const auto list = showList(billsOnly);
        ASSERT_TRUE(list);
        const auto& items = list->navigationItem().rightBarButtonItems();
        ASSERT_EQ(items.size(), 2u);
        const auto help = std::dynamic_pointer_cast<platform::Button>(items[0]->customView());
        const auto plus = std::dynamic_pointer_cast<platform::Button>(items[1]->customView());
        ASSERT_TRUE(help && plus);
        EXPECT_EQ(help->buttonType(), platform::ButtonType::Custom);
        EXPECT_EQ(plus->buttonType(), platform::ButtonType::ContactAdd);
        EXPECT_EQ(plus->frame().size, (platform::Size{26, 40}));
        EXPECT_EQ(help->frame().size, (platform::Size{26, 40}));
        driver.tap(plus);
        driver.advance(platform::kPushTransitionDuration);
        const auto add = std::dynamic_pointer_cast<BKAddAutoCompleteViewController>(driver.visibleScreen());
        ASSERT_TRUE(add);
        EXPECT_EQ(add->useForSavedBills(), billsOnly);
        EXPECT_TRUE(driver.rootNavigationController()->isToolbarHidden());
    }
}

// The help of the list and of the add screen speaks of the mode: the bills have texts of their own.
TEST_F(SavedEntryListTest, TheHelpFollowsTheMode) {
    struct Case {
        bool billsOnly;
        bool addScreen;
        const char* key;
    };
    const std::vector<Case> cases = {{false, false, "BKDeleteAutoCompletesViewController"},
                                     {true, false, "BKDeleteAutoCompletesViewControllerForBills"},
                                     {false, true, "BKAddAutoCompleteViewController"},
                                     {true, true, "BKAddAutoCompleteViewControllerForBills"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto list = showList(c.billsOnly);
        ASSERT_TRUE(list);
        std::shared_ptr<platform::ViewController> screen = list;
        if (c.addScreen) {
            list->btnADD_tap();
            driver.advance(platform::kPushTransitionDuration);
            screen = driver.visibleScreen();
        }
        // The list's help stands outermost; the add screen's stands beside Done.
        const auto& items = screen->navigationItem().rightBarButtonItems();
        ASSERT_EQ(items.size(), 2u);
        const auto help =
            std::dynamic_pointer_cast<platform::Button>(items[c.addScreen ? 1 : 0]->customView());
        ASSERT_TRUE(help);
        driver.tap(help);
        const auto shown = std::dynamic_pointer_cast<BKHelpViewController>(
            driver.rootNavigationController()->presentedViewController());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->helpString(), text(c.key));
        EXPECT_FALSE(shown->isMainPage());
        driver.advance(1);
        shown->dismissViewControllerAnimated(false);
        driver.advance(1);
    }
}

} // namespace
} // namespace saved_entry_list_test
