/*
 * Tests the fingerprint login on the passcode screen and its enrolment screen. The fingerprint
 * button opens the enrolment when no item is stored, and otherwise reads the stored passcode
 * through the scripted prompt and sends it as lgn; enrol stores an item through BKUtility's async
 * call and drains the run loop, so it must come before the screen is shown. The tests establish
 * that only the bank's refusal deletes the item while every server or connection failure keeps it,
 * what the enrolment checks before sending, and how a locked account leads to the reset. The code,
 * the item and the device profile sit in shared singletons that carry over between table cases.
 */
#include "tests/onboarding/PasscodeScreenTestSupport.h"

#include "core/BKScreeningRefusal.h"
#include "core/VXConnection.h"
#include "onboarding/BKLoginService.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKPasscode4TouchIDViewController.h"
#include "platform/view/NavigationController.h"

namespace touch_id_test {
namespace {

using platform::BiometricResult;
using testing_support::ScriptedReply;

class TouchIDTest : public PasscodeScreenFixture {
protected:
    // The passcode screen of a registered customer, with its fingerprint button.
    std::shared_ptr<BKPassCodeViewController> showPasscodeScreen() {
        return show<BKPassCodeViewController>("passcodeView");
    }
    void tapFingerPrint() { driver.tapText(text("APPLICATION_UI_FINGERPRINTLOGIN")); }

    // The enrolment screen as the fingerprint button opens it when there is no item.
    std::shared_ptr<BKPasscode4TouchIDViewController> openEnrolment() {
        auto passcodeScreen = showPasscodeScreen();
        tapFingerPrint();
        // Waits out the push transition so visibleScreen is the enrolment; if anything else is on
        // top the cast yields null, which the callers assert against.
        driver.advance(platform::kPushTransitionDuration);
        return std::dynamic_pointer_cast<BKPasscode4TouchIDViewController>(driver.visibleScreen());
    }
    void enrol(const std::string& passcode) {
        BKUtility::sharedUtility().addItemAsync(passcode);
        // addItemAsync only queues the store; running the environment's loop until idle makes the
        // item readable before the test continues.
        env.runLoop().runUntilIdle();
    }
    void sendOnEnrolment(const std::shared_ptr<BKPasscode4TouchIDViewController>& screen,
                         const std::string& passcode) {
        testing_support::typeInto(driver, screen->passcodeField(0), passcode);
        tapButtonRow(screen);
    }
};

TEST_F(TouchIDTest, TheFingerPrintIsOfferedFromSystemNineOnWithAUserCode) {
    const struct {
        const char* systemVersion;
        const char* code;
        bool offered;
    } cases[] = {
        {"10.0", kCode, true}, {"9.3", kCode, true},  {"17.2", kCode, true},
        {"8.4", kCode, false}, {"1.2", kCode, false}, {"10.0", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.systemVersion) + " code " + c.code);
        // Starts from the current profile and changes only its system version, so the other device
        // fields stay as they were.
        auto device = platform::DeviceProfile::current();
        device.systemVersion = c.systemVersion;
        platform::DeviceProfile::setCurrent(device);
        BKUtility::sharedUtility().setCode(c.code);
        showPasscodeScreen();
        // As strings, "10.0" and "17.2" sort before "9.3", so these cases pass only if the version
        // is compared as a number; "10.0" with an empty code shows that the code is needed too.
        EXPECT_EQ(static_cast<bool>(driver.findText(text("APPLICATION_UI_FINGERPRINTLOGIN"))), c.offered);
    }
}

TEST_F(TouchIDTest, WithoutAnItemTheFingerPrintOpensTheEnrolment) {
    auto screen = openEnrolment();
    ASSERT_TRUE(screen);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKPassCodeViewController", "BKPasscode4TouchIDViewController"}));
    EXPECT_TRUE(prompt->reasons().empty()) << "no prompt without an item";
    // Opening the enrolment sends nothing: no transfer has taken place.
    EXPECT_EQ(network->transferCount(), 0u);
    // She need not enrol to log in: the bar's back button takes her back to the passcode.
    driver.tapBack();
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
}

TEST_F(TouchIDTest, TheFingerPrintReadsTheItemAndLogsInWithIt) {
    enrol("Sara5820x");
    auto screen = showPasscodeScreen();
    // lgn with the enrolled passcode shows that the item's value is what gets sent; the lif
    // expectation absorbs the main menu's refresh, answered by silence.
    network->expect(lgn("Sara5820x"), ScriptedReply::ok("OK"));
    network->expect(lif(), ScriptedReply::silence());
    tapFingerPrint();

    // Exactly one prompt, whose reason is the FINGERSCAN text.
    EXPECT_EQ(prompt->reasons(), std::vector<std::string>{text("APPLICATION_UI_FINGERSCAN")});
    ASSERT_TRUE(screen->loginService());
    // The started service reports touchId, which sets it apart from a login made by typing the
    // passcode.
    EXPECT_TRUE(screen->loginService()->touchId());
    EXPECT_EQ(vibrations(), 1u);
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
}

TEST_F(TouchIDTest, ARefusedOrDismissedFingerPrintSendsNothingAndTapsAlternate) {
    enrol("Sara5820x");
    auto screen = showPasscodeScreen();

    prompt->setAnswer(BiometricResult::Refused);
    tapFingerPrint();
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("APPLICATION_UI_FAILFINGERPRINT"));
    driver.tapAlertButton(0);
    // The refusal leaves the screen marked as pushed, so the next tap brings up no prompt and only
    // clears the mark; the unchanged prompt count below proves this.
    EXPECT_TRUE(screen->isPushed());

