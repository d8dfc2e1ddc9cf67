// Who she is to the bank is her registered number and the user code the bank gave for it, and every
// request carries both: a code without the number is refused at every login. So a registration stores her
// number before anything is sent under it, and a run whose store did not open registers nothing; a launch
// whose settings were read and name no number forgets any code kept beside them, and she registers again
// as a new device does. A code beside settings that could not be read is kept: a moment's read error must
// not delete a valid one. Against the local HTTPS bank, as Sara (a customer the bank knows) on this device.
#include "core/BKSettings.h"
#include "core/BKUserCodeStore.h"
#include "core/model/Setting.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/foundation/Log.h"
#include "platform/security/Keychain.h"
#include "testing/FailingReads.h"
#include "testing/FullDisk.h"
#include "testing/HeldStoreFile.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"
#include "testing/TouchIDItem.h"
#include "tests/e2e/SaraOnThisDevice.h"
#include "ui/BKTableViewController.h"

#include <gmock/gmock.h>
#include <optional>
#include <sqlite3.h>

namespace her_number_before_her_code_end_to_end_test {
namespace {

using sara::kMobile;

constexpr const char* kKeptCode = "Old42x";

class HerNumberBeforeHerCodeEndToEndTest : public ::testing::Test {
protected:
    HerNumberBeforeHerCodeEndToEndTest() {
        platform::setLogSink([](std::string_view) {});
    }
    ~HerNumberBeforeHerCodeEndToEndTest() override { platform::setLogSink({}); }

    void relaunch(bool whileTheStoreIsHeld = false) { driver.relaunchApplication(whileTheStoreIsHeld); }
    void relaunch(const std::function<void(BKAppDelegate&)>& beforeLaunch) {
        driver.relaunchApplication(false, beforeLaunch);
    }

    std::string topScreen() const {
        const auto stack = driver.navigationStack();
        return stack.empty() ? std::string() : stack.back();
    }

    // A code kept in the keychain by an earlier run, as the application keeps one.
    void keepACodeInTheKeychain() {
        platform::Keychain::shared().copyMatchingThenUpdateOrAdd(std::string(BKUserCodeStore::kServiceName),
                                                                 {}, kKeptCode,
                                                                 platform::KeychainAccessControl::None, {});
        env.runLoop().runUntilIdle();
    }

    // From the welcome screen (or the number screen on top), her number typed and Next tapped.
    void tapNextWithHerNumber() {
        if (topScreen() != "BKMobileViewController") {
            auto welcome = std::dynamic_pointer_cast<BKTableViewController>(driver.visibleScreen());
            ASSERT_TRUE(welcome) << topScreen();
            driver.tapRow(welcome->tableView(), {0, 0});
            driver.advance(1);
            ASSERT_EQ(topScreen(), "BKMobileViewController");
            driver.type("09121110001");
        }
        auto mobileScreen = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
        ASSERT_TRUE(mobileScreen);
        driver.tapRow(mobileScreen->tableView(), {1, 0});
    }

    // Sara registers this device from the welcome screen to the main menu: her number, the code the bank
    // sent to it, the passcode the bank holds for her, and the first account list's end button.
    void registerAsSara() {
        ASSERT_EQ(driver.navigationStack(),
                  std::vector<std::string>{"BKInitialSettingsWelcomeViewController"});
        ASSERT_NO_FATAL_FAILURE(tapNextWithHerNumber());
        ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKVerifyViewController"; })) << topScreen();
        driver.advance(1);
        const auto code = bank.bank().lastVerificationCode(kMobile);
        ASSERT_TRUE(code) << "the bank sent no verification code";
        driver.type(*code);
        auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
        ASSERT_TRUE(verify);
        driver.tapRow(verify->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKPassCodeViewController"; })) << topScreen();
        driver.advance(1);
        auto passcode = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
        ASSERT_TRUE(passcode);
        driver.tap(passcode->passcodeField(0));
        driver.type(sara::kPasscode);
        driver.tapRow(passcode->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return driver.navigationStack() ==
                   std::vector<std::string>{"BKInitialSettingsAccountListViewController"};
        })) << topScreen();
        driver.tapText(BKLocalizedString("APPLICATION_UI_END"));
        driver.advance(1);
        ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    }

    // A later run logs her in with her passcode, under her number and the code the bank gave this device.
    void expectALaterRunLogsHerIn() {
        const auto data = bank.bank().data();
        const auto* customer = data.findCustomer(kMobile);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(testing_support::storedUserCode(env), customer->userCode);
        relaunch();
        ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
        ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank));
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
        for (const auto& request : bank.bank().requests())
            EXPECT_EQ(request.rfind(std::string("mobile=") + kMobile + "&", 0), 0u) << request;
    }

    testing_support::TestEnvironment env;
    testing_support::FullDisk disk; // before any store opens
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
};

