/*
 * Launches the app through the LaunchedApp fixture and checks what BKAppDelegate does with its
 * stored Setting row, its first screen and its window at launch, relaunch, background, foreground
 * and termination. Tests change settings through utility(), then call relaunch() so the delegate
 * reads them back from the store. The background tests advance the run loop's clock for time away
 * and set the wall clock apart, to show which clock decides before and after a restart. Other
 * tests make writes fail or the store unopenable and check that the app logs and goes on with its
 * settings in memory.
 */
#include "LaunchedApp.h"

#include "app/BKApplicationAssembly.h"
#include "core/BKServiceRegistry.h"
#include "core/model/OrderNote.h"
#include "core/model/Setting.h"
#include "core/orders/BKOrder.h"
#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/Window.h"

#include <fstream>

namespace app_delegate_test {
namespace {

using platform::seconds;

// Fetches every Setting row and expects exactly one; returns null when there is none, otherwise
// the first row cast to Setting.
std::shared_ptr<Setting> onlySetting(platform::ManagedObjectContext& context) {
    platform::Error error;
    auto rows = context.executeFetchRequest({Setting::kEntityName, {}, {}, 0}, &error);
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? nullptr : std::dynamic_pointer_cast<Setting>(rows.front());
}

class AppDelegateTest : public LaunchedApp {};

TEST_F(AppDelegateTest, FirstLaunchCreatesOneSettingRowWithTheFirstRunValues) {
    // The first-run values: language 0, font 14, the three colors as 0-255 components, no
    // registration, code or mobile number, and the current device's vendor identifier as imei; the
    // app then starts at the welcome screen of Storyboard_fa.
    EXPECT_EQ(rowsInFile("Setting"), 1);
    auto row = onlySetting(context());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->language(), 0);
    EXPECT_EQ(row->fontsize(), 14);
    EXPECT_EQ(row->version(), "4.0");
    EXPECT_FALSE(row->isregister());
    EXPECT_EQ(row->silent(), 0);
    EXPECT_EQ(row->code(), "");
    EXPECT_EQ(row->mobilenumber(), "");
    EXPECT_EQ(row->imei(), platform::DeviceProfile::current().identifierForVendor);
    EXPECT_TRUE(row->navigationcolor()->hasSameComponents(*platform::Color::rgb255(12, 0, 240)));
    EXPECT_TRUE(row->backgroundcolor()->hasSameComponents(*platform::Color::rgb255(239, 239, 244)));
    EXPECT_TRUE(row->fontcolor()->hasSameComponents(*platform::Color::rgb255(68, 68, 68)));
    EXPECT_EQ(delegate->rootScreenIdentifier(), "welcomeViewController");
    EXPECT_EQ(delegate->storyboardName(), "Storyboard_fa");
}

TEST_F(AppDelegateTest, LaterLaunchesKeepTheRowAndForgetTheRegistrationFlag) {
    // After the relaunch language 1 picks Storyboard_en and the stored code and mobile number lead
    // to the passcode screen, but the registration flag reads false.
    utility().setLanguage(1);
    utility().setMobileNumber("989121110001");
    utility().setCode("U123");
    utility().setIsRegister(true);
    relaunch();

    EXPECT_EQ(rowsInFile("Setting"), 1);
    EXPECT_EQ(utility().Language(), 1);
    EXPECT_EQ(utility().Code(), "U123");
    EXPECT_FALSE(utility().isRegister());
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
    EXPECT_EQ(delegate->storyboardName(), "Storyboard_en");
}

// A store written before money orders were noted has no OrderNote table: the next launch adds it, and an
// order's note is saved there.
TEST_F(AppDelegateTest, AStoreWithoutOrderNotesGetsTheirTable) {
    // Dropping the table leaves a store without it; the relaunch must create it empty before
    // leaving an order can write one note row.
    executeOnFile("DROP TABLE \"OrderNote\"");
    relaunch();
    EXPECT_EQ(rowsInFile(OrderNote::kEntityName), 0);
    ASSERT_TRUE(BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared())
                    ->leave({"0100123456000", "0200001001009", "1000"}));
    EXPECT_EQ(rowsInFile(OrderNote::kEntityName), 1);
}