    prompt->setAnswer(BiometricResult::Cancelled);
    tapFingerPrint(); // only re-arms the button
    EXPECT_EQ(prompt->reasons().size(), 1u);
    EXPECT_FALSE(screen->isPushed());
    tapFingerPrint();
    // This tap does prompt, and it receives the cancelled answer; neither the refused nor the
    // cancelled answer sends a request or changes the stack.
    EXPECT_EQ(prompt->reasons().size(), 2u);
    EXPECT_FALSE(driver.visibleAlert()) << "a dismissed prompt is silent";
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
}

TEST_F(TouchIDTest, ARefusedTouchIdLoginDeletesTheItemSoTheNextQueryOpensTheEnrolment) {
    enrol("Old5820xq");
    auto screen = showPasscodeScreen();
    network->expect(lgn("Old5820xq"), ScriptedReply::ok("password.wrong"));
    tapFingerPrint();
    // The loop is drained as after enrol, so any queued change to the item has finished before the
    // stored passcode is read.
    env.runLoop().runUntilIdle();

    EXPECT_FALSE(isCovered());
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("password.wrong"));
    EXPECT_EQ(storedTouchIdPasscode(), std::nullopt);
    driver.tapAlertButton(0);

    // With the item gone the button behaves as on a fresh install: after the re-arming tap, the
    // next one opens the enrolment.
    tapFingerPrint(); // re-arms
    tapFingerPrint();
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKPassCodeViewController", "BKPasscode4TouchIDViewController"}));
}

