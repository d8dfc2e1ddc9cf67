// The first run's account list, which the device could not save: the screens that find no account say
// that the list could not be saved, never that the customer has no account.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKAccountPasswordFormViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "onboarding/BKInitialSettingsAccountListViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/foundation/DataFolder.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/Label.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "testing/FormTyping.h"
#include "testing/FullDisk.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/bank_server/DigitPacking.h"

#include <gtest/gtest.h>

namespace first_run_account_list_not_saved_test {
namespace {

using testing_support::ScriptedReply;

std::string headerText(platform::TableView& table, int section) {
    auto header = table.headerViewForSection(section);
    if (header)
        for (const auto& view : header->subviews())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
    return "<no header>";
}

// What the balance form says when its account row is tapped.
std::string balanceFormAccountAlert(testing_support::Driver& driver) {
    auto form = std::dynamic_pointer_cast<BKAccountPasswordFormViewController>(
        platform::Storyboard::named("Storyboard_en")
            ->instantiateViewControllerWithIdentifier("balanceViewController"));
    if (!form)
        return "<no balance form>";
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {BKAccountPasswordFormViewController::kAccountSection, 0});
    const auto alert = driver.visibleAlert();
    if (!alert)
        return "<no alert>";
    driver.tapAlertButton(0);
    return alert->message;
}

// A first run in English, up to the passcode's "save", with the application's store.
class FirstRunAccountListNotSavedTest : public ScreenTest {
protected:
    FirstRunAccountListNotSavedTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Creates the passcode as a first run does; the bank answers "save" with a user code and "lif"
    // with `lifReply`, and the first account list becomes the root.
    std::shared_ptr<BKInitialSettingsAccountListViewController> createPasscode(const std::string& lifReply) {
        auto& utility = BKUtility::sharedUtility();
        utility.setCode("");
        utility.setIsRegister(false);
        auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("passcodeView"));
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        const std::string passcode = "kq9x7m2w";
        network->expect(std::string("mobile=") + kMobile + "&user=&msg=save+" + passcode,
                        ScriptedReply::ok("code=Nw5Code9"));
        network->expect(std::string("mobile=") + kMobile + "&user=Nw5Code9&msg=lif|4.0",
                        ScriptedReply::ok(lifReply));
        testing_support::typeInto(driver, screen->passcodeField(0), passcode);
        testing_support::typeInto(driver, screen->passcodeField(1), passcode);
        driver.tapRow(screen->tableView(), {1, 0});
        driver.runUntilIdle();
        return std::dynamic_pointer_cast<BKInitialSettingsAccountListViewController>(driver.visibleScreen());
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(FirstRunAccountListNotSavedTest,
       TheListAndTheBalanceFormSayTheListWasNotSavedRatherThanThatThereIsNone) {
    const std::string twoAccounts = *test_bank::packDigitPairs("0100123456000"
                                                               "1"
                                                               "0300123459941"
                                                               "3");
    const struct {
        const char* what;
        std::string lifReply;
        bool refused;
        const char* listHeaderKey;
        const char* formAlertKey;
    } cases[] = {
        {"two accounts the device cannot save", "lif0acc.lif|" + twoAccounts + "|0|", true,
         "ACCOUNT_LIST_NOT_SAVED", "ACCOUNT_LIST_NOT_SAVED"},
        // Stored, a list clears what the failed one left for the run.
        {"the bank lists no account", "lif0acc.lif||0|", false,
         "APPLICTION_UI_YOU_DONT_HAVE_ANY_REGISTERED_ACCOUNT", "APPLICATION_UI_NOACCOUNT"},
    };
    const auto storePath = app->persistentStoreCoordinator()->storePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refused)
            testing_support::refuseStoreWrites(storePath, "Account");
        auto list = createPasscode(c.lifReply);
        ASSERT_TRUE(list) << "the first account list is the root";
        EXPECT_TRUE(list->allAccounts().empty());
        EXPECT_EQ(headerText(*list->tableView(), 0), BKLocalizedString(c.listHeaderKey));
        EXPECT_EQ(balanceFormAccountAlert(driver), BKLocalizedString(c.formAlertKey));
        if (c.refused)
            testing_support::allowStoreWrites(storePath, "Account");
    }
}

// The very first launch on a device without room: the store cannot even be made, nor the folder that
// holds it when it is not there yet. She is told so in her language, and no screen says that she has
// no account.
class FirstLaunchOnAFullDiskTest : public ::testing::TestWithParam<bool> {
protected:
    testing_support::TestEnvironment env;
    testing_support::FullDisk disk;
    testing_support::Driver driver{env};
};

TEST_P(FirstLaunchOnAFullDiskTest, SheIsToldAndNoScreenSaysSheHasNoAccount) {
    const bool storeFolderMade = GetParam();
    if (storeFolderMade) {
        ASSERT_TRUE(platform::DataFolder::makePrivateFolder(platform::DataFolder::documents()));
    }
    disk.fill();
    disk.refuseNewFolders();
    driver.launchApplication();
    EXPECT_EQ(driver.answerAlert(), BKLocalizedString("STORE_NO_ROOM_AT_LAUNCH"));
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_NE(BKLocalizedString("STORE_NO_ROOM_AT_LAUNCH").find("فضا"), std::string::npos) << "in Persian";

    auto list = std::dynamic_pointer_cast<BKInitialSettingsAccountListViewController>(
        platform::Storyboard::named("Storyboard_fa")
            ->instantiateViewControllerWithIdentifier("initialSettingsAccList"));
    ASSERT_TRUE(list);
    driver.showScreen(list);
    EXPECT_EQ(headerText(*list->tableView(), 0), BKLocalizedString("ACCOUNT_LIST_NOT_SAVED"));
    EXPECT_EQ(balanceFormAccountAlert(driver), BKLocalizedString("ACCOUNT_LIST_NOT_SAVED"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStoresFolder, FirstLaunchOnAFullDiskTest, ::testing::Bool());

} // namespace
} // namespace first_run_account_list_not_saved_test
