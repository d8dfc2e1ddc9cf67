/*
 * Tests the passcode screen in its three modes, first run, existing passcode and login, together
 * with the rule functions behind its checks. Each fixture test sets the saved user code and
 * registration flag for a mode, shows the screen from the storyboard, types into its fields and
 * taps the button row. Network replies are scripted in advance, and the alert, overlay, navigation
 * stack, vibrations and sounds are read afterwards. A parameterized table fixes the order of the
 * checks in each mode. Other tests follow a locked passcode into the reset form, check that the
 * waiting overlay blocks a second reset, and log in against a local bank.
 */
#include "tests/onboarding/PasscodeScreenTestSupport.h"

#include "core/BKScreeningRefusal.h"
#include "onboarding/BKLoginService.h"
#include "onboarding/BKNewResetPasscodeViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/Storyboard.h"
#include "testing/LocalBankSession.h"
#include "ui/BKTextFieldCell.h"
#include "ui/VXActivityIndicator.h"

#include <functional>

namespace passcode_screen_test {
namespace {

using testing_support::ScriptedReply;

using Mode = BKPassCodeViewController::Mode;

// The first-run and login states the settings can be in.
void enterMode(Mode mode) {
    // Only Login gets a non-empty user code, and only ExistingPasscode sets the registered flag;
    // Creation has neither. Mode::Login therefore leaves the flag false with the code set.
    auto& utility = BKUtility::sharedUtility();
    utility.setCode(mode == Mode::Login ? "Q7m2Kd83" : "");
    utility.setIsRegister(mode == Mode::ExistingPasscode);
}

// Each passcode gets four independent answers: the pattern at eight and at seven characters, a
// rising or falling run such as 123, 987 or abc, and a refused character. The pattern needs a
// letter and a digit in either case and counts non-ASCII letters and digits. It also allows one
// trailing line break but not two. A character can be refused without failing the pattern, as with
// the blank, the ampersand and the equals sign.
TEST(PasscodeRuleTest, PatternRunsAndCharactersAreSeparateTests) {
    const struct {
        const char* passcode;
        bool eight, seven, run, refused;
    } cases[] = {
        {"kq9x7m2w", true, true, false, false}, // letters of one case are enough
        {"KQ9X7M2W", true, true, false, false},
        {"Kq9x7m2", false, true, false, false},   // seven characters
        {"kqzxwmpw", false, false, false, false}, // no digit
        {"97539753", false, false, false, false}, // no letter
        {".kq9x7m2w", false, false, false, true}, // a leading full stop
        {"kq9x7m2w\nz", false, false, false, true},
        {"Xk123q9z", true, true, true, false},  // rising digits
        {"Xk987q9z", true, true, true, false},  // falling digits
        {"xabcq9zw", true, true, true, false},  // rising letters
        {"xABc7q2w", true, true, false, false}, // B then c is no step: case is not folded
        {"", false, false, false, false},
        {"ab", false, false, false, false},
        {"kq9x 7m2w", true, true, false, true},
        {"kq9x&7m2w", true, true, false, true},
        {"kq9x=7m2w", true, true, false, true},
        {"kq9x\xd8\xb3m2w", true, true, false, true},     // a Persian letter
        {"kqzxwmp\xdb\xb4", true, true, false, true},     // a Persian digit is a digit
        {"9753975\xe2\x84\xaa", true, true, false, true}, // the Kelvin sign reads as "k"
        {"kq9x7m2w\n", true, true, false, true},          // one line break may end the text
        {"kq9x7m2w\r\n", true, true, false, true},
        {"kq9x7m2w\n\n", false, false, false, true},
        {"kq9x7m\xe2\x80\xa8"
         "2w",
         false, false, false, true}, // a line separator inside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKPasscodeMatchesPattern(c.passcode, BKPasscodeLength::Eight), c.eight) << c.passcode;
        EXPECT_EQ(BKPasscodeMatchesPattern(c.passcode, BKPasscodeLength::Seven), c.seven) << c.passcode;
        EXPECT_EQ(BKPasscodeHasRun(c.passcode), c.run) << c.passcode;
        EXPECT_EQ(BKPasscodeHasRefusedCharacter(c.passcode), c.refused) << c.passcode;
    }
}

class PasscodeScreenTest : public PasscodeScreenFixture {
protected:
    // The settings must be in place before show, because the screen's rows and texts depend on the
    // mode.
    std::shared_ptr<BKPassCodeViewController> showPasscodeScreen(Mode mode) {
        enterMode(mode);
        return show<BKPassCodeViewController>("passcodeView");
    }
    // Types the passcode (and, in creation mode, the confirmation) and taps the button row.
    void typeAndSend(const std::shared_ptr<BKPassCodeViewController>& screen, const std::string& passcode,
                     const std::optional<std::string>& confirmation = std::nullopt) {
        // Field 1 exists only in creation mode, so the confirmation is typed only when one is
        // given.
        testing_support::typeInto(driver, screen->passcodeField(0), passcode);
        if (confirmation)
            testing_support::typeInto(driver, screen->passcodeField(1), *confirmation);
        tapButtonRow(screen);
    }
    // Scripts the lgn body for the passcode before typing, so the tap finds its reply waiting; the
    // screen is returned for later checks.
    std::shared_ptr<BKPassCodeViewController> loggingIn(const std::string& passcode, ScriptedReply reply) {
        auto screen = showPasscodeScreen(Mode::Login);
        network->expect(lgn(passcode), std::move(reply));
        typeAndSend(screen, passcode);
        return screen;
    }
};

// Creation shows two rows, Next, and the generate header with the rule on a second line, without
// the forgotten-passcode link. The other two modes show one row and the link, with Next for an
// existing passcode and Login for login. The back-button supplement and firstLogin are off only in
// Login mode.
TEST_F(PasscodeScreenTest, TheSettingsChooseRowsButtonAndTexts) {
    const struct {
        Mode mode;
        int rows;
        const char* firstCaption;
        const char* button;
        std::string header;
        bool forgetLink;
    } cases[] = {
        {Mode::Creation, 2, "APPLICATION_UI_NEWPASSCODE", "APPLICATION_UI_NEXTSTEP",
         text("APPLICATION_UI_ENTERPASSCODEFORGENERATE") + ".\n" + text("APPLICATION_UI_PASSCODELENGTH"),
         false},
        {Mode::ExistingPasscode, 1, "APPLICATION_UI_PASSCODE", "APPLICATION_UI_NEXTSTEP",
         text("APPLICATION_UI_ENTERPASSCODEFORLOGIN"), true},
        {Mode::Login, 1, "APPLICATION_UI_PASSCODE", "APPLICATION_UI_LOGIN",
         text("APPLICATION_UI_ENTERPASSCODEFORLOGIN"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstCaption + std::string(" / ") + c.button);
        auto screen = showPasscodeScreen(c.mode);
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        ASSERT_EQ(table->numberOfRowsInSection(0), c.rows);
        // The button is row 0 of section 1 in every mode.
        EXPECT_EQ(table->cellForRowAtIndexPath({1, 0})->textLabel()->text(), text(c.button));
        EXPECT_TRUE(driver.findText(c.header));
        EXPECT_EQ(static_cast<bool>(driver.findText(text("APPLICATION_UI_FORGETPASSWORD"))), c.forgetLink);
        EXPECT_EQ(screen->navigationItem().leftItemsSupplementBackButton(), c.mode != Mode::Login);
        EXPECT_EQ(screen->firstLogin(), c.mode != Mode::Login);
        for (int row = 0; row < c.rows; ++row) {
            auto field = screen->passcodeField(row);
            ASSERT_TRUE(field);
            EXPECT_TRUE(field->isSecureTextEntry()) << row;
            EXPECT_EQ(field->returnKeyType(), platform::ReturnKeyType::Go);
            EXPECT_EQ(field->tag(), row);
            // Row 0 shows the password format and row 1 asks for the confirmation.
            EXPECT_EQ(field->placeholder(),
                      text(row == 0 ? "APPLICATION_UI_PASSWORDFORMAT" : "APPLICATION_UI_CONFIRMPASSCODE"));
        }
        // The first caption sits in the custom label of the text-field cell, not in the cell's own
        // text label.
        auto caption = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, 0}))
                           ->customTextLabel();
        EXPECT_EQ(caption->text(), text(c.firstCaption));
    }
}