// Only the bank's refusal says that the stored passcode is wrong: a server or gateway that fails, a page
// or any other text in its place, a connection that breaks and a bank that never answers keep it, and the
// fingerprint logs in once the bank answers again. A reply that is no word of the bank's is told as the
// server failing, never shown as it came.
TEST_F(TouchIDTest, AFailedServerOrConnectionKeepsTheItem) {
    // The cases also show that a refusal text under a failing status does not count as the bank's
    // refusal: with the 504 and the 408 the item stays, 503 and 504 are shown by their own status
    // texts, and 408, 500, 502 and 400 are shown as the server failing.
    const struct {
        const char* what;
        ScriptedReply reply;
        double wait;       // after the send
        const char* shown; // the alert's text; nullptr where a connection's failure is told otherwise
    } cases[] = {
        {"503", ScriptedReply::status(503, ""), 0, "http.503"},
        {"504", ScriptedReply::status(504, "password.wrong"), 0, "http.504"},
        {"408", ScriptedReply::status(408, "password.wrong"), 0, "APPLICATION_UI_LOGINSERVERFAILED"},
        {"500", ScriptedReply::status(500, "<html>Internal error</html>"), 0,
         "APPLICATION_UI_LOGINSERVERFAILED"},
        {"a gateway's page", ScriptedReply::status(502, "<html><body>502 Bad Gateway</body></html>"), 0,
         "APPLICATION_UI_LOGINSERVERFAILED"},
        {"a page in place of the bank's",
         ScriptedReply::ok("<html><body>Sign in to the network</body></html>"), 0,
         "APPLICATION_UI_LOGINSERVERFAILED"},
        {"an empty reply", ScriptedReply::ok(""), 0, "APPLICATION_UI_LOGINSERVERFAILED"},
        {"a text the bank never sends", ScriptedReply::ok("Wrong passcode."), 0,
         "APPLICATION_UI_LOGINSERVERFAILED"},
        {"the client's own text", ScriptedReply::status(400, "WiFi"), 0, "APPLICATION_UI_LOGINSERVERFAILED"},
        {"web firewall", ScriptedReply::ok("w.code01 The request was rejected"), 0,
         "APPLICATION_UI_LOGINSERVERFAILED"},
        {"connection lost",
         ScriptedReply::failureAfterSending(platform::Error{"NSURLErrorDomain", -1005, "lost"}), 0, nullptr},
        {"no answer", ScriptedReply::silence(), VXConnection::kDefaultTimeout + 1, nullptr},
    };
    // Enrolled once before the loop, because every case must leave the same item in place, and the
    // final login depends on it too.
    enrol("Sara5820x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showPasscodeScreen();
        network->expect(lgn("Sara5820x"), c.reply);
        tapFingerPrint();
        env.runLoop().runUntilIdle();
        // Only the "no answer" case waits, by kDefaultTimeout + 1, so that the connection's
        // timeout fires; every other case has finished once the loop is drained.
        driver.advance(c.wait);
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(storedTouchIdPasscode(), "Sara5820x");
        // Cases with nullptr skip the text check, but whatever alert they raised is still
        // dismissed below so that the next case starts clear.
        if (c.shown) {
            ASSERT_TRUE(driver.visibleAlert());
            EXPECT_EQ(driver.visibleAlert()->message, text(c.shown));
        }
        if (driver.visibleAlert())
            driver.tapAlertButton(0);
    }

    showPasscodeScreen();
    // After all the failures, an OK reply logs in with the same item, which shows that the item
    // came through intact.
    network->expect(lgn("Sara5820x"), ScriptedReply::ok("OK"));
    network->expect(lif(), ScriptedReply::silence());
    tapFingerPrint();
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
}

TEST_F(TouchIDTest, TheEnrolmentLogsInStoresThePasscodeAndEntersTheMainMenu) {
    auto screen = openEnrolment();
    ASSERT_TRUE(screen);
    network->expect(lgn("Sara5820x"), ScriptedReply::ok("OK"));
    network->expect(lif(), ScriptedReply::silence());
    sendOnEnrolment(screen, "Sara5820x");

    EXPECT_FALSE(isCovered());
    EXPECT_EQ(vibrations(), 1u);
    // One vibration and one lock sound for a single accepted enrolment login.
    EXPECT_EQ(lockSounds(), 1u);
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    // The item holds the sent passcode only after the accepted login; the refused-enrolment test
    // shows it absent.
    EXPECT_EQ(storedTouchIdPasscode(), "Sara5820x");
}

