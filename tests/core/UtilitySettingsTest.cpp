/*
 * Checks that BKUtility's setters write the Setting row only when a value changes, and that every
 * setting survives a relaunch. It also checks that the language reaches the platform, that a
 * stored silent value is normalized, and that silent stops the tap sound. Further tests cover
 * setters with a context that has no store, texts that depend on the language, and numeric version
 * comparison. The fixture launches the app through LaunchedApp, and rowsWritten counts rows
 * written after countRowsWritten is called.
 */
#include "LaunchedApp.h"

#include "core/UIDeviceOSVersion.h"
#include "core/model/Setting.h"
#include "platform/foundation/InterfaceLanguage.h"

#include <sqlite3.h>

namespace utility_settings_test {
namespace {

class UtilitySettingsTest : public LaunchedApp {};

TEST_F(UtilitySettingsTest, ASetterWritesTheRowOnlyWhenTheValueChanges) {
    // Counting starts after launch. The three values set next match what a fresh launch holds
    // (language 0, empty code, not silent), so they write nothing.
    countRowsWritten();
    utility().setLanguage(0);
    utility().setCode("");
    utility().setSilent(false);
    EXPECT_EQ(rowsWritten, 0) << "the same values write nothing";

    utility().setLanguage(1);
    // Each changed value writes the one row, so the count goes 1, then 2.
    EXPECT_EQ(rowsWritten, 1);
    utility().setMobileNumber("09120000000");
    EXPECT_EQ(rowsWritten, 2);
}

TEST_F(UtilitySettingsTest, AFreshColourObjectIsAChangeEvenWithEqualComponents) {
    const auto color = platform::Color::rgb255(10, 20, 30);
    utility().setMenuColor(color);
    // Counting starts after the first set, which does write.
    countRowsWritten();
    utility().setMenuColor(color);
    EXPECT_EQ(rowsWritten, 0) << "the same object";
    // A colour counts as a change by object, not by component: equal components in a new object
    // still write.
    utility().setMenuColor(platform::Color::rgb255(10, 20, 30));
    EXPECT_EQ(rowsWritten, 1) << "a new object with the same components";
}

TEST_F(UtilitySettingsTest, EverySettingSurvivesARelaunch) {
    const auto nav = platform::Color::rgba(0.1, 0.2, 0.3, 0.4);
    utility().setFontSize(18);
    utility().setNavigationBarBarTintColor(nav);
    utility().setVersion("4.1");
    utility().setIMEI("IMEI-1");
    utility().setSilent(true);
    relaunch();
    EXPECT_EQ(utility().FontSize(), 18);
    // A relaunch loads a new colour object, so it is compared by components.
    EXPECT_TRUE(utility().NavigationBarBarTintColor()->hasSameComponents(*nav));
    EXPECT_EQ(utility().Version(), "4.1");
    EXPECT_EQ(utility().IMEI(), "IMEI-1");
    EXPECT_TRUE(utility().silent());
}

// The platform's own sheets follow the language: as set, and as read back at the next launch.
TEST_F(UtilitySettingsTest, TheLanguageReachesThePlatformsSheets) {
    utility().setLanguage(0);
    EXPECT_EQ(platform::interfaceLanguage(), "fa");
    EXPECT_TRUE(platform::interfaceIsRightToLeft());
    utility().setLanguage(1);
    EXPECT_EQ(platform::interfaceLanguage(), "en");
    EXPECT_FALSE(platform::interfaceIsRightToLeft());
    relaunch();
    EXPECT_EQ(platform::interfaceLanguage(), "en");
    utility().setLanguage(0);
    relaunch();
    EXPECT_EQ(platform::interfaceLanguage(), "fa");
}

TEST_F(UtilitySettingsTest, AStoredSilentOfTwoLoadsAsYesAndIsWrittenBackAsOne) {
    // The file is changed behind the context, and the relaunch makes the app load the value 2.
    executeOnFile("UPDATE \"Setting\" SET \"silent\" = 2");
    relaunch();
    EXPECT_TRUE(utility().silent());
    // Changing language writes the row back, and silent goes out as 1.
    utility().setLanguage(1);
    platform::Error error;
    auto row = std::dynamic_pointer_cast<Setting>(
        context().executeFetchRequest({"Setting", {}, {}, 0}, &error).at(0));
    EXPECT_EQ(row->silent(), 1);
}

TEST_F(UtilitySettingsTest, TapSoundPlaysUnlessSilent) {
    utility().playSound();
    utility().playSound();
    ASSERT_EQ(env.sounds().played().size(), 2u);
    EXPECT_EQ(env.sounds().played().front().filename(), "tap.mp3");

    utility().setSilent(true);
    // The player count stays the same, which shows silent skips making a player, not only playing
    // one.
    const auto made = env.sounds().playersMade();
    utility().playSound();
    EXPECT_EQ(env.sounds().playersMade(), made);
}

TEST(UtilityWithoutRowTest, SettersChangeMemoryAndStoreNothing) {
    testing_support::TestEnvironment env;
    auto& utility = BKUtility::sharedUtility();
    utility.setManagedObjectContext(platform::ManagedObjectContext::create(nullptr));
    utility.setLanguage(1);
    utility.setCode("X");
    EXPECT_EQ(utility.Language(), 1);
    EXPECT_EQ(utility.Code(), "X");
    // A context made from nullptr is left with no changes, though the values are kept in memory.
    EXPECT_FALSE(utility.managedObjectContext()->hasChanges());
}

TEST(UtilityLanguageTest, TextsFollowTheLanguageSettingAndCurrencyNamesComeFromTheTable) {
    testing_support::TestEnvironment env;
    auto& utility = BKUtility::sharedUtility();
    EXPECT_EQ(utility.getLoanType("6112345678901"), "قرض‌الحسنه");
    // For currency "01", 100 shows as 1. The rial amount "00" keeps its digits and gains thousands
    // separators. The sign sits after the number in fa and before it in en.
    EXPECT_EQ(utility.getAmountConsideringCurrencywithAndAnd("01", "100", "-"), "1- دلار آمریکا");
    EXPECT_EQ(utility.getAmountConsideringCurrencywithAndAnd("00", "2500000", ""), "2,500,000 ریال");
    utility.setLanguage(1);
    EXPECT_EQ(utility.getAmountConsideringCurrencywithAndAnd("01", "100", "-"), "-1 United States dollar");
    EXPECT_EQ(utility.getLoanType("6112345678901"), "Interest-free loan");
    EXPECT_EQ(utility.getLoanType("6512345678901"), "");
}

TEST(DeviceVersionTest, ComparesTheSystemVersionNumerically) {
    testing_support::TestEnvironment::Options options;
    options.device.systemVersion = "7.0.3";
    testing_support::TestEnvironment env(options);
    // "7.0.3" is at least "7.0".
    EXPECT_TRUE(iOSVersionIsAtLeast("7.0"));
    platform::DeviceProfile device = platform::DeviceProfile::phone();
    device.systemVersion = "9.3";
    platform::DeviceProfile::setCurrent(device);
    // "9.3" is below "10.0" numerically, though "9" sorts after "1" as text.
    EXPECT_FALSE(iOSVersionIsAtLeast("10.0"));
}

} // namespace
} // namespace utility_settings_test