// One row of the check table: the mode, what is typed into each field, and the expected outcome.
struct CheckCase {
    const char* what;
    Mode mode;
    std::string passcode;
    std::optional<std::string> confirmation;
    // The alert's text key, or empty when the passcode is sent.
    const char* refusal;
    // Whether passcode field 0 is being edited again once the alert is up.
    bool cursorBack;
};

// Lets the test output name a case by its what text instead of printing the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.what;
}

class PasscodeCheckTest : public PasscodeScreenTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PasscodeCheckTest, RefusesWithTheFirstFailedCheckOrSendsThePasscodeAlone) {
    const auto& c = GetParam();
    auto screen = showPasscodeScreen(c.mode);
    // An empty refusal key marks a case whose passcode must go out.
    const bool sent = std::string(c.refusal).empty();
    if (sent)
        network->expect(c.mode == Mode::Login ? lgn(c.passcode) : save(c.passcode), ScriptedReply::silence());
    typeAndSend(screen, c.passcode, c.confirmation);

    // The silent reply leaves the exchange open, so no alert can follow and exactly one transfer
    // is counted.
    if (sent) {
        EXPECT_EQ(network->transferCount(), 1u);
        EXPECT_FALSE(driver.visibleAlert());
        return;
    }
    EXPECT_EQ(network->transferCount(), 0u);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
    // The character screen names what it refuses.
    EXPECT_EQ(alert->message, std::string_view(c.refusal) == "APPLICATION_UI_NONASCII"
                                  ? BKScreeningRefusal(c.passcode)
                                  : text(c.refusal));
    EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
    // Most refusals put the cursor back in the passcode field; the run refusal does not.
    EXPECT_EQ(screen->passcodeField(0)->isEditing(), c.cursorBack);
}

