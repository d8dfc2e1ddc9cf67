// The saved-entry list as the customer sees it, drawn with the real fonts in both languages: a card in
// groups, an IBAN after "IR", an unnamed account, and the bar's help and round plus; and the list
// while one entry is being deleted.
#include "core/model/NumberStorage.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCellEditControl.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace saved_entry_list_snapshot_test {
namespace {

// The texts of the screen, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKDeleteAutoCompletesViewController_Title",
     {"Saved entries", "شماره‌های ذخیره‌شده"}},
    {"APPLICATION_UI_DELETE", {"Delete", "حذف"}},
    {"APPLICATION_UI_DELETEALL", {"Delete all", "حذف همه"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_ACCOUNTNUMBER", {"Account number", "شماره حساب"}},
    {"APPLICATION_UI_SHEBANUMBER", {"IBAN", "شماره شبا"}},
    {"APPLICATION_UI_FACILITIESNUMBER", {"Loan number", "شماره تسهیلات"}},
};

class SavedEntryListSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    SavedEntryListSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        auto& context = store();
        const struct {
            const char* number;
            const char* name;
            std::int64_t type;
        } rows[] = {
            {"6037991234567890", "Mina", NumberStorage::Card},
            {"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN},
            {"0123456789012", nullptr, NumberStorage::AccountNumber},
            {"6123456789012", "Car", NumberStorage::Loan},
        };
        for (const auto& stored : rows) {
            auto row = context.insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
            row->setNumber(stored.number);
            row->setType(stored.type);
            if (stored.name)
                row->setName(stored.name);
        }
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    std::shared_ptr<BKDeleteAutoCompletesViewController> showList() {
        auto list = std::dynamic_pointer_cast<BKDeleteAutoCompletesViewController>(
            fromStoryboard(BKSavedEntriesScreen::kIdentifier));
        if (list) {
            driver.showScreen(list);
            driver.advance(1);
        }
        return list;
    }
};

TEST_P(SavedEntryListSnapshotTest, GeneralList) {
    ASSERT_TRUE(showList());
    expectScreenMatches("saved_entries");
}

// Deleting one entry: the delete control on every row, the second one's turned upright and its delete
// button at the row's end, the row's text kept clear of it.
TEST_P(SavedEntryListSnapshotTest, DeletingOneEntry) {
    const auto list = showList();
    ASSERT_TRUE(list);
    driver.tapText(english() ? "Delete" : "حذف");
    const auto cell = list->tableView()->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(cell && cell->editControl());
    driver.tap(cell->editControl());
    ASSERT_TRUE(list->tableView()->deleteConfirmationButton());
    expectScreenMatches("saved_entries_deleting");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SavedEntryListSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace saved_entry_list_snapshot_test