// Why the run has no store.
enum class NoStore { HeldWholeAtLaunch, FullDiskAtTheFirstLaunch };

class RegistrationWithoutItsStoreTest : public HerNumberBeforeHerCodeEndToEndTest,
                                        public ::testing::WithParamInterface<NoStore> {};

TEST_P(RegistrationWithoutItsStoreTest, NothingIsSentAndTheNextRunRegisters) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    if (GetParam() == NoStore::HeldWholeAtLaunch) {
        // A device left at the welcome screen; at the next launch another program holds the whole store.
        driver.launchApplication();
        ASSERT_EQ(driver.answerAlert(), "");
        ASSERT_NO_FATAL_FAILURE(relaunch(true));
        EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("STORE_NOT_OPENED"));
    } else {
        disk.fill();
        disk.refuseNewFolders();
        driver.launchApplication();
        EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("STORE_NO_ROOM_AT_LAUNCH"));
    }
    // The hold has ended; the run stays without its store. Every Next says so and sends nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_NO_FATAL_FAILURE(tapNextWithHerNumber());
        EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("REGISTRATION_STORE_NOT_OPENED"));
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMobileViewController"});
    }
    EXPECT_EQ(bank.bank().requests(), std::vector<std::string>{}) << "nothing reached the bank";
    EXPECT_EQ(testing_support::storedUserCode(env), std::nullopt);
    EXPECT_EQ(BKSettings::shared().MobileNumber(), "");

    disk.makeRoom();
    relaunch();
    EXPECT_EQ(driver.answerAlert(), "") << "the store opens";
    ASSERT_NO_FATAL_FAILURE(registerAsSara());
    ASSERT_NO_FATAL_FAILURE(expectALaterRunLogsHerIn());
}

INSTANTIATE_TEST_SUITE_P(Causes, RegistrationWithoutItsStoreTest,
                         ::testing::Values(NoStore::HeldWholeAtLaunch, NoStore::FullDiskAtTheFirstLaunch),
                         [](const ::testing::TestParamInfo<NoStore>& info) {
                             return info.param == NoStore::HeldWholeAtLaunch ? std::string("HeldWhole")
                                                                             : std::string("FullDisk");
                         });

// A code kept beside settings that name no number (an older version's, a registration whose number never
// reached the file, a keychain item the store knows nothing of), in the keychain or the row's column.
TEST_F(HerNumberBeforeHerCodeEndToEndTest, ACodeBesideSettingsWithoutANumberIsForgottenAndSheRegisters) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    for (const bool inTheColumn : {false, true}) {
        SCOPED_TRACE(inTheColumn ? "in the row's column" : "in the keychain");
        driver.launchApplication();
        ASSERT_EQ(BKSettings::shared().MobileNumber(), "");
        if (inTheColumn)
            testing_support::executeOnStoreFile(std::string("UPDATE \"Setting\" SET \"code\" = '") +
                                                kKeptCode + "'");
        else
            keepACodeInTheKeychain();
        relaunch();
        EXPECT_EQ(driver.navigationStack(),
                  std::vector<std::string>{"BKInitialSettingsWelcomeViewController"});
        EXPECT_EQ(BKSettings::shared().Code(), "");
        EXPECT_EQ(testing_support::storedUserCode(env), std::nullopt);
        EXPECT_THAT(testing_support::storeColumnsHolding(kKeptCode), ::testing::IsEmpty());
    }
    ASSERT_NO_FATAL_FAILURE(registerAsSara());
    ASSERT_NO_FATAL_FAILURE(expectALaterRunLogsHerIn());
}