// The last lambda turns each case's what into its test name, so those texts must be unique
// identifiers. In creation mode a run is refused before anything else, even with a blank and an
// empty confirmation, and the character screen comes before the confirmation compare. An existing
// passcode needs seven characters and may hold a run. Login accepts a single character or a run,
// refusing only empty text and screened characters.
INSTANTIATE_TEST_SUITE_P(
    ModesInOrder, PasscodeCheckTest,
    ::testing::Values(
        CheckCase{"RunBeforeAnythingElse", Mode::Creation, "Xk123q9z", "Xk123q9z",
                  "APPLICATION_UI_PASSCODELENGTH", false},
        CheckCase{"RunBeforeTheCharacterScreen", Mode::Creation, "q 987 zz", "",
                  "APPLICATION_UI_PASSCODELENGTH", false},
        CheckCase{"UpperThenNextLowerIsNoRun", Mode::Creation, "xABc7q2w", "xABc7q2w", "", false},
        CheckCase{"Blank", Mode::Creation, "kq9x 7m2w", "kq9x 7m2w", "APPLICATION_UI_NONASCII", true},
        CheckCase{"LeadingFullStop", Mode::Creation, ".kq9x7m2w", "", "APPLICATION_UI_NONASCII", true},
        CheckCase{"Empty", Mode::Creation, "", "", "APPLICATION_UI_PLEASEENTERPASSCODE", true},
        CheckCase{"SevenCharacters", Mode::Creation, "Kq9x7m2", "Kq9x7m2", "APPLICATION_UI_PASSCODELENGTH",
                  true},
        CheckCase{"NoDigit", Mode::Creation, "kqzxwmpw", "kqzxwmpw", "APPLICATION_UI_PASSCODELENGTH", true},
        CheckCase{"AllLowerCase", Mode::Creation, "kq9x7m2w", "kq9x7m2w", "", false},
        CheckCase{"ConfirmationDiffers", Mode::Creation, "kq9x7m2w", "kq9x7m2W",
                  "APPLICATION_UI_PASSCODEANDCONFIRMWRONG", true},
        CheckCase{"ExistingSevenCharacters", Mode::ExistingPasscode, "Kq9x7m2", std::nullopt, "", false},
        CheckCase{"ExistingMayHoldARun", Mode::ExistingPasscode, "Kq123m2w", std::nullopt, "", false},
        CheckCase{"ExistingSixCharacters", Mode::ExistingPasscode, "Kq9x7m", std::nullopt,
                  "APPLICATION_UI_PASSCODELENGTH", true},
        CheckCase{"ExistingPersianLetter", Mode::ExistingPasscode, "Kq9x\xd8\xb3m2", std::nullopt,
                  "APPLICATION_UI_NONASCII", true},
        CheckCase{"LoginAnyLength", Mode::Login, "1", std::nullopt, "", false},
        CheckCase{"LoginMayHoldARun", Mode::Login, "abc", std::nullopt, "", false},
        CheckCase{"LoginEmpty", Mode::Login, "", std::nullopt, "APPLICATION_UI_PLEASEENTERPASSCODE", true},
        CheckCase{"LoginEqualsSign", Mode::Login, "a=b", std::nullopt, "APPLICATION_UI_NONASCII", true}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.what); });

