// The saved-entry list as the customer sees it, drawn with the real fonts in both languages: a card in
// groups, an IBAN after "IR", an unnamed account, and the bar's help and round plus.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextMetrics.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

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

struct Picture {
    const char* reference;
    int language;
};

class SavedEntryListSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    SavedEntryListSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(GetParam().language);
        utility.setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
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
    ~SavedEntryListSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_P(SavedEntryListSnapshotTest, GeneralList) {
    auto list = std::dynamic_pointer_cast<BKDeleteAutoCompletesViewController>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(BKSavedEntriesScreen::kIdentifier));
    ASSERT_TRUE(list);
    driver.showScreen(list);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("saved_entries_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SavedEntryListSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