// Makes the `Setting` row unreadable while the store still opens: the table becomes a view of itself
// whose number column fails to evaluate, as a damaged page fails a read.
void makeTheSettingsUnreadable() {
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(testing_support::applicationStoreFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    std::string columns;
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('Setting')", -1, &statement, nullptr),
        SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        columns += (columns.empty() ? "" : ", ") + (name == "mobilenumber"
                                                        ? "abs(-9223372036854775807 - 1) AS \"mobilenumber\""
                                                        : "\"" + name + "\"");
    }
    sqlite3_finalize(statement);
    const std::string sql =
        "ALTER TABLE \"Setting\" RENAME TO \"SettingDamaged\"; CREATE VIEW \"Setting\" AS "
        "SELECT " +
        columns + " FROM \"SettingDamaged\"";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Settings that could not be read may hold her number: the code stays, and the passcode screen with it,
// whether the row failed to read or the whole store did not open. No request goes under it without her
// number.
class SettingsNotReadTest : public HerNumberBeforeHerCodeEndToEndTest,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsNotReadTest, ACodeBesideThemIsKept) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    const bool wholeStoreHeld = GetParam();
    driver.launchAfterEarlierRun([](BKUtility& utility) { utility.setMobileNumber(kMobile); });
    keepACodeInTheKeychain();
    if (!wholeStoreHeld) {
        ASSERT_NO_FATAL_FAILURE(makeTheSettingsUnreadable());
    }
    ASSERT_NO_FATAL_FAILURE(relaunch(wholeStoreHeld));
    if (wholeStoreHeld) {
        EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("STORE_NOT_OPENED"));
    }
    EXPECT_EQ(driver.answerAlert(), "");
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_EQ(BKSettings::shared().Code(), kKeptCode);
    EXPECT_EQ(testing_support::storedUserCode(env), kKeptCode);
    sara::logIn(driver, bank);
    EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("STORE_NOT_OPENED_NOTHING_SENT"));
    EXPECT_EQ(bank.bank().requests(), std::vector<std::string>{}) << "nothing reached the bank";
}

INSTANTIATE_TEST_SUITE_P(Reads, SettingsNotReadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("StoreHeldWhole") : std::string("RowUnreadable");
                         });

// The launch's reads of the `Setting` row: whether there is one, then her settings.
enum class LaunchRead { WhetherThereIsARow = 1, HerSettings = 2 };

// A launch one of whose reads of the settings fails, as under another program's lock, while the others
// pass, on a device whose row still holds her code in its column (an older version's, or one whose
// keychain refused it). When her settings were not read the run holds the first-run values, so nothing it
// saves may be written over the row, neither her code's move to the keychain nor a change of the look.
// Either way the next launch finds her number, language and code, and she logs in.
class SettingsReadFailingOnceTest : public HerNumberBeforeHerCodeEndToEndTest,
                                    public ::testing::WithParamInterface<LaunchRead> {};

TEST_P(SettingsReadFailingOnceTest, NothingIsWrittenOverThemAndTheNextLaunchLogsHerIn) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    driver.launchAfterEarlierRun([](BKUtility& utility) {
        utility.setLanguage(1);
        utility.setMobileNumber(kMobile);
    });
    testing_support::executeOnStoreFile(std::string("UPDATE \"Setting\" SET \"code\" = '") + sara::kUserCode +
                                        "'");
    const std::vector<std::string> columns = {"mobilenumber", "language", "fontsize", "code"};
    const auto before = testing_support::storeTableRows("Setting", columns);
    ASSERT_EQ(before, std::vector<std::string>{std::string(kMobile) + "|1|14|" + sara::kUserCode});

    const int failing = static_cast<int>(GetParam());
    ASSERT_NO_FATAL_FAILURE(relaunch([failing](BKAppDelegate& delegate) {
        testing_support::makeReadsFail(*delegate.managedObjectContext(), Setting::kEntityName, {failing});
    }));
    BKUtility::sharedUtility().setFontSize(20); // the look, saved as she changes it
    env.runLoop().runUntilIdle();               // the keychain's answers, and what they save
    // A run that read her settings saves as always: the look, and her code moved out of the column.
    const auto expected = GetParam() == LaunchRead::HerSettings
                              ? before
                              : std::vector<std::string>{std::string(kMobile) + "|1|20|"};
    EXPECT_EQ(testing_support::storeTableRows("Setting", columns), expected);

    relaunch();
    EXPECT_EQ(BKSettings::shared().Language(), 1);
    EXPECT_EQ(BKSettings::shared().MobileNumber(), kMobile);
    EXPECT_EQ(BKSettings::shared().Code(), sara::kUserCode);
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    EXPECT_EQ(testing_support::storedUserCode(env), sara::kUserCode) << "moved by a launch that read the row";
}

INSTANTIATE_TEST_SUITE_P(Reads, SettingsReadFailingOnceTest,
                         ::testing::Values(LaunchRead::WhetherThereIsARow, LaunchRead::HerSettings),
                         [](const ::testing::TestParamInfo<LaunchRead>& info) {
                             return info.param == LaunchRead::WhetherThereIsARow
                                        ? std::string("WhetherThereIsARow")
                                        : std::string("HerSettings");
                         });

} // namespace
} // namespace her_number_before_her_code_end_to_end_test