// The return key follows the button row's path. With no reachability flags it stops at a
// no-connection alert before any transfer. Once the network is reachable it sends the login, not
// through Touch ID, and covers the screen while waiting.
TEST_F(PasscodeScreenTest, TheReturnKeyDoesWhatTheButtonRowDoes) {
    auto screen = showPasscodeScreen(Mode::Login);
    testing_support::typeInto(driver, screen->passcodeField(0), "Sara5820x");

    // Empty flags read as no connection.
    reachability->setFlags(platform::ReachabilityFlags{});
    driver.pressReturn();
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("APPLICATION_UI_NOCONNECTION"));
    EXPECT_EQ(network->transferCount(), 0u);
    driver.tapAlertButton(0);

    reachability->setFlags(platform::ReachabilityFlagReachable);
    network->expect(lgn("Sara5820x"), ScriptedReply::silence());
    // The field is tapped again so that the return key reaches it after the alert.
    driver.tap(screen->passcodeField(0));
    driver.pressReturn();
    EXPECT_EQ(network->transferCount(), 1u);
    EXPECT_FALSE(screen->loginService()->touchId());
    EXPECT_TRUE(isCovered());
}

// Runs once with sound and once silent. An OK reply makes the main menu the root at once, with one
// vibration and one lock sound, or neither when silent.
TEST_F(PasscodeScreenTest, AnAcceptedLoginFlipsToTheMainMenuWithVibrationAndSoundUnlessSilent) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        const auto vibrationsBefore = vibrations();
        const auto soundsBefore = lockSounds();
        BKUtility::sharedUtility().setSilent(silent);
        network->expect(lif(), ScriptedReply::silence()); // the main menu's background refresh
        loggingIn("Sara5820x", ScriptedReply::ok("OK"));

        EXPECT_FALSE(isCovered());
        EXPECT_EQ(vibrations() - vibrationsBefore, silent ? 0u : 1u);
        EXPECT_EQ(lockSounds() - soundsBefore, silent ? 0u : 1u);
        // The main menu is the root at once, shown flipping in for 0.8 s.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
        const auto window = platform::Application::shared().mainWindow();
        // 0.79 s and then 0.02 s more bracket the end of the flip: still running at 0.79 s,
        // finished at 0.81 s.
        driver.advance(0.79);
        EXPECT_TRUE(window->runningTransition());
        driver.advance(0.02);
        EXPECT_FALSE(window->runningTransition());
    }
}

// A 200 reply whose body is password.wrong refuses the login. The typed passcode is cleared from
// both the screen's value and the field, the alert shows the localized body, and the stack stays.
TEST_F(PasscodeScreenTest, ARefusedLoginClearsTheFieldAndShowsTheServersText) {
    auto screen = loggingIn("Sara5820y", ScriptedReply::ok("password.wrong"));

    EXPECT_FALSE(isCovered());
    EXPECT_EQ(screen->passcode(), "");
    EXPECT_EQ(screen->passcodeField(0)->text(), "");
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("password.wrong"));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
}

// Both login and existing-passcode modes react to a password.locked body with the locked-forever
// alert; dismissing it sends a reset request and pushes the reset form. The existing-passcode
// reset goes out with an empty user field and the device description, while login uses the
// fixture's resetRequest body.
TEST_F(PasscodeScreenTest, ALockedPasscodeLeadsToTheResetOnceTheAlertIsDismissed) {
    const struct {
        Mode mode;
        std::string request;
        std::string resetRequest;
    } cases[] = {
        {Mode::Login, lgn("Sara5820x"), resetRequest()},
        {Mode::ExistingPasscode, save("Sara5820x"),
         std::string("mobile=") + kMobile + "&user=&msg=reset+" +
             BKResetDeviceDescription(platform::DeviceProfile::current()) + "|4.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        auto screen = showPasscodeScreen(c.mode);
        network->expect(c.request, ScriptedReply::ok("password.locked"));
        typeAndSend(screen, "Sara5820x");

        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, text("password.locked.forever"));
        // Counting before the dismissal shows that the tap itself sent exactly one request.
        const auto before = network->requestBodies().size();

        network->expect(c.resetRequest, ScriptedReply::ok("reset started"));
        driver.tapAlertButton(0);
        ASSERT_EQ(network->requestBodies().size(), before + 1);
        // The form is pushed with animation; running out the push lets the stack show both
        // screens.
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKPassCodeViewController", "BKNewResetPasscodeViewController"}));
    }
}