// The enrolment's login is a success whether or not the device can keep the passcode behind a
// fingerprint: it ends on the main menu with no alert of a failed authentication. A device that cannot
// check a fingerprint keeps nothing, and the customer is told that they are in and that only the
// fingerprint login was not turned on.
TEST_F(TouchIDTest, ASuccessfulEnrolmentLoginShowsNoFailureAlert) {
    const struct {
        bool canCheckFingerprints;
        std::optional<std::string> noticeKey;
        std::optional<std::string> stored;
    } cases[] = {
        {true, std::nullopt, "Sara5820x"},
        {false, "APPLICATION_UI_errSecAuthFailed", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canCheckFingerprints ? "a sensor" : "no sensor");
        // Each case starts with no item and no platform alerts, because the singleton keeps the
        // item and the environment keeps its alerts from one case to the next.
        BKUtility::sharedUtility().deleteItemAsync();
        env.runLoop().runUntilIdle();
        env.alerts().clear();
        // Without a sensor the prompt cannot evaluate, so nothing is stored and the notice is
        // expected instead.
        prompt->setCanEvaluate(c.canCheckFingerprints);
        auto screen = openEnrolment();
        ASSERT_TRUE(screen);
        network->expect(lgn("Sara5820x"), ScriptedReply::ok("OK"));
        network->expect(lif(), ScriptedReply::silence());
        sendOnEnrolment(screen, "Sara5820x");
        driver.advance(0.8);
        // Drained after the advance so the keychain's answer has arrived; it is told through
        // env.alerts, over the main menu, and not as the driver's visible alert.
        driver.runUntilIdle();
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
        EXPECT_FALSE(driver.visibleAlert());
        // The keychain's answer is told through the platform's alerts, over the main menu.
        const auto told = env.alerts().alerts();
        ASSERT_EQ(told.size(), c.noticeKey ? 1u : 0u);
        if (c.noticeKey) {
            // The notice's title is ATTENTION1, unlike the ATTENTION title the refused-enrolment
            // test checks.
            EXPECT_EQ(told.front().title, text("APPLICATION_UI_ATTENTION1"));
            EXPECT_EQ(told.front().message, text(c.noticeKey->c_str()));
        }
        EXPECT_EQ(storedTouchIdPasscode(), c.stored);
    }
}

TEST_F(TouchIDTest, ARefusedEnrolmentDeletesTheItemAndKeepsWhatWasTyped) {
    enrol("Old5820xq");
    // Shown straight from the storyboard instead of through the button, so the enrolment can be
    // open while an item is already stored.
    auto screen = show<BKPasscode4TouchIDViewController>("passcode4TouchIDViewController");
    network->expect(lgn("Sara5820y"), ScriptedReply::ok("password.wrong"));
    sendOnEnrolment(screen, "Sara5820y");
    env.runLoop().runUntilIdle();

    EXPECT_FALSE(isCovered());
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(driver.visibleAlert()->message, text("password.wrong"));
    // The typed passcode stays in both the screen and its field for correction, while the old item
    // Old5820xq is deleted even though it was Sara5820y that was refused.
    EXPECT_EQ(screen->passcode(), "Sara5820y");
    EXPECT_EQ(screen->passcodeField(0)->text(), "Sara5820y");
    EXPECT_EQ(storedTouchIdPasscode(), std::nullopt);
}

TEST_F(TouchIDTest, AServerFailureOnTheEnrolmentKeepsTheItem) {
    const struct {
        ScriptedReply reply;
        const char* shown;
    } cases[] = {
        {ScriptedReply::status(503, ""), "http.503"},
        {ScriptedReply::status(502, "<html><body>502 Bad Gateway</body></html>"),
         "APPLICATION_UI_LOGINSERVERFAILED"},
        {ScriptedReply::ok(""), "APPLICATION_UI_LOGINSERVERFAILED"},
    };
    // One item serves all the cases: each failure must leave Old5820xq and never replace it with
    // the sent Sara5820y.
    enrol("Old5820xq");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        auto screen = show<BKPasscode4TouchIDViewController>("passcode4TouchIDViewController");
        network->expect(lgn("Sara5820y"), c.reply);
        sendOnEnrolment(screen, "Sara5820y");
        env.runLoop().runUntilIdle();

        ASSERT_TRUE(driver.visibleAlert());
        EXPECT_EQ(driver.visibleAlert()->message, text(c.shown));
        EXPECT_EQ(storedTouchIdPasscode(), "Old5820xq");
        driver.tapAlertButton(0);
    }
}

