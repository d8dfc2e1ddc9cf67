/*
 * Tests the passcode-change screen from the storyboard in its three types: the login passcode, the
 * password of a given account and the password of an account chosen on the screen. The fixture
 * installs a keychain over an in-memory key and a fake prompt, stores a Touch ID item, and offers
 * helpers that show the screen as its openers do, type its three fields and tap its send row. The
 * cases check captions and field settings in both languages, local checks that gather every
 * failure into one alert without sending, what each cpw answer does to the Touch ID item, the
 * lock's way through the reset request to the reset form, and the account picker.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAccountKindName.h"
#include "core/BKAppDelegate.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "onboarding/BKDeviceDescription.h"
#include "platform/foundation/Format.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/FailureLines.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TouchIDItem.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace passcode_change_screen_test {
namespace {

using Screen = BKChangePasscodeViewController;
using testing_support::ScriptedReply;

// The three types; kChosenAccount alone adds an account row above the fields, moving them down by
// one.
constexpr std::int32_t kPasscode = Screen::kTypeApplicationPasscode;
constexpr std::int32_t kGivenAccount = Screen::kTypeAccountPasswordOfGivenAccount;
constexpr std::int32_t kChosenAccount = Screen::kTypeAccountPasswordOfChosenAccount;

using testing_support::isCovered;

// Looks the key up under the current language setting, so setLanguage changes what it returns.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// A registered English customer with a store and a Touch ID item, and the change screen made from the
// storyboard and set up as its openers do.
class PasscodeChangeScreenTest : public ScreenTest {
protected:
    // The utility gets the app's store, where storeAccount saves its rows, and the Touch ID item
    // is stored and the loop run until idle so the item exists before each test starts.
    PasscodeChangeScreenTest() {
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        BKUtility::sharedUtility().addItemAsync("Sara5820x");
        env.runLoop().runUntilIdle();
    }
    ~PasscodeChangeScreenTest() override { platform::Keychain::setShared(nullptr); }

    // Saves one account; "j1" is the code the pin request ends with, the number is what the picker
    // shows and taps, and "01" is passed to BKAccountKindName for the row's title; a failed save
    // fails the test but still returns the account.
    std::shared_ptr<Account> storeAccount() {
        auto& context = *app->managedObjectContext();
        auto account = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        account->setAccountnumber("0100123456000");
        account->setAccountcode("j1");
        account->setName("01");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
        return account;
    }

    // Uses the storyboard of the current language, so a setLanguage before calling decides its
    // strings; type and account are set before showing, and null is returned, after an expectation
    // naming the class made, when the storyboard gives another class.
    std::shared_ptr<Screen> show(std::int32_t type, std::shared_ptr<Account> account = nullptr) {
        auto made = platform::Storyboard::named(BKLanguageStoryboardName())
                        ->instantiateViewControllerWithIdentifier("changePasscodeViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (!screen)
            return nullptr;
        screen->setPassCodeType(type);
        screen->setAccount(std::move(account));
        driver.showScreen(screen);
        return screen;
    }

    // With the picker at row 0 of the chosen-account type, its fields start at row 1; the other
    // types start at row 0.
    static int firstFieldRow(const Screen& screen) { return screen.PassCodeType() == kChosenAccount ? 1 : 0; }

    // Lays the table out first so the row's cell exists; gives null when the row holds no
    // BKTextFieldCell.
    static std::shared_ptr<BKTextFieldCell> cellOf(Screen& screen, int row) {
        screen.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<BKTextFieldCell>(
            screen.tableView()->cellForRowAtIndexPath({0, row}));
    }
    // Tags 0, 1 and 2 are current, new and confirmation; for the chosen-account type the
    // confirmation, tag 2, is row 3.
    static std::shared_ptr<platform::TextField> fieldOf(Screen& screen, int tag) {
        return testing_support::textFieldAt(screen, {0, firstFieldRow(screen) + tag});
    }

    // Taps each field and types its value.
    void fill(Screen& screen, const std::string& current, const std::string& next,
              const std::string& confirmation) {
        // A missing field stops fill only; the caller goes on, with the test marked failed.
        const std::string* values[] = {&current, &next, &confirmation};
        for (int tag = 0; tag < 3; ++tag)
            ASSERT_NO_FATAL_FAILURE(testing_support::typeInto(driver, fieldOf(screen, tag), *values[tag]));
    }

    // The send row is row 0 of section 1 for every type.
    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {1, 0}); }

    // request("cpw Sara5820x Sara7391k") gives "mobile=" + kMobile + "&user=" + kCode + "&msg=cpw
    // Sara5820x Sara7391k|4.0".
    static std::string request(const std::string& fields) {
        return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=" + fields + "|4.0";
    }

    // The passcode of the Touch ID item, read with the fingerprint approved; nothing when it is gone.
    std::optional<std::string> touchIdItem() {
        // Read with the fake prompt approving the fingerprint.
        return testing_support::storedTouchIdPasscode(env, *prompt, kMobile);
    }

    // The app supplies the store; keys and prompt back the shared keychain the constructor
    // installs.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
};

// Each type in each language: its title, its rows and captions that name the secret they ask for (the
// login passcode, or the account's password).
TEST_F(PasscodeChangeScreenTest, EachTypeShowsItsRowsAndTitleWithEveryFieldHidden) {
    using Captions = std::array<const char*, 3>;
    // Each secret's captions, in Persian and in English (the language setting's 0 and 1).
    const Captions passcodeCaptions[] = {{"رمز فعلی", "رمز جدید", "تکرار رمز ورود"},
                                         {"Current passcode", "New passcode", "Confirm passcode"}};
    // Indexed like passcodeCaptions: 0 for Persian, 1 for English.
    const Captions accountCaptions[] = {
        {"رمز فعلی حساب", "رمز جدید حساب", "تکرار رمز جدید حساب"},
        {"Current account password", "New account password", "Confirm account password"}};
    struct Case {
        std::int32_t type;
        const char* title;
        platform::KeyboardType keyboard;
        const Captions* captions;
    };
    // The passcode type takes any characters on the default keyboard; both account types take
    // digits on a number pad.
    const Case cases[] = {
        {kPasscode, "BKChangePasscodeViewController_Title", platform::KeyboardType::Default,
         passcodeCaptions},
        {kGivenAccount, "MESSAGECOMMAND_PIN_TITLE", platform::KeyboardType::ASCIICapableNumberPad,
         accountCaptions},
        {kChosenAccount, "MESSAGECOMMAND_PIN_TITLE", platform::KeyboardType::ASCIICapableNumberPad,
         accountCaptions},
    };
    // Next on current and new, Go on the confirmation, which sends as the send row does.
    const platform::ReturnKeyType returnKeys[] = {platform::ReturnKeyType::Next,
                                                  platform::ReturnKeyType::Next, platform::ReturnKeyType::Go};
    // The language is set before show, which picks the storyboard by it.
    for (const int language : {1, 0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + (language == 1 ? " in English" : " in Persian"));
            BKUtility::sharedUtility().setLanguage(language);
            auto screen = show(c.type);
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->title(), text(c.title));
            // Four rows for the chosen-account type (picker plus three fields), three otherwise.
            EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), c.type == kChosenAccount ? 4 : 3);
            for (int tag = 0; tag < 3; ++tag) {
                auto cell = cellOf(*screen, firstFieldRow(*screen) + tag);
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->customTextLabel()->text(), c.captions[language][tag]);
                EXPECT_EQ(cell->textValue()->placeholder(), c.captions[language][tag]);
                EXPECT_TRUE(cell->textValue()->isSecureTextEntry());
                EXPECT_EQ(cell->textValue()->keyboardType(), c.keyboard);
                EXPECT_EQ(cell->textValue()->returnKeyType(), returnKeys[tag]);
                // The form reaches the field its row shows, below the account row when there is one.
                EXPECT_EQ(screen->fieldWithTag(tag), cell->textValue());
            }
            // The send row's label is the same for every type.
            EXPECT_EQ(screen->tableView()->cellForRowAtIndexPath({1, 0})->textLabel()->text(),
                      text("APPLICATION_UI_SENDDATA"));
            // The picker row keeps the field cell but hides its field and caption, showing a plain
            // label and a disclosure arrow.
            if (c.type == kChosenAccount) {
                auto accountRow = cellOf(*screen, 0);
                EXPECT_TRUE(accountRow->textValue()->isHidden());
                EXPECT_TRUE(accountRow->customTextLabel()->isHidden());
                EXPECT_EQ(accountRow->textLabel()->text(), text("APPLICATION_UI_SELECTACCOUNT"));
                EXPECT_EQ(accountRow->accessoryType(),
                          platform::TableViewCellAccessoryType::DisclosureIndicator);
            }
        }
    }
}

// An account password field refuses its fifth character, so insertText("5") after "1234" gives
// false in each of the three fields; a passcode field takes all 14 characters of "Sara5820x7391k".
TEST_F(PasscodeChangeScreenTest, AccountPasswordsStopAtFourCharactersAndPasscodesDoNot) {
    auto account = show(kGivenAccount, storeAccount());
    ASSERT_TRUE(account);
    for (int tag = 0; tag < 3; ++tag) {
        driver.tap(fieldOf(*account, tag));
        driver.type("1234");
        EXPECT_FALSE(fieldOf(*account, tag)->insertText("5")) << tag;
    }
    auto passcode = show(kPasscode);
    ASSERT_TRUE(passcode);
    driver.tap(fieldOf(*passcode, Screen::kNewTag));
    driver.type("Sara5820x7391k");
    EXPECT_EQ(passcode->newpassword(), "Sara5820x7391k");
}

TEST_F(PasscodeChangeScreenTest, EveryFailedCheckIsShownInOneAlertInOrder) {
    // failureLines builds the expected message from the keys' texts in the order given.
    const auto join = [](std::initializer_list<std::string_view> keys) {
        return testing_support::failureLines(keys);
    };
    struct Case {
        const char* what;
        std::int32_t type;
        bool withAccount;
        std::string current, next, confirmation;
        std::string message;
    };
    // Empty fields also trip the current-and-new check, since an empty current equals an empty
    // new; the chosen-account type adds the missing-account failure after the length rule.
    const std::vector<Case> cases = {
        {"passcode, every field empty", kPasscode, false, "", "", "",
         join({"APPLICATION_UI_PASSCODELENGTH", "APPLICATION_UI_ENTERCURRENTPASSCODE",
               "APPLICATION_UI_ENTERNEWPASSCODE", "APPLICATION_UI_ENTERCONFIRMPASSCODE",
               "APPLICATION_UI_CURRENTANDOLDPASSWORD"})},
        {"account to choose, every field empty", kChosenAccount, false, "", "", "",
         join({"APPLICATION_UI_ACCOUNTPASSWORDMUSTBE", "APPLICATION_UI_ACCOUNTWRONGNUMBER",
               "APPLICATION_UI_ENTERCURRENTPASSCODE", "APPLICATION_UI_ENTERNEWPASSCODE",
               "APPLICATION_UI_ENTERCONFIRMPASSCODE", "APPLICATION_UI_CURRENTANDOLDPASSWORD"})},
        {"two short account passwords", kGivenAccount, true, "123", "56", "56",
         text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE")},
        {"a rising run in the new passcode", kPasscode, false, "Sara5820x", "Sara1234x", "Sara1234x",
         text("APPLICATION_UI_PASSCODELENGTH")},
        {"a blank in the new passcode", kPasscode, false, "Sara5820x", "Sara 5821x", "Sara 5821x",
         BKScreeningRefusal(" ")},
        {"a refused character in both", kPasscode, false, "Sara&5820x", "Sara=5821x", "Sara=5821x",
         BKJoinedFailures({BKScreeningRefusal("&"), BKScreeningRefusal("=")})},
        {"another confirmation", kPasscode, false, "Sara5820x", "Sara7391k", "Sara7391j",
         text("APPLICATION_UI_PASSCODEANDCONFIRMWRONG")},
        {"the same passcode again", kPasscode, false, "Sara5820x", "Sara5820x", "Sara5820x",
         text("APPLICATION_UI_CURRENTANDOLDPASSWORD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = show(c.type, c.withAccount ? storeAccount() : nullptr);
        ASSERT_TRUE(screen);
        fill(*screen, c.current, c.next, c.confirmation);
        tapSend(*screen);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        // Local checks use the ATTENTION1 title; answers from the server use ATTENTION.
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }
    // No case got past the local checks, so nothing was sent.
    EXPECT_EQ(network->transferCount(), 0u);
}

// Accepted, wrong-passcode and HTTP 408 answers all end with the Touch ID item gone once the alert
// is answered, the screen still shown and the typed values kept.
TEST_F(PasscodeChangeScreenTest, EveryCpwAnswerButTheLockDeletesTheTouchIdItemAndIsShown) {
    struct Case {
        const char* what;
        ScriptedReply reply;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"accepted", ScriptedReply::ok("cpw0cpw.done"), text("cpw.done")},
        {"a wrong current passcode", ScriptedReply::ok("cpw1password.wrong"), text("password.wrong")},
        {"an HTTP failure", ScriptedReply::status(408, ""), text("http.408")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored again each pass because the previous case removed it.
        BKUtility::sharedUtility().addItemAsync("Sara5820x");
        ASSERT_EQ(touchIdItem(), "Sara5820x");
        auto screen = show(kPasscode);
        ASSERT_TRUE(screen);
        fill(*screen, "Sara5820x", "Sara7391k", "Sara7391k");
        network->expect(request("cpw Sara5820x Sara7391k"), c.reply);
        tapSend(*screen);
        // Sending hides the keyboard before any answer comes.
        EXPECT_FALSE(platform::Keyboard::shared().isShown());
        driver.runUntilIdle();

        // Once answered, the screen is no longer covered.
        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        EXPECT_EQ(touchIdItem(), std::nullopt);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKChangePasscodeViewController"});
        EXPECT_EQ(screen->newpassword(), "Sara7391k") << "the typed values stay";
    }
}

// A settings probe sits under the change screen; after the lock alert and a successful reset
// request, the stack holds only the reset form, with both earlier screens gone.
TEST_F(PasscodeChangeScreenTest, TheLockLeadsThroughTheResetRequestToTheResetFormAlone) {
    auto settings = platform::ViewController::make<ProbeTableScreen>("BKSettingViewController");
    driver.showScreen(settings);
    auto screen = std::dynamic_pointer_cast<Screen>(
        platform::Storyboard::named("Storyboard_en")
            ->instantiateViewControllerWithIdentifier("changePasscodeViewController"));
    ASSERT_TRUE(screen);
    screen->setPassCodeType(kPasscode);
    driver.rootNavigationController()->pushViewController(screen, false);
    driver.runUntilIdle();
    fill(*screen, "Sara5820x", "Sara7391k", "Sara7391k");
    network->expect(request("cpw Sara5820x Sara7391k"), ScriptedReply::ok("cpw1password.locked"));
    // The return key of the confirmation sends, as the send row does.
    driver.pressReturn();
    driver.runUntilIdle();

    EXPECT_FALSE(isCovered());
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("password.locked.forever"));
    // Unlike every other cpw answer, the lock leaves the item in place.
    EXPECT_EQ(touchIdItem(), "Sara5820x") << "the lock keeps the item";

    // The reset request carries the description of the current device, as BKResetDeviceDescription
    // builds it.
    const std::string reset =
        request("reset+" + BKResetDeviceDescription(platform::DeviceProfile::current()));
    network->expect(reset, ScriptedReply::ok("OK"));
    driver.tapAlertButton(0);
    // Advancing by the push duration lets the transition finish before the stack is read.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(network->requestBodies().back(), reset);
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKNewResetPasscodeViewController"});
}

// A 503 on the reset request after the lock is shown as http.503, and the change screen stays
// alone on the stack.
TEST_F(PasscodeChangeScreenTest, ARefusedResetRequestIsShownAndTheScreenStays) {
    auto screen = show(kPasscode);
    ASSERT_TRUE(screen);
    fill(*screen, "Sara5820x", "Sara7391k", "Sara7391k");
    network->expect(request("cpw Sara5820x Sara7391k"), ScriptedReply::ok("cpw1password.locked"));
    tapSend(*screen);
    driver.runUntilIdle();
    network->expect(request("reset+" + BKResetDeviceDescription(platform::DeviceProfile::current())),
                    ScriptedReply::status(503, ""));
    driver.tapAlertButton(0);
    driver.runUntilIdle();
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("http.503"));
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKChangePasscodeViewController"});
}

// An account password is sent as current, new, confirmation and then the account's code: "pin 7391
// 4826 4826 j1"; the Touch ID item is kept.
TEST_F(PasscodeChangeScreenTest, AnAccountPasswordGoesWithTheAccountCodeAndKeepsTheTouchIdItem) {
    auto screen = show(kGivenAccount, storeAccount());
    ASSERT_TRUE(screen);
    fill(*screen, "7391", "4826", "4826");
    network->expect(request("pin 7391 4826 4826 j1"), ScriptedReply::ok("pin0pin.done"));
    tapSend(*screen);
    driver.runUntilIdle();
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("pin.done"));
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(touchIdItem(), "Sara5820x");
}

// With no account stored, the picker row only alerts NOACCOUNT; once one is saved it pushes
// BKAccountManagementViewController, and tapping the number there pops back with the row titled
// "<kind name> (0100123456000)".
TEST_F(PasscodeChangeScreenTest, TheAccountRowOpensThePickerOnlyWhenThereAreAccountsAndNamesTheChoice) {
    auto screen = show(kChosenAccount);
    ASSERT_TRUE(screen);
    driver.tapRow(screen->tableView(), {0, 0});
    auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, text("APPLICATION_UI_NOACCOUNT"));
    driver.tapAlertButton(0);

    storeAccount();
    driver.tapRow(screen->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKChangePasscodeViewController",
                                                                  "BKAccountManagementViewController"}));
    // The picker's row answers this screen and takes the customer back to it.
    driver.tapText("0100123456000");
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKChangePasscodeViewController"});
    EXPECT_EQ(cellOf(*screen, 0)->textLabel()->text(),
              platform::formatTemplate("%@ (%@)", {BKAccountKindName("01"), "0100123456000"}));

    fill(*screen, "7391", "4826", "4826");
    // The answer's message key, pin.mismatch, is shown by its localized text.
    network->expect(request("pin 7391 4826 4826 j1"), ScriptedReply::ok("pin1pin.mismatch"));
    tapSend(*screen);
    driver.runUntilIdle();
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, text("pin.mismatch"));
}

} // namespace
} // namespace passcode_change_screen_test