class TabletAppDelegateTest : public LaunchedApp {
protected:
    // The tablet device profile is passed to the fixture, so the first run writes font size 25
    // instead of 14.
    TabletAppDelegateTest() : LaunchedApp({platform::DeviceProfile::tablet()}) {}
};

TEST_F(TabletAppDelegateTest, TabletStartsWithTheLargerFont) {
    EXPECT_EQ(onlySetting(context())->fontsize(), 25);
    EXPECT_EQ(utility().FontSize(), 25);
}

// Every case leaves at some time of one fixed day, so only hours, minutes and seconds differ.
platform::Date at(int hour, int minute, int second) {
    return platform::dateFromGregorianComponents(platform::DateComponents{2026, 3, 1, hour, minute, second});
}

// Whether the last return to the foreground left the screens (rootReplacements unchanged) or put
// `expected` at the root.
void expectRootAfterForeground(const BKAppDelegate& delegate, int replacementsBefore,
                               BKForegroundRoot expected, const char* what) {
    // rootReplacements counts replacements of the root screen; Nothing means the count is
    // unchanged, any other value one more replacement with that screen at the root.
    if (expected == BKForegroundRoot::Nothing) {
        EXPECT_EQ(delegate.rootReplacements(), replacementsBefore) << what;
        return;
    }
    EXPECT_EQ(delegate.rootReplacements(), replacementsBefore + 1) << what;
    EXPECT_EQ(delegate.rootScreenIdentifier(),
              expected == BKForegroundRoot::Passcode ? "passcodeView" : "mobileViewController")
        << what;
}

TEST_F(AppDelegateTest, WhileTheProcessLivesTheTimeAwayIsMeasuredOnTheMonotonicClock) {
    using enum BKForegroundRoot;
    struct Case {
        const char* what;
        platform::Date leave;
        double away;
        // Where the user set the wall clock just before the return, in seconds after leaving.
        std::optional<double> wallAtReturn;
        bool hasCode;
        BKForegroundRoot expected;
    };
    // The run loop advances by away, which the app sees as monotonic time, and the wall clock
    // moves only when wallAtReturn is set. While the process lives the cases show only monotonic
    // time counting: 600 s keeps the screens, 601 s locks, and moving the wall clock forward or
    // back changes nothing.
    const Case cases[] = {
        {"4 s across 12:59:58 -> 13:00:02 keeps the screens", at(12, 59, 58), 4, {}, true, Nothing},
        {"9 min 50 s across 13:01:02 -> 13:10:52 keeps the screens", at(13, 1, 2), 590, {}, true, Nothing},
        {"10 min 00 s keeps the screens", at(12, 0, 0), 600, {}, true, Nothing},
        {"10 min 01 s locks", at(13, 1, 2), 601, {}, true, Passcode},
        {"an hour away with the clock set back to 5 min after leaving locks", at(12, 0, 0), 3600, 300, true,
         Passcode},
        {"the clock set back an hour, no time away, keeps the screens", at(12, 0, 0), 0, -3600, true,
         Nothing},
        {"4 s away with the clock set forward two hours keeps the screens", at(12, 0, 0), 4, 7200, true,
         Nothing},
        {"no code: an hour and a second away with the clock set back returns to the mobile number",
         at(12, 0, 0), 3601, 300, false, MobileNumber},
    };
    for (const auto& c : cases) {
        // Every case sets the code again on the same delegate, and before is read per case, so one
        // case's root replacement does not count in the next.
        utility().setCode(c.hasCode ? "U123" : "");
        env.clock().setWallDate(c.leave);
        const int before = delegate->rootReplacements();
        delegate->applicationDidEnterBackground();
        env.runLoop().advance(seconds(c.away));
        if (c.wallAtReturn)
            env.clock().setWallDate(c.leave.addingSeconds(*c.wallAtReturn));
        delegate->applicationWillEnterForeground();
        expectRootAfterForeground(*delegate, before, c.expected, c.what);
    }
}

