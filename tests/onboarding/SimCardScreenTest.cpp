/*
 * Tests the passcode screen's SIM-card login and the SIM-card passcode screen against a scripted
 * network. startSimCardLogin shows the passcode screen, queues one expected request with its
 * reply, calls goToDigitalSignatureLogin directly and drains the driver, so any further request,
 * such as the main menu's lif refresh, must be queued before it is called. The table-driven test
 * sets the shared BKUtility code and registration flag first, because they decide which request
 * the login sends, then checks the cover, the navigation stack and any alert.
 */
#include "tests/onboarding/PasscodeScreenTestSupport.h"

#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKPasscode4SimCardViewController.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"

namespace sim_card_screen_test {
namespace {

using testing_support::ScriptedReply;

class SimCardScreenTest : public PasscodeScreenFixture {
protected:
    // The passcode screen's SIM-card login, which no button offers, started as its button would.
    std::shared_ptr<BKPassCodeViewController> startSimCardLogin(const std::string& request,
                                                                ScriptedReply reply) {
        auto screen = show<BKPassCodeViewController>("passcodeView");
        // The expectation is queued before the trigger so the scripted network already holds the
        // answer when the login sends its request.
        network->expect(request, std::move(reply));
        screen->goToDigitalSignatureLogin();
        // Drains pending work so the reply has been handled before the caller checks anything; a
        // timed push still needs driver.advance afterwards.
        driver.runUntilIdle();
        return screen;
    }
    std::shared_ptr<BKPasscode4SimCardViewController> showSimCardPasscodeScreen() {
        return show<BKPasscode4SimCardViewController>("passcode4SimCardViewController");
    }
};

TEST_F(SimCardScreenTest, ThePasscodeScreenNeverOffersTheSimCard) {
    show<BKPassCodeViewController>("passcodeView");
    // showSimCard is static, so the answer holds for every passcode screen, and the text search
    // confirms that no visible label offers the login either.
    EXPECT_FALSE(BKPassCodeViewController::showSimCard());
    EXPECT_FALSE(driver.findText(text("APPLICATION_UI_SIGNITURELOGIN")));
}

TEST_F(SimCardScreenTest, TheLoginTypeFollowsTheSettingsAndEachAnswerHasItsPlace) {
    const struct {
        const char* what;
        const char* code;
        bool registeredAtCentre;
        std::string request;
        ScriptedReply reply;
        std::vector<std::string> stackAfter;
        std::string alert;
    } cases[] = {
        {"accepted",
         kCode,
         false,
         signedIn() + "mssplgn",
         ScriptedReply::ok("OK"),
         {"BKMainViewController"},
         ""},
        {"passcode wanted",
         kCode,
         false,
         signedIn() + "mssplgn",
         ScriptedReply::ok("NOTACTIVATED"),
         {"BKPassCodeViewController", "BKPasscode4SimCardViewController"},
         ""},
        {"refused",
         kCode,
         false,
         signedIn() + "mssplgn",
         ScriptedReply::ok("password.locked"),
         {"BKPassCodeViewController"},
         text("password.locked")},
        {"a page in the bank's place",
         kCode,
         false,
         signedIn() + "mssplgn",
         ScriptedReply::ok("<html><body>Sign in to the network</body></html>"),
         {"BKPassCodeViewController"},
         text("APPLICATION_UI_LOGINSERVERFAILED")},
        {"registered at the centre, no code yet",
         "",
         true,
         std::string("mobile=") + kMobile + "&user=&msg=mssplgn",
         ScriptedReply::ok("OK"),
         {"BKMainViewController"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings live in the shared singleton and carry over between iterations, so each
        // case sets them; the last case's empty code with the registered flag turns the request
        // from the signed-in form into the mobile-only form.
        BKUtility::sharedUtility().setCode(c.code);
        BKUtility::sharedUtility().setIsRegister(c.registeredAtCentre);
        // Only a case that ends on the main menu queues its refresh: for "accepted" that is
        // lif(kCode) answered by silence, so the menu's request is met but never replied to.
        if (c.stackAfter == std::vector<std::string>{"BKMainViewController"})
            network->expect(lif(c.code), ScriptedReply::silence()); // the main menu's own refresh
        startSimCardLogin(c.request, c.reply);
        // Advances the driver's clock by 0.8 before the stack is read, as the tests here do after
        // a login that leads onward.
        driver.advance(0.8);

        EXPECT_FALSE(isCovered()) << "never left covered";
        EXPECT_EQ(driver.navigationStack(), c.stackAfter);
        // An empty expected alert means none may be showing, so the "accepted" and "passcode
        // wanted" cases fail if any alert appears.
        EXPECT_EQ(driver.visibleAlert() ? driver.visibleAlert()->message : "", c.alert);
        // Dismissed so the next case starts with no alert on screen.
        if (driver.visibleAlert())
            driver.tapAlertButton(0);
    }
}

TEST_F(SimCardScreenTest, TheFirstLoginAfterInstallationStoresTheCodeAndOpensTheFirstAccountList) {
    BKUtility::sharedUtility().setCode("");
    // The lif request is queued for Nw5Code9, the code the reply will carry, not the empty one set
    // above, because the account query follows the stored code.
    network->expect(lif("Nw5Code9"), ScriptedReply::ok("lif0acc.lif||0|"));
    auto screen = startSimCardLogin(std::string("mobile=") + kMobile + "&user=&msg=msspsave",
                                    ScriptedReply::ok("code=Nw5Code9&more=1"));

    // An empty stored code makes the login take its after-installation type, which stores the
    // returned code and opens the first account list rather than the main menu.
    EXPECT_EQ(screen->loginSim()->loginType(), BKLogin4SimCardService::kLoginTypeAfterInstallation);
    EXPECT_EQ(BKUtility::sharedUtility().Code(), "Nw5Code9");
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(driver.navigationStack(),
              std::vector<std::string>{"BKInitialSettingsAccountListViewController"});
}

TEST_F(SimCardScreenTest, ThePasscodeScreenOfTheSimCardChecksAndLogsIn) {
    auto screen = showSimCardPasscodeScreen();
    ASSERT_TRUE(screen);
    // One passcode row; the button row sits at {1, 0}, the first row of the next section.
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 1);
    auto field = screen->passcodeField(0);
    EXPECT_TRUE(field->isEditing()) << "the cursor is in the field when the screen appears";
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_TRUE(driver.findText(text("APPLICATION_UI_PASSCODESIMCARD")));
    EXPECT_EQ(screen->tableView()->cellForRowAtIndexPath({1, 0})->textLabel()->text(),
              text("APPLICATION_UI_LOGIN"));
    EXPECT_TRUE(screen->navigationItem().leftItemsSupplementBackButton());

    // Seven characters are refused by length before anything is sent, and loginService stays null
    // afterwards to show that no login was started.
    testing_support::typeInto(driver, field, "Kq9x7m2");
    tapButtonRow(screen);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("APPLICATION_UI_PASSCODELENGTH"));
    driver.tapAlertButton(0);
    EXPECT_FALSE(screen->loginService());

    // Any status-200 answer accepts the login.
    network->expect(signedIn() + "mssplgna Kq9x7m2w", ScriptedReply::ok("whatever"));
    network->expect(lif(), ScriptedReply::silence());
    testing_support::typeInto(driver, field, "w");
    tapButtonRow(screen);
    EXPECT_FALSE(isCovered());
    // A single vibration marks the accepted login, before the push to the main menu has run.
    EXPECT_EQ(vibrations(), 1u);
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
}

TEST_F(SimCardScreenTest, AnHttpFailureOfTheSimCardPasscodeIsShownAndTheScreenStays) {
    auto screen = showSimCardPasscodeScreen();
    // A 503 is shown through the http.503 text, while the typed passcode and the screen both stay
    // so that the user can send it again.
    network->expect(signedIn() + "mssplgna Kq9x7m2w", ScriptedReply::status(503, ""));
    testing_support::typeInto(driver, screen->passcodeField(0), "Kq9x7m2w");
    tapButtonRow(screen);

    EXPECT_FALSE(isCovered());
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("http.503"));
    EXPECT_EQ(screen->passcode(), "Kq9x7m2w");
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPasscode4SimCardViewController"});
}

} // namespace
} // namespace sim_card_screen_test
