// The change screen against the local HTTPS test bank: Sara changes her application passcode from the
// settings and logs in with the new one on the next launch, and changes the password of an account she
// picks from the account settings.
#include "accounts/BKAccountManagementViewController.h"
#include "core/BKAccountKindName.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKTextFieldCell.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace passcode_change_end_to_end_test {
namespace {

using Screen = BKChangePasscodeViewController;

using sara::kMobile;
using sara::kPasscode;
using sara::kUserCode;
// Sara's rial account number in the local bank's data. It is tapped in the picker and then matched
// against the change screen's chosen account and its label.
constexpr const char* kRialAccount = "0100123456000";

// Extends the logged-in fixture, so each test starts on the main menu with Sara already logged in
// once. That login and the menu's refresh are already among the bank's recorded requests.
class PasscodeChangeEndToEndTest : public SaraLoggedInTest {
protected:
    // Lays out the table first so that the cell at row `row` of section 0 exists. The cast gives
    // null when the row is not a text-field cell, which callers assert against.
    static std::shared_ptr<BKTextFieldCell> cellOf(Screen& screen, int row) {
        screen.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<BKTextFieldCell>(
            screen.tableView()->cellForRowAtIndexPath({0, row}));
    }

    // Taps the current, new and confirmation fields in turn, types into each, then taps the send row
    // and waits for the alert that answers.
    void fillAndSend(Screen& screen, const std::string& current, const std::string& next) {
        // On the chosen-account screen, row 0 is the account row that opens the picker, so the
        // three fields shift down one. For the application passcode they are rows 0, 1 and 2; for
        // an account they are rows 1, 2 and 3.
        const int first = screen.PassCodeType() == Screen::kTypeAccountPasswordOfChosenAccount ? 1 : 0;
        // The new value is typed twice: once into the new field and once into its confirmation.
        const std::string values[] = {current, next, next};
        for (int tag = 0; tag < 3; ++tag) {
            auto cell = cellOf(screen, first + tag);
            ASSERT_TRUE(cell);
            driver.tap(cell->textValue());
            driver.type(values[tag]);
        }
        driver.tapRow(screen.tableView(), {1, 0});
        // A failed ASSERT here only returns from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        // Once the bank has answered, nothing may still cover the screen.
        EXPECT_FALSE(testing_support::isCovered());
    }

    // The request line the test bank records for a command sent as Sara. For example,
    // signedIn("lif|4.0") gives "mobile=" + kMobile + "&user=" + kUserCode + "&msg=lif|4.0".
    static std::string signedIn(const std::string& msg) {
        return std::string("mobile=") + kMobile + "&user=" + kUserCode + "&msg=" + msg;
    }

    // The settings' passcode row pushes the change screen for the application passcode.
    std::shared_ptr<Screen> openPasscodeChange() {
        // openSecuritySetting records a non-fatal failure and returns null when the row pushes no
        // such screen, so the type is checked only on a real screen.
        auto screen = openSecuritySetting<Screen>(BKSettingViewController::kPasscodeRow);
        if (screen) {
            EXPECT_EQ(screen->PassCodeType(), Screen::kTypeApplicationPasscode);
        }
        return screen;
    }
};

TEST_F(PasscodeChangeEndToEndTest, TheNewPasscodeOpensTheNextLaunchAndTheOldOneIsRefused) {
    const std::string newPasscode = "Sara7391k";
    ASSERT_FALSE(driver.visibleAlert());

    auto screen = openPasscodeChange();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(fillAndSend(*screen, kPasscode, newPasscode));
    EXPECT_EQ(driver.visibleAlert()->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("cpw.done"));
    driver.tapAlertButton(0);
    // Closing the success alert leaves the change screen where it was; nothing pops it.
    EXPECT_EQ(driver.visibleScreen(), screen);

    ASSERT_NO_FATAL_FAILURE(sara::launch(driver));
    // The refused login still reaches the bank, so it is recorded as a request.
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode));
    ASSERT_TRUE(driver.visibleAlert()) << "the old passcode still opens the application";
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("password.wrong"));
    driver.tapAlertButton(0);
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, newPasscode));
    EXPECT_FALSE(driver.visibleAlert());
    // The main menu's refresh after the new login arrives asynchronously, so the test waits for
    // it. Comparing the requests sooner would miss the last one.
    ASSERT_TRUE(env.runUntil([&] { return bank.bank().requests().size() >= 6; }))
        << "the main menu's refresh did not reach the bank";

    // In order: SetUp's login and refresh, the change, the refused old login, the new login, and
    // its refresh.
    EXPECT_EQ(
        bank.bank().requests(),
        (std::vector<std::string>{signedIn(std::string("lgn ") + kPasscode), signedIn("lif|4.0"),
                                  signedIn(std::string("cpw ") + kPasscode + " " + newPasscode + "|4.0"),
                                  signedIn(std::string("lgn ") + kPasscode), signedIn("lgn " + newPasscode),
                                  signedIn("lif|4.0")}));
}