TEST_F(AppDelegateTest, AfterARestartTheStoredBackgroundTimeDecides) {
    using enum BKForegroundRoot;
    struct Case {
        const char* what;
        bool stored;
        double away;
        double wallAtReturn; // seconds after leaving
        BKForegroundRoot expected;
    };
    // After relaunch() the wall-clock time stored under startTimer decides: 300 s keeps the
    // screens, 601 s locks, a clock set 60 s back locks although setting it back keeps the screens
    // while the process lives, and no stored time locks.
    const Case cases[] = {
        {"5 min later keeps the screens", true, 300, 300, Nothing},
        {"10 min 01 s later locks", true, 601, 601, Passcode},
        {"the clock set back locks", true, 0, -60, Passcode},
        {"no stored time locks", false, 0, 0, Passcode},
    };
    utility().setMobileNumber("989121110001");
    for (const auto& c : cases) {
        utility().setCode("U123");
        const auto leave = at(12, 0, 0);
        env.clock().setWallDate(leave);
        delegate->applicationDidEnterBackground();
        relaunch();
        if (!c.stored)
            platform::UserDefaults::standard().removeObjectForKey("startTimer");
        env.runLoop().advance(seconds(c.away));
        env.clock().setWallDate(leave.addingSeconds(c.wallAtReturn));
        const int before = delegate->rootReplacements();
        delegate->applicationWillEnterForeground();
        expectRootAfterForeground(*delegate, before, c.expected, c.what);
    }
}

TEST_F(AppDelegateTest, WithoutAUserCodeALongAbsenceReturnsToTheMobileNumberScreen) {
    // With the fixture's empty code, 3601 s away returns to the mobile number screen instead of
    // the passcode, and the time of leaving stays stored under startTimer.
    delegate->applicationDidEnterBackground();
    env.runLoop().advance(seconds(3601));
    delegate->applicationWillEnterForeground();
    EXPECT_EQ(delegate->rootScreenIdentifier(), "mobileViewController");
    EXPECT_TRUE(platform::UserDefaults::standard().dateForKey("startTimer").has_value());
}

TEST_F(AppDelegateTest, AFailedFirstRunSaveIsRetriedAtTheNextLaunch) {
    // Start over on an empty store whose first save fails.
    delegate.reset();
    env.simulateRelaunch();
    std::filesystem::remove_all(platform::DataFolder::documents());
    delegate = BKAppDelegate::create();
    ASSERT_TRUE(delegate->managedObjectContext());
    refuseWrites("Setting");
    std::vector<std::string> logged;
    // The sink gathers log lines to show the failed save was logged; it is replaced by an empty
    // one before logged goes out of scope.
    platform::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
    platform::setLogSink({});

    EXPECT_EQ(rowsInFile("Setting"), 0);
    EXPECT_FALSE(logged.empty());
    EXPECT_EQ(utility().FontSize(), 14) << "the run goes on with the first-run values";

    // With writes allowed, the next launch finds no row and writes one.
    allowWrites("Setting");
    relaunch();
    EXPECT_EQ(rowsInFile("Setting"), 1);
}

TEST_F(AppDelegateTest, TerminationWritesPendingChangesAndAFailureDoesNotEndTheProcess) {
    // Setting the version leaves an unsaved change; with UPDATE refused the first terminate save
    // fails into a silent log sink and the change stays pending without ending the process, and
    // the second terminate saves it.
    onlySetting(context())->setVersion("pending");
    refuseWrites("Setting", "UPDATE");
    platform::setLogSink([](std::string_view) {});
    delegate->applicationWillTerminate();
    platform::setLogSink({});
    EXPECT_TRUE(context().hasChanges());

    allowWrites("Setting", "UPDATE");
    delegate->applicationWillTerminate();
    EXPECT_FALSE(context().hasChanges());
}

