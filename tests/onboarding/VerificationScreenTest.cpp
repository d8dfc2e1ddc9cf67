/*
 * Tests the verification screen in its registration, number-change and reset modes, each chosen by
 * setMobileType before the screen is pushed. show builds the screen from the language storyboard
 * and pushes it above a probe named BKMobileViewController; the probes registered under the
 * neighbouring identifiers record which screen it opens. Each test types a code, taps the last
 * section's row and lets the scripted network answer, then checks the navigation stack, the shared
 * BKUtility number and code, and the alert. The reset tests also launch the application and fill
 * the managed object context, to check what a finished reset wipes.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKDeviceDescription.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/foundation/Format.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

namespace verification_screen_test {
namespace {

using testing_support::ScriptedReply;
using testing_support::textFieldAt;

constexpr const char* kNewNumber = "989357770000";
constexpr const char* kFirstRunNumber = "989121234567";

using testing_support::isCovered;

// The factory lambda captures the class name by value so that it outlives this call; registering
// in all languages lets the probe be found whichever storyboard BKLanguageStoryboardName picks.
void registerProbe(const std::string& identifier, const std::string& className) {
    platform::Storyboard::registerScreenInAllLanguages(
        identifier, [className] { return platform::ViewController::make<ProbeTableScreen>(className); });
}

// The verification screen from the storyboard, pushed above a stand-in of the mobile-number screen.
// The screens it opens are stand-ins too, so that only this screen talks to the network.
class VerificationScreenTest : public ScreenTest {
protected:
    // Registered in the constructor so the probes exist before any screen opens one of its
    // neighbours.
    VerificationScreenTest() { registerNeighbours(); }

    static void registerNeighbours() {
        registerProbe("passcodeView", "BKPassCodeViewController");
        registerProbe("newResetPasscodeViewController", "BKNewResetPasscodeViewController");
        registerProbe("initialSettingsAccList", "BKInitialSettingsAccountListViewController");
    }

    void beginFirstRun() {
        BKUtility::sharedUtility().setCode("");
        BKUtility::sharedUtility().setMobileNumber(kFirstRunNumber);
    }

    std::shared_ptr<BKVerifyViewController> show(std::int32_t type, std::string number = {}) {
        auto screen = std::dynamic_pointer_cast<BKVerifyViewController>(
            platform::Storyboard::named(BKLanguageStoryboardName())
                ->instantiateViewControllerWithIdentifier("verifyController"));
        // EXPECT and not ASSERT, because googletest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(screen);
        screen->setMobileType(type);
        screen->setMobileNumber(std::move(number));
        driver.showScreen(platform::ViewController::make<ProbeTableScreen>("BKMobileViewController"));
        driver.rootNavigationController()->pushViewController(screen, false);
        // Lets the push without animation settle before the tests check focus, title or table.
        driver.advance(1);
        return screen;
    }

    // Replaces the field's text as a user would (the screen hears the change). The codes tried hold
    // characters the number pad lacks, so the field takes the full keyboard.
    void typeInto(BKVerifyViewController& screen, platform::IndexPath indexPath, const std::string& text) {
        auto input = textFieldAt(screen, indexPath);
        ASSERT_TRUE(input);
        input->setKeyboardType(platform::KeyboardType::Default);
        EXPECT_TRUE(testing_support::replaceTextOf(driver, input, text)) << text;
    }

    void tapNext(BKVerifyViewController& screen) {
        // Next is the single row of the last section, so its index follows the section count: the
        // reset mode's three sections give {2, 0}.
        const int last = screen.tableView()->numberOfSections() - 1;
        driver.tapRow(screen.tableView(), {last, 0});
    }

    // Types the code, taps Next and lets the scripted server answer.
    void sendCode(BKVerifyViewController& screen, const std::string& request, ScriptedReply reply) {
        // Always types 48213, which is why every expected request carries that code.
        typeInto(screen, {0, 0}, "48213");
        network->expect(request, std::move(reply));
        tapNext(screen);
        driver.advance(1);
    }

    std::string alertMessage() const {
        const auto alert = driver.visibleAlert();
        return alert ? alert->message : std::string();
    }

    static std::string confirmRequest() {
        // The first-run number with an empty user, as beginFirstRun leaves them.
        return std::string("mobile=") + kFirstRunNumber + "&user=&msg=confirm+48213";
    }
};

TEST_F(VerificationScreenTest, NextSendsNothingWithoutACodeAndRefusesARefusedCharacter) {
    beginFirstRun();
    auto screen = show(BKVerifyViewController::kMobileTypeRegistration);
    EXPECT_TRUE(screen->codeField()->isEditing()) << "the code field takes the focus";
    EXPECT_EQ(screen->title(), BKLocalizedString("BKInitialSettingsContinue_Title"));

    // With the field empty, Next does nothing: no alert appears and no request is sent.
    tapNext(*screen);
    EXPECT_FALSE(driver.visibleAlert());

    // An ampersand and a space are each refused with BKScreeningRefusal's text for that exact
    // code, and neither is sent.
    for (const std::string code : {"482&13", "482 13"}) {
        typeInto(*screen, {0, 0}, code);
        tapNext(*screen);
        EXPECT_EQ(alertMessage(), BKScreeningRefusal(code)) << code;
        driver.tapAlertButton(0);
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(VerificationScreenTest, EachConfirmationOutcomeUncoversTheScreen) {
    struct Case {
        ScriptedReply reply;
        bool passcodeScreen;
        bool registeredAtCentre;
        std::string alert;
    };
    // OK2 and OK3 both open the passcode screen, but only OK3 sets the centre flag; the "w.code01"
    // prefix is dropped from the text that is shown.
    const std::vector<Case> cases = {
        {ScriptedReply::ok("OK2"), true, false, ""},
        {ScriptedReply::ok("OK3"), true, true, ""},
        // The bank's refusal reads in its own words, not as a connection failure.
        {ScriptedReply::ok("The verification code is wrong."), false, false,
         "The verification code is wrong."},
        {ScriptedReply::ok("w.code01Blocked"), false, false, "Blocked"},
    };
    for (const auto& c : cases) {
        beginFirstRun();
        // Cleared before each case so that only a reply which registers can leave the flag set.
        BKUtility::setRegisteredAtMobilebankCenter(false);
        auto screen = show(BKVerifyViewController::kMobileTypeRegistration);
        sendCode(*screen, confirmRequest(), c.reply);
        EXPECT_FALSE(isCovered()) << c.alert;
        std::vector<std::string> stack = {"BKMobileViewController", "BKVerifyViewController"};
        if (c.passcodeScreen)
            stack.push_back("BKPassCodeViewController");
        EXPECT_EQ(driver.navigationStack(), stack) << c.alert;
        EXPECT_EQ(BKUtility::sharedUtility().isRegisteredAtMobilebankCenter(), c.registeredAtCentre);
        EXPECT_EQ(alertMessage(), c.alert);
        if (driver.visibleAlert())
            driver.tapAlertButton(0);
    }
}

TEST_F(VerificationScreenTest, ALockedRegistrationLeadsIntoThePasscodeReset) {
    struct Case {
        ScriptedReply reply;
        std::vector<std::string> stack;
        std::string alert;
    };
    const std::vector<std::string> here = {"BKMobileViewController", "BKVerifyViewController"};
    const std::vector<Case> cases = {
        {ScriptedReply::ok("reset started"),
         {"BKMobileViewController", "BKVerifyViewController", "BKNewResetPasscodeViewController"},
         ""},
        {ScriptedReply::status(400, "reset.refused"), here, BKLocalizedString("reset.refused")},
    };
    // Built from the same current profile the screen reads, so BKResetDeviceDescription gives the
    // same text the screen will send.
    const std::string reset = std::string("mobile=") + kFirstRunNumber + "&user=&msg=reset+" +
                              BKResetDeviceDescription(platform::DeviceProfile::current()) + "|4.0";
    for (const auto& c : cases) {
        beginFirstRun();
        auto screen = show(BKVerifyViewController::kMobileTypeRegistration);
        // A locked reply arrives under status 400 and still gets the registration's own "forever"
        // text, with the reset behind its button.
        sendCode(*screen, confirmRequest(), ScriptedReply::status(400, "password.locked"));
        ASSERT_TRUE(driver.visibleAlert());
        EXPECT_EQ(driver.visibleAlert()->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alertMessage(), BKLocalizedString("password.locked.forever.inRegister"));

        network->expect(reset, c.reply);
        driver.tapAlertButton(0);
        driver.advance(1);
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(driver.navigationStack(), c.stack);
        EXPECT_EQ(alertMessage(), c.alert);
        // Every queued request was used, so the reset request was sent once in each case.
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        if (driver.visibleAlert())
            driver.tapAlertButton(0);
    }
}

TEST_F(VerificationScreenTest, TheNumberChangeEndsOnThePasscodeScreenWithWhatTheServerLeftStored) {
    struct Case {
        std::string reply;
        std::vector<std::string> stack;
        std::string mobile;
        std::string code;
        std::string alert;
    };
    // A reply that carries a text swaps the verification screen for the passcode screen; the third
    // case pushes it above instead.
    const std::vector<std::string> replaced = {"BKMobileViewController", "BKPassCodeViewController"};
    const std::vector<Case> cases = {
        {"cm20cm2.done|NewCode7|", replaced, kNewNumber, "NewCode7", BKLocalizedString("cm2.done")},
        {"cm21cm2.wrongcode", replaced, kMobile, kCode, BKLocalizedString("cm2.wrongcode")},
        // An acceptance without a text goes straight on above this screen.
        {"cm20|NewCode8|",
         {"BKMobileViewController", "BKVerifyViewController", "BKPassCodeViewController"},
         kNewNumber,
         "NewCode8",
         ""},
    };
    for (const auto& c : cases) {
        auto& utility = BKUtility::sharedUtility();
        // Reset for each case because an accepted reply overwrites both in the shared utility,
        // while a refused one keeps kMobile and kCode.
        utility.setMobileNumber(kMobile);
        utility.setCode(kCode);
        auto screen = show(BKVerifyViewController::kMobileTypeChange, kNewNumber);
        EXPECT_EQ(screen->title(), BKLocalizedString("BKVerifyViewController_Title"));
        sendCode(*screen,
                 std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=cm2 " + kNewNumber +
                     " 48213|4.0",
                 ScriptedReply::ok(c.reply));
        EXPECT_FALSE(isCovered()) << c.reply;
        EXPECT_EQ(driver.navigationStack(), c.stack) << c.reply;
        EXPECT_EQ(utility.MobileNumber(), c.mobile);
        EXPECT_EQ(utility.Code(), c.code);
        EXPECT_EQ(alertMessage(), c.alert);
        if (driver.visibleAlert())
            driver.tapAlertButton(0);
    }
}

TEST_F(VerificationScreenTest, TheResetFlowChecksTheNewPasscodeBeforeSending) {
    struct Case {
        std::string passcode;
        std::string confirmation;
        std::string messageKey;
    };
    const std::vector<Case> cases = {
        {"Sara 5820x", "Sara 5820x", "APPLICATION_UI_NONASCII"},
        {"", "", "APPLICATION_UI_PLEASEENTERPASSCODE"},
        {"Sar5820", "Sar5820", "APPLICATION_UI_PASSCODELENGTH"},
        {"Sara1234x", "Sara1234x", "APPLICATION_UI_PASSCODELENGTH"},
        {"Saraxyzw", "Saraxyzw", "APPLICATION_UI_PASSCODELENGTH"},
        {"Sara5820x", "Sara5820y", "APPLICATION_UI_PASSCODEANDCONFIRMWRONG"},
    };
    auto screen = show(BKVerifyViewController::kMobileTypeReset);
    // Three sections: the code, then the new passcode and its confirmation, then Next.
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    EXPECT_TRUE(textFieldAt(*screen, {1, 0})->isSecureTextEntry());
    EXPECT_TRUE(textFieldAt(*screen, {1, 1})->isSecureTextEntry());
    // All the cases run on one screen, each retyping all three fields; a four-digit run and a
    // passcode with no digit both get the length text, and a mismatch is caught only after the
    // other checks pass.
    for (const auto& c : cases) {
        typeInto(*screen, {0, 0}, "48213");
        typeInto(*screen, {1, 0}, c.passcode);
        typeInto(*screen, {1, 1}, c.confirmation);
        tapNext(*screen);
        const std::string expected = c.messageKey == "APPLICATION_UI_NONASCII"
                                         ? BKScreeningRefusal(c.passcode)
                                         : BKLocalizedString(c.messageKey);
        EXPECT_EQ(alertMessage(), expected) << c.passcode << " / " << c.confirmation;
        driver.tapAlertButton(0);
    }
    // No case passed the checks, so nothing was sent.
    EXPECT_EQ(network->transferCount(), 0u);
}

// A finished reset clears the saved entries, the inbox and the accounts, then enters the system: the
// main menu when the reply carried a user code, the first account list when it was empty.
TEST_F(VerificationScreenTest, AFinishedResetWipesTheOldDataAndEntersTheSystem) {
    struct Case {
        std::string reply;
        std::string root;
    };
    const std::vector<Case> cases = {{"NewCode9", "BKMainViewController"},
                                     {"", "BKInitialSettingsAccountListViewController"}};
    // The probes are registered again after the launch so they are in place for the screens the
    // launched application opens.
    driver.launchApplication();
    registerNeighbours();
    for (const auto& c : cases) {
        auto& utility = BKUtility::sharedUtility();
        utility.setMobileNumber(kMobile);
        utility.setCode(kCode);
        auto context = utility.managedObjectContext();
        ASSERT_TRUE(context);
        // One saved number, one message and one account are stored and saved, so each entity
        // starts with a row for the reset to clear.
        utility.saveUsedNumberWithType("6037991234567890", NumberStorage::Card);
        context->insertNewObjectForEntityForName<Message>(Message::kEntityName)->setClassname("BKProbe");
        context->insertNewObjectForEntityForName<Account>(Account::kEntityName)
            ->setAccountnumber("0100123456000");
        platform::Error error;
        ASSERT_TRUE(context->save(&error));

        auto screen = show(BKVerifyViewController::kMobileTypeReset);
        typeInto(*screen, {1, 0}, "Sara5820x");
        typeInto(*screen, {1, 1}, "Sara5820x");
        // The main menu refreshes the accounts when it loads.
        if (!c.reply.empty())
            network->expect("mobile=" + std::string(kMobile) + "&user=" + c.reply + "&msg=lif|4.0",
                            ScriptedReply::silence());
        sendCode(*screen,
                 std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=rstfin+48213++++Sara5820x|4.0",
                 ScriptedReply::ok(c.reply));
        EXPECT_FALSE(isCovered());
        // The stored code becomes the reply, even when it is empty, and the empty reply leads to
        // the first account list.
        EXPECT_EQ(utility.Code(), c.reply);
        for (const char* entity : {NumberStorage::kEntityName, Message::kEntityName, Account::kEntityName})
            EXPECT_EQ(context->countForFetchRequest({entity, std::nullopt, {}, 0}, &error), 0u) << entity;
        // The stack holds only the entered screen, so the reset replaced everything below it, the
        // mobile-number probe included.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{c.root}) << c.reply;
    }
}

// Her note that a new number is now kept is hers alone: a passcode reset, whoever makes it, enters the
// system without it, though the main menu would tell it at a login.
TEST_F(VerificationScreenTest, AFinishedResetEntersTheSystemWithoutTheNoteOfAKeptNumber) {
    driver.launchApplication();
    registerNeighbours();
    auto& utility = BKUtility::sharedUtility();
    utility.setMobileNumber(kMobile);
    utility.setCode(kCode);
    // A change of number the file lacked, kept by a later save while nobody was in.
    BKNewNumberKeeping::shared().notKept(kMobile, {});
    utility.saveManageObject();
    ASSERT_EQ(BKNewNumberKeeping::shared().numberNotKept(), "");
    driver.advance(1);
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;

    auto screen = show(BKVerifyViewController::kMobileTypeReset);
    typeInto(*screen, {1, 0}, "Sara5820x");
    typeInto(*screen, {1, 1}, "Sara5820x");
    network->expect("mobile=" + std::string(kMobile) + "&user=NewCode9&msg=lif|4.0",
                    ScriptedReply::silence());
    sendCode(*screen,
             std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=rstfin+48213++++Sara5820x|4.0",
             ScriptedReply::ok("NewCode9"));
    driver.advance(1);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    // Even after the extra advance no alert comes up over the main menu, so the reset did not pass
    // the note on.
    EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
}

} // namespace
} // namespace verification_screen_test