// A passcode is the same whichever digits type it: the one she set in ASCII digits is taken typed in
// Persian ones, and the one she sets typing Persian digits opens the next launches typed in either. The
// bank hears the ASCII digits only.
TEST_F(PasscodeChangeEndToEndTest, APasscodeIsTheSameTypedInPersianOrInAsciiDigits) {
    const std::string newPasscode = "Sara7391k";
    auto screen = openPasscodeChange();
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(fillAndSend(*screen, testing_support::persianDigits(kPasscode),
                                        testing_support::persianDigits(newPasscode)));
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("cpw.done"));
    driver.tapAlertButton(0);

    // Two relaunches follow: one typed in ASCII digits and one in Persian digits. Both must open.
    for (const std::string& typed : {newPasscode, testing_support::persianDigits(newPasscode)}) {
        SCOPED_TRACE(typed);
        ASSERT_NO_FATAL_FAILURE(sara::launch(driver));
        ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, typed));
        // The streamed message is evaluated only when the expectation fails, that is, only when an
        // alert is showing.
        EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    }
    const auto requests = bank.bank().requests();
    // Only the first five requests are certain. A refresh after either relaunch may or may not
    // have arrived yet, so the test checks a minimum count and searches instead of comparing the
    // whole list.
    ASSERT_GE(requests.size(), 5u);
    EXPECT_EQ(requests[2], signedIn(std::string("cpw ") + kPasscode + " " + newPasscode + "|4.0"));
    // Both launches reach the bank as the same ASCII login line.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), signedIn("lgn " + newPasscode)), 2);
}

TEST_F(PasscodeChangeEndToEndTest, APickedAccountGetsItsNewPasswordAtTheBank) {
    ASSERT_FALSE(driver.visibleAlert());

    openTile("APPLICATION_UI_ACCOUNTMANAGEMENTSERVICE");
    openTile("MESSAGECOMMAND_PIN_TITLE");
    auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(screen) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(screen->PassCodeType(), Screen::kTypeAccountPasswordOfChosenAccount);

    // Sara has several accounts: the account row opens the picker, and her rial account's row answers.
    driver.tapRow(screen->tableView(), {0, 0});
    // The push must finish before the picker becomes the visible screen.
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(picker->AccountManagementType(), BKAccountManagementViewController::kPickerType);
    driver.tapText(kRialAccount);
    driver.advance(platform::kPushTransitionDuration);
    // Picking an account pops the picker back to the same change screen instance.
    ASSERT_EQ(driver.visibleScreen(), screen);
    ASSERT_TRUE(screen->Account()) << "the picker's choice did not reach the change screen";
    EXPECT_EQ(screen->Account()->accountnumber(), kRialAccount);
    // The account row shows the account kind's name followed by the number in parentheses.
    EXPECT_EQ(
        cellOf(*screen, 0)->textLabel()->text(),
        platform::formatTemplate("%@ (%@)", {BKAccountKindName(screen->Account()->name()), kRialAccount}));
    // The account code is the last field of the bank command, so it must not be empty.
    const std::string accountCode = screen->Account()->accountcode();
    ASSERT_FALSE(accountCode.empty());

    const auto before = bank.bank().data();
    // The old password is read from the bank's own data rather than written into the test.
    const auto* rial = before.findAccount(kRialAccount);
    ASSERT_NE(rial, nullptr);
    const std::string oldPassword = rial->password;
    const std::string newPassword = "2580";
    ASSERT_NO_FATAL_FAILURE(fillAndSend(*screen, oldPassword, newPassword));
    EXPECT_EQ(driver.visibleAlert()->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("pin.done"));
    driver.tapAlertButton(0);

    const auto after = bank.bank().data();
    ASSERT_NE(after.findAccount(kRialAccount), nullptr);
    EXPECT_EQ(after.findAccount(kRialAccount)->password, newPassword);
    // The account command carries the old password, the new one twice, then the account code, with
    // the same "|4.0" suffix as the passcode change.
    EXPECT_EQ(bank.bank().requests().back(), signedIn("pin " + oldPassword + " " + newPassword + " " +
                                                      newPassword + " " + accountCode + "|4.0"));
}

} // namespace
} // namespace passcode_change_end_to_end_test