// The reset starts inside the alert's dismissal, while the alert's own window is key; the overlay
// must cover the screen until the answer, not leave with the alert.
TEST_F(PasscodeScreenTest, TheResetStartedFromTheLockedAlertCoversTheScreenUntilItsAnswer) {
    auto screen = showPasscodeScreen(Mode::Login);
    network->expect(lgn("Sara5820x"), ScriptedReply::ok("password.locked"));
    typeAndSend(screen, "Sara5820x");
    ASSERT_TRUE(driver.visibleAlert());
    // The whole answer is scripted to arrive at 3 s, so the overlay's lifetime can be measured on
    // the virtual clock.
    network->expect(resetRequest(), ScriptedReply()
                                        .respondAt(platform::seconds(3), 200)
                                        .dataAt(platform::seconds(3), "reset started")
                                        .finishAt(platform::seconds(3)));
    driver.tapAlertButton(0);
    ASSERT_FALSE(driver.visibleAlert());
    // Two transfers so far: the login and the reset.
    EXPECT_EQ(network->transferCount(), 2u);
    EXPECT_TRUE(isCovered());

    // The forgotten-passcode link would send a second reset; the overlay takes the tap.
    const auto link = platform::tapTargetFor(driver.findText(text("APPLICATION_UI_FORGETPASSWORD")));
    ASSERT_TRUE(link);
    const auto point = platform::screenCentreOf(*link);
    // Hit-testing at the link's centre finds the overlay view on top, so the tap can't reach the
    // link.
    const auto receiver = platform::viewReceivingTapAt(point);
    ASSERT_TRUE(receiver);
    EXPECT_EQ(receiver->className(), "VXActivityIndicator");
    driver.tapAt(point.x, point.y);
    // The tap on the alert's button sent the reset; the alert's dismissal took 0.2 s of the 3.
    driver.advance(2.7);
    // 0.2 s plus 2.7 s is 2.9 s, still short of the 3 s answer, so the overlay stays and the tap
    // sent nothing.
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(network->transferCount(), 2u);

    // The extra 0.1 s reaches 3 s; the answer arrives and the overlay goes.
    driver.advance(0.1);
    EXPECT_FALSE(isCovered());
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKPassCodeViewController", "BKNewResetPasscodeViewController"}));
    EXPECT_EQ(network->transferCount(), 2u) << "one login, one reset";
}

// A 503 with an empty body becomes the http.503 text; the overlay is gone and the stack is
// unchanged.
TEST_F(PasscodeScreenTest, TheForgottenPasscodeLinkAsksForAResetAndShowsARefusal) {
    showPasscodeScreen(Mode::Login);
    network->expect(resetRequest(), ScriptedReply::status(503, ""));
    driver.tapText(text("APPLICATION_UI_FORGETPASSWORD"));

    EXPECT_EQ(network->transferCount(), 1u);
    EXPECT_FALSE(isCovered());
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("http.503"));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
}