TEST_F(TouchIDTest, ALockedEnrolmentLeadsToTheReset) {
    auto screen = show<BKPasscode4TouchIDViewController>("passcode4TouchIDViewController");
    // A locked reply is shown with the "forever" text, and its alert button starts the reset, so
    // the reset request is queued before that button is tapped.
    network->expect(lgn("Sara5820x"), ScriptedReply::ok("password.locked"));
    sendOnEnrolment(screen, "Sara5820x");
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("password.locked.forever"));

    network->expect(resetRequest(), ScriptedReply::ok("reset started"));
    driver.tapAlertButton(0);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(isCovered());
    // The reset screen is pushed above the enrolment, which was shown on its own.
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKPasscode4TouchIDViewController",
                                                                  "BKNewResetPasscodeViewController"}));
}

TEST_F(TouchIDTest, TheEnrolmentChecksCharactersEmptinessAndPatternButNoRun) {
    const struct {
        const char* passcode;
        const char* refusal; // empty: sent
    } cases[] = {
        {"kq9 x7m2w", "APPLICATION_UI_NONASCII"},
        {"", "APPLICATION_UI_PLEASEENTERPASSCODE"},
        {"Kq9x7m2", "APPLICATION_UI_PASSCODELENGTH"},
        {"kqzxwmpw", "APPLICATION_UI_PASSCODELENGTH"},
        {"Kq123m2w", ""},
    };
    // A space is refused as non-ASCII, and seven characters or eight letters with no digit get the
    // length text, while the run 123 in Kq123m2w is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passcode);
        auto screen = show<BKPasscode4TouchIDViewController>("passcode4TouchIDViewController");
        // Only a case with an empty refusal passes the checks; it alone queues a request, answered
        // by silence so that the login stays pending and loginService stays set.
        const bool sent = std::string(c.refusal).empty();
        if (sent)
            network->expect(lgn(c.passcode), ScriptedReply::silence());
        sendOnEnrolment(screen, c.passcode);
        EXPECT_EQ(static_cast<bool>(screen->loginService()), sent);
        if (!sent) {
            ASSERT_TRUE(driver.visibleAlert());
            // The non-ASCII refusal is built from the passcode itself by BKScreeningRefusal, so it
            // is compared against that text rather than a localized key.
            EXPECT_EQ(driver.visibleAlert()->message, std::string_view(c.refusal) == "APPLICATION_UI_NONASCII"
                                                          ? BKScreeningRefusal(c.passcode)
                                                          : text(c.refusal));
            EXPECT_TRUE(screen->passcodeField(0)->isEditing()) << "the cursor goes back";
            driver.tapAlertButton(0);
        }
    }

    // Without a network nothing is made.
    reachability->setFlags(platform::ReachabilityFlags{});
    auto screen = show<BKPasscode4TouchIDViewController>("passcode4TouchIDViewController");
    sendOnEnrolment(screen, "Sara5820x");
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("APPLICATION_UI_NOCONNECTION"));
    EXPECT_FALSE(screen->loginService());
}

TEST_F(TouchIDTest, TheEnrolmentShowsAConfirmationRowOnlyBeforeRegistration) {
    const struct {
        const char* code;
        bool registered;
        int rows;
        const char* button;
    } cases[] = {
        {kCode, false, 1, "APPLICATION_UI_LOGIN"},
        {"", false, 2, "APPLICATION_UI_NEXTSTEP"},
        {"", true, 1, "APPLICATION_UI_NEXTSTEP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("code ") + c.code + (c.registered ? " registered" : ""));
        BKUtility::sharedUtility().setCode(c.code);
        BKUtility::sharedUtility().setIsRegister(c.registered);
        auto screen = show<BKPasscode4TouchIDViewController>("passcode4TouchIDViewController");
        auto table = screen->tableView();
        // Without a code and not yet registered, a confirmation row is added; a registered
        // customer without a code gets one row but keeps NEXTSTEP, so the button's text follows
        // the code alone.
        ASSERT_EQ(table->numberOfRowsInSection(0), c.rows);
        EXPECT_EQ(table->cellForRowAtIndexPath({1, 0})->textLabel()->text(), text(c.button));
        EXPECT_TRUE(driver.findText(text("APPLICATION_UI_PASSCODETOUCHID")));
        // Every passcode row, the confirmation row included, hides its text.
        for (int row = 0; row < c.rows; ++row)
            EXPECT_TRUE(screen->passcodeField(row)->isSecureTextEntry()) << row;
    }
}

} // namespace
} // namespace touch_id_test