TEST(AppDelegateStoreTest, AStoreThatCannotBeOpenedLeavesTheSettingsInMemory) {
    // Runs without the fixture: a fresh environment, the application assembled before the delegate
    // is created, and a plain file at the documents folder's path.
    testing_support::TestEnvironment env;
    BKAssembleApplication();
    // A file where the documents folder should be: nothing can be opened there.
    std::ofstream(platform::DataFolder::documents()) << "not a folder";
    std::vector<std::string> logged;
    platform::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    auto delegate = BKAppDelegate::create();
    EXPECT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
    platform::setLogSink({});

    env.runLoop().runUntilIdle(); // the keychain's answer about the user code
    // No context is kept, the first logged line holds "Unresolved error", and the app still starts
    // at the welcome screen; the language setter then works on settings kept in memory.
    EXPECT_EQ(delegate->managedObjectContext(), nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("Unresolved error"), std::string::npos);
    EXPECT_EQ(delegate->rootScreenIdentifier(), "welcomeViewController");
    BKUtility::sharedUtility().setLanguage(1); // in memory only, no crash
    EXPECT_EQ(BKUtility::sharedUtility().Language(), 1);
    delegate->applicationWillTerminate();
}

class AppDelegateWindowTest : public LaunchedApp {};

TEST_F(AppDelegateWindowTest, LaunchShowsTheFirstScreenOfTheLanguageInANavigationController) {
    // The launch shows a visible key window whose root navigation controller holds one screen of
    // Storyboard_fa, with the first-run background and bar colors, the BHoma title font at 14 and
    // light status bar content.
    auto window = delegate->window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_FALSE(window->isHidden());
    auto nav = std::dynamic_pointer_cast<platform::NavigationController>(window->rootViewController());
    ASSERT_TRUE(nav);
    ASSERT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(nav->topViewController()->storyboard()->name(), "Storyboard_fa");
    EXPECT_EQ(nav->topViewController()->className(), "BKInitialSettingsWelcomeViewController");
    EXPECT_TRUE(window->backgroundColor()->hasSameComponents(*platform::Color::rgb255(239, 239, 244)));

    const auto& bar = nav->navigationBar();
    EXPECT_TRUE(bar.barTintColor()->hasSameComponents(*platform::Color::rgb255(12, 0, 240)));
    ASSERT_TRUE(bar.titleTextAttributes().font.has_value());
    EXPECT_EQ(*bar.titleTextAttributes().font, (platform::Font{"BHoma", 14}));
    EXPECT_EQ(platform::Application::shared().statusBarStyle(), platform::StatusBarStyle::LightContent);
}

TEST_F(AppDelegateWindowTest, EnglishUsesItsStoryboardAndHelvetica) {
    utility().setLanguage(1);
    utility().setMobileNumber("989121110001");
    utility().setCode("U1");
    // English with a stored code and mobile number relaunches into the passcode screen of
    // Storyboard_en with a Helvetica title font.
    relaunch();
    auto nav =
        std::dynamic_pointer_cast<platform::NavigationController>(delegate->window()->rootViewController());
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->topViewController()->storyboard()->name(), "Storyboard_en");
    EXPECT_EQ(nav->topViewController()->className(), "BKPassCodeViewController");
    EXPECT_EQ(nav->navigationBar().titleTextAttributes().font->name, "Helvetica");
}

TEST_F(AppDelegateWindowTest, TheLockReplacesTheWholeNavigationStack) {
    utility().setCode("U1");
    auto oldNav =
        std::dynamic_pointer_cast<platform::NavigationController>(delegate->window()->rootViewController());
    // A second screen is pushed so the stack holds two; the weak pointer and the reset local
    // pointer let the old controller be freed once the window drops it, with nothing in the test
    // keeping it.
    oldNav->pushViewController(platform::ViewController::make(), false);
    std::weak_ptr<platform::ViewController> weakOld = oldNav;
    oldNav.reset();

    delegate->applicationDidEnterBackground();
    env.runLoop().advance(seconds(3600));
    delegate->applicationWillEnterForeground();
    // Running to idle lets deferred work of the replacement finish before the old stack's release
    // is checked.
    env.runLoop().runUntilIdle();

    EXPECT_TRUE(weakOld.expired()) << "the old stack is discarded";
    auto nav =
        std::dynamic_pointer_cast<platform::NavigationController>(delegate->window()->rootViewController());
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
}

} // namespace
} // namespace app_delegate_test