// The save reply carries the new user code, which is stored and used for the account-list request.
// Whether that request answers with a list or a 503, the first account list becomes the only
// screen. The lock sound follows the silent setting.
TEST_F(PasscodeScreenTest, AfterSaveTheFirstAccountListBecomesTheRootWhateverTheAccountListAnswers) {
    const struct {
        const char* what;
        ScriptedReply lifReply;
        bool silent;
    } cases[] = {
        {"the account list", ScriptedReply::ok("lif0acc.lif||0|"), false},
        {"an error, silent", ScriptedReply::status(503, ""), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BKUtility::sharedUtility().setSilent(c.silent);
        const auto vibrationsBefore = vibrations();
        const auto soundsBefore = lockSounds();
        auto screen = showPasscodeScreen(Mode::Creation);
        network->expect(save("kq9x7m2w"), ScriptedReply::ok("code=Nw5Code9"));
        network->expect(lif("Nw5Code9"), c.lifReply);
        typeAndSend(screen, "kq9x7m2w", "kq9x7m2w");

        EXPECT_EQ(BKUtility::sharedUtility().Code(), "Nw5Code9");
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(driver.navigationStack(),
                  std::vector<std::string>{"BKInitialSettingsAccountListViewController"});
        EXPECT_EQ(vibrations() - vibrationsBefore, 1u)
            << "the end of the first run vibrates even when silent";
        EXPECT_EQ(lockSounds() - soundsBefore, c.silent ? 0u : 1u);
        EXPECT_FALSE(driver.visibleAlert());
    }
}

// The real road: the local bank accepts Sara's passcode and refuses a wrong one.
TEST(PasscodeScreenBankTest, SaraLogsInWithHerPasscodeAfterAWrongOne) {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    testing_support::Driver driver(env);
    // Registered with a stored user code, so the app opens on the login screen.
    driver.launchAfterEarlierRun([](BKUtility& utility) {
        utility.setLanguage(1);
        utility.setMobileNumber("989121110001");
        utility.setCode("Q7m2Kd83");
    });
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
    ASSERT_TRUE(screen);

    const auto login = [&](const std::string& passcode) {
        driver.tap(screen->passcodeField(0));
        driver.type(passcode);
        driver.tapText(BKLocalizedString("APPLICATION_UI_LOGIN"));
    };

    login("Sara5820y");
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }));
    EXPECT_EQ(driver.visibleAlert()->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    // A refused login leaves the field empty for the next try.
    EXPECT_EQ(screen->passcodeField(0)->text(), "");
    driver.tapAlertButton(0);

    login("Sara5820x");
    // The login is done once the activity indicator is gone or no longer in a view; the 0.8 s flip
    // is then run out.
    ASSERT_TRUE(env.runUntil(
        [&] { return !screen->activityIndicator() || !screen->activityIndicator()->superview(); }));
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    // The bank recorded both logins in order, each with the stored user code and the passcode
    // after lgn.
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], "mobile=989121110001&user=Q7m2Kd83&msg=lgn Sara5820y");
    EXPECT_EQ(requests[1], "mobile=989121110001&user=Q7m2Kd83&msg=lgn Sara5820x");
}

// Wherever a new passcode is chosen (the first run, the reset's verification, the reset's own form), the
// header says what to do and, on a line of its own, the passcode rule, kept off both edges of the screen.
TEST_F(PasscodeScreenTest, TheNewPasscodeHeaderKeepsItsSentencesApartAndOffTheEdges) {
    // The expected caption joins the two texts with a full stop and a line break, the same string
    // the creation header uses.
    const std::string header =
        text("APPLICATION_UI_ENTERPASSCODEFORGENERATE") + ".\n" + text("APPLICATION_UI_PASSCODELENGTH");
    const struct {
        const char* screen;
        std::function<std::shared_ptr<platform::ViewController>()> open;
    } cases[] = {
        {"first run", [this] { return showPasscodeScreen(Mode::Creation); }},
        {"reset's verification",
         [this] {
             // The verification screen is set to its reset type before it is shown, since that is
             // the case under test.
             auto screen = std::dynamic_pointer_cast<BKVerifyViewController>(
                 platform::Storyboard::named("Storyboard_en")
                     ->instantiateViewControllerWithIdentifier("verifyController"));
             if (screen) {
                 screen->setMobileType(BKVerifyViewController::kMobileTypeReset);
                 driver.showScreen(screen);
             }
             return screen;
         }},
        {"reset's form",
         [this] {
             // The reset form is made directly rather than from the storyboard; its header must
             // still be laid out the same way.
             auto screen = platform::ViewController::make<BKNewResetPasscodeViewController>();
             driver.showScreen(screen);
             return screen;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = c.open();
        ASSERT_TRUE(screen);
        const auto caption = driver.findText(header);
        ASSERT_TRUE(caption);
        // Converting to a null view gives the caption's frame in window coordinates, which is
        // compared with the width of the screen's view.
        const auto frame = caption->convertRectToView(caption->bounds(), nullptr);
        const double width = screen->view()->bounds().width();
        // The caption must keep at least 10 points from each side: minX no less than 10 and maxX
        // no more than the width minus 10.
        EXPECT_GE(frame.minX(), 10);
        EXPECT_LE(frame.maxX(), width - 10);
    }
}

} // namespace
} // namespace passcode_screen_test
