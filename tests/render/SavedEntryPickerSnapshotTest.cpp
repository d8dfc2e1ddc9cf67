// The saved-entry picker that a form opens over a card field, as the customer sees it, drawn with the
// real fonts in both languages: titled by its kind, its search bar saying what it searches, the rows
// reading from the language's side; and the picker of a kind with nothing saved, which says so.
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace saved_entry_picker_snapshot_test {
namespace {

// The texts the picker shows, fixed by the test so that the pictures change only when the picker does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"APPLICATION_UI_SAVEDENTRY_CARDS", {"Saved cards", "کارت‌های ذخیره‌شده"}},
    {"APPLICATION_UI_SAVEDENTRY_LOANS", {"Saved loans", "تسهیلات ذخیره‌شده"}},
    {"APPLICATION_UI_SAVEDENTRY_SEARCH", {"Number or name", "شماره یا نام"}},
    {"APPLICATION_UI_SAVEDENTRY_NONE",
     {"Nothing saved matches. Type the number above and tap OK.",
      "مورد ذخیره‌شده‌ای پیدا نشد. "
      "شماره را در بالا بنویسید و تأیید را بزنید."}},
    {"APPLICATION_UI_OK", {"OK", "تأیید"}},
    {"APPLICATION_UI_CANCEL", {"Cancel", "انصراف"}},
};

class SavedEntryPickerSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    SavedEntryPickerSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        store();
        auto& utility = BKUtility::sharedUtility();
        utility.saveUsedNumberWithTypeAndName("6037991234567890", NumberStorage::Card,
                                              english() ? "Mina" : "مینا");
        utility.saveUsedNumberWithType("6219861111111111", NumberStorage::Card);
        driver.showScreen(form);
    }

    // Opens the picker of `type` over the form as a form does, then puts the keyboard away.
    void openPicker(std::int32_t type) {
        auto picker = std::dynamic_pointer_cast<BKSearchTableViewController>(
            fromStoryboard(std::string(BKSearchTableViewController::kStoryboardIdentifier)));
        ASSERT_TRUE(picker);
        picker->setTextField(platform::View::make<platform::TextField>());
        picker->setAutocompleteType(type);
        form->presentViewController(platform::NavigationController::initWithRootViewController(picker), true);
        driver.advance(1);
        picker->view()->endEditing(true);
        driver.advance(1);
    }

    std::shared_ptr<platform::ViewController> form =
        platform::ViewController::make<platform::ViewController>();
};

TEST_P(SavedEntryPickerSnapshotTest, SavedCards) {
    ASSERT_NO_FATAL_FAILURE(openPicker(BKSearchTableViewController::kTypeCard));
    expectScreenMatches("saved_entry_picker");
}

TEST_P(SavedEntryPickerSnapshotTest, NothingSaved) {
    ASSERT_NO_FATAL_FAILURE(openPicker(BKSearchTableViewController::kTypeLoan));
    expectScreenMatches("saved_entry_picker_empty");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, SavedEntryPickerSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace saved_entry_picker_snapshot_test
