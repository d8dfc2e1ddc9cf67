/*
 * Drives the passcode reset form through scripted network replies and, in its last test, through a
 * local bank session. The fixture seeds a store with one account, one saved number entry and one
 * inbox message. It also stores a Touch ID item in a keychain built on in-memory keys and a fake
 * fingerprint prompt, then builds the form from the English storyboard. Helpers map field tags to
 * table rows, type values over fields and build the exact request body the form must send. With
 * these the tests check field setup, input formatting, the order of the local checks, and what a
 * finished or refused reset leaves in the store, keychain and navigation stack.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKNewResetPasscodeViewController.h"
#include "platform/foundation/Format.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TouchIDItem.h"
#include "ui/BKTextFieldCell.h"

#include <functional>
#include <gtest/gtest.h>

namespace passcode_reset_screen_test {
namespace {

using Screen = BKNewResetPasscodeViewController;
using testing_support::ScriptedReply;

// What the customer types, field by field.
struct Form {
    // The defaults pass every local check, so each check case changes only one or two fields from
    // here. The confirmation equals the passcode and is not part of the body that request()
    // builds.
    std::string code = "48213";
    std::string account = "0100123456000";
    std::string card = "6045551012345670";
    std::string pin = "84625";
    std::string passcode = "Sara7391k";
    std::string confirmation = "Sara7391k";
};

using testing_support::isCovered;

// A registered English customer with a store holding an account, a saved entry and an inbox message,
// and a Touch ID item; the reset form made from the storyboard as its openers make it.
class PasscodeResetScreenTest : public ScreenTest {
protected:
    // The body uses app, keys and prompt, which their default member initializers set before it
    // runs. The seeded objects give the tests something to count: a finished reset must leave no
    // number entries or messages but keep the one account. addItemAsync only completes when the
    // run loop turns, hence the wait until idle before any test reads the item back.
    PasscodeResetScreenTest() {
        // The shared keychain is replaced for the length of the test; the destructor sets it back
        // to null so the next test starts without it.
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
        auto& utility = BKUtility::sharedUtility();
        // Points the shared utility at the app's own context, so the screen under test and the row
        // counts taken by rows() look at the same store.
        utility.setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto account = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        account->setAccountnumber("0100123456000");
        auto entry = context.insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
        entry->setNumber("6037991111111111");
        auto message = context.insertNewObjectForEntityForName<Message>(Message::kEntityName);
        message->setClassname("BKAccountBalanceService");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
        utility.addItemAsync("Sara5820x");
        env.runLoop().runUntilIdle();
    }
    ~PasscodeResetScreenTest() override { platform::Keychain::setShared(nullptr); }

    // Builds the form from its storyboard identifier and fails the test with the made class name
    // when the controller is of another type, returning null then. Each call makes a fresh
    // controller, so a test that changes a setting and calls show again sees the form read that
    // setting anew.
    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("newResetPasscodeViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen) {
            driver.showScreen(screen);
            driver.runUntilIdle();
        }
        return screen;
    }

    // Tags index this table directly, so only tags 0 to 5 are valid. The bank test fills these
    // same index paths with the code, account, card, PIN, passcode and confirmation, in that
    // order.
    static platform::IndexPath rowOf(int tag) {
        static const platform::IndexPath rows[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}};
        return rows[tag];
    }

    // The visible cell of a field, scrolled into view first.
    static std::shared_ptr<BKTextFieldCell> cellOf(Screen& screen, int tag) {
        // A cell of another class gives null after the cast, which callers assert on before
        // reading its labels.
        return std::dynamic_pointer_cast<BKTextFieldCell>(
            platform::bringRowIntoView(*screen.tableView(), rowOf(tag)));
    }
    // Gives the text field shown in the row for a tag; the typing helpers and focus checks work on
    // this field rather than on the cell.
    static std::shared_ptr<platform::TextField> fieldOf(Screen& screen, int tag) {
        return testing_support::textFieldShownAt(screen, rowOf(tag));
    }

    // Taps the field and types the whole value over what it holds, as one change. The card field
    // rewrites itself, so its change is never taken as typed.
    void enter(Screen& screen, int tag, const std::string& value) {
        auto field = fieldOf(screen, tag);
        ASSERT_TRUE(field) << "field " << tag;
        // Replacing an empty field with an empty value is no change at all, so whatever
        // replaceTextOf reports is not checked then; the all-empty check cases rely on this.
        const bool nothingToChange = value.empty() && field->text().empty();
        const bool taken = testing_support::replaceTextOf(driver, field, value);
        if (!nothingToChange) {
            // A taken card change, or a refused change in any other field, fails the test and
            // names the field's tag.
            EXPECT_EQ(taken, tag != Screen::kCardNumberTag) << "field " << tag;
        }
    }

    // Fills the fields in row order, each through enter, so a value that a field unexpectedly
    // refuses fails the test before Next is tapped.
    void fill(Screen& screen, const Form& form) {
        enter(screen, Screen::kConfirmCodeTag, form.code);
        enter(screen, Screen::kAccountNumberTag, form.account);
        enter(screen, Screen::kCardNumberTag, form.card);
        enter(screen, Screen::kSecondPinTag, form.pin);
        enter(screen, Screen::kPasscodeTag, form.passcode);
        enter(screen, Screen::kConfirmPasscodeTag, form.confirmation);
    }

    // Taps row 0 of section 3, the row with the Next action that the bank test reaches by its
    // localized next-step text.
    void tapNext(Screen& screen) { driver.tapRow(screen.tableView(), {3, 0}); }

    // The body carries the mobile number and the fixture's user code, then rstfin followed by the
    // code, account, card digits, second PIN and new passcode joined by plus signs, and a fixed
    // suffix. With the default form the message starts
    // rstfin+48213+0100123456000+6045551012345670+84625+ and ends with the passcode. The card goes
    // out without dashes, and the confirmation is never sent.
    static std::string request(const Form& form) {
        return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=rstfin+" + form.code + "+" +
               form.account + "+" + form.card + "+" + form.pin + "+" + form.passcode + "|4.0";
    }

    // Returns how many objects the fetch for this entity brings back from the app's context; the
    // error out-parameter is not examined.
    std::size_t rows(const char* entity) {
        platform::Error error;
        return app->managedObjectContext()->executeFetchRequest({entity, std::nullopt, {}, 0}, &error).size();
    }

    // The passcode of the Touch ID item, read with the fingerprint approved; nothing when it is gone.
    std::optional<std::string> touchIdItem() {
        return testing_support::storedTouchIdPasscode(env, *prompt, kMobile);
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    // A new random key for each fixture instance, handed to the keychain in the constructor.
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    // The fake prompt is also what touchIdItem uses to read the item back with the fingerprint
    // approved.
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
};

// Checks each of the six fields against one table row: the caption and placeholder as localized
// keys, the keyboard, secure entry, and that the text field's own tag matches the tag used to find
// it. Only the second PIN and the two passcode fields are secure. The passcode fields alone use
// the default keyboard and show the password format as their placeholder.
TEST_F(PasscodeResetScreenTest, TheFormAsksForEachValueWithTheSecretsHidden) {
    struct Row {
        int tag;
        const char* label;
        const char* placeholder;
        platform::KeyboardType keyboard;
        bool secure;
    };
    const auto digits = platform::KeyboardType::ASCIICapableNumberPad;
    const Row table[] = {
        {Screen::kConfirmCodeTag, "APPLICATION_UI_VERIFICATIONCODE", "APPLICATION_UI_VERIFICATIONCODE",
         digits, false},
        {Screen::kAccountNumberTag, "APPLICATION_UI_ACCOUNTNUMBER", "APPLICATION_UI_ACCOUNTNUMBER", digits,
         false},
        {Screen::kCardNumberTag, "APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_CARDNUMBER", digits, false},
        {Screen::kSecondPinTag, "APPLICATION_UI_SECONDCARDPASSWORD", "APPLICATION_UI_SECONDCARDPASSWORD",
         digits, true},
        {Screen::kPasscodeTag, "APPLICATION_UI_PASSCODE", "APPLICATION_UI_PASSWORDFORMAT",
         platform::KeyboardType::Default, true},
        {Screen::kConfirmPasscodeTag, "APPLICATION_UI_CONFIRMPASSCODE", "APPLICATION_UI_PASSWORDFORMAT",
         platform::KeyboardType::Default, true},
    };
    auto screen = show();
    ASSERT_TRUE(screen);
    // The form opens with the cursor already in the code field.
    EXPECT_TRUE(fieldOf(*screen, Screen::kConfirmCodeTag)->isFirstResponder()) << "the code is asked first";
    for (const auto& row : table) {
        SCOPED_TRACE(row.label);
        auto cell = cellOf(*screen, row.tag);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->customTextLabel()->text(), BKLocalizedString(row.label));
        EXPECT_EQ(cell->textValue()->placeholder(), BKLocalizedString(row.placeholder));
        EXPECT_EQ(cell->textValue()->keyboardType(), row.keyboard);
        EXPECT_EQ(cell->textValue()->isSecureTextEntry(), row.secure);
        EXPECT_EQ(cell->textValue()->tag(), row.tag);
    }
    // The reset form shows no drop-down menu image, and its title is the form's own until the
    // settings change below.
    EXPECT_FALSE(screen->imgmenu()) << "no drop-down menu";
    EXPECT_EQ(screen->title(), BKLocalizedString("BKNewResetPasscodeViewController_Title"));

    // During the first run the form takes the first-run title.
    BKUtility::sharedUtility().setCode("");
    EXPECT_EQ(show()->title(), BKLocalizedString("BKInitialSettingsContinue_Title"));
}

// The account field takes 13 characters and refuses a 14th, leaving accNo unchanged. The card
// field shows its digits in dashed groups of four while card4last keeps the bare digits, at most
// 16 of them.
TEST_F(PasscodeResetScreenTest, TheAccountFieldStopsAt13AndTheCardFieldShowsGroupsOfFour) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kAccountNumberTag, "0100123456000");
    EXPECT_FALSE(fieldOf(*screen, Screen::kAccountNumberTag)->insertText("7")) << "a 14th character";
    EXPECT_EQ(screen->accNo(), "0100123456000");

    auto card = fieldOf(*screen, Screen::kCardNumberTag);
    driver.tap(card);
    // Eight digits show as 6045-5510: a dash after the first group of four, none after the last
    // group.
    card->insertText("60455510");
    EXPECT_EQ(card->text(), "6045-5510");
    card->insertText("12345670");
    card->insertText("9"); // a 17th digit
    EXPECT_EQ(card->text(), "6045-5510-1234-5670");
    // The 17th digit was dropped, changing neither the shown text nor the stored digits.
    EXPECT_EQ(screen->card4last(), "6045551012345670");
    // Deleting backward removes one digit from card4last, 16 down to 15.
    card->deleteBackward();
    EXPECT_EQ(screen->card4last(), "604555101234567");

    // A paste from elsewhere may carry the separator; the digits alone are kept.
    testing_support::pasteText(*card, "1234-5678");
    EXPECT_EQ(screen->card4last(), "12345678");
    EXPECT_EQ(card->text(), "1234-5678");
}

// Each case fills a fresh form, taps Next and expects one alert with the text of the first failed
// check. Read in order, the cases give the check order: passcode empty, passcode characters,
// passcode rules, confirmation, then code, account, card and second PIN. A case that breaks two
// checks shows which one wins. For example, a blank in the passcode with every other field empty
// gets the character refusal, not an empty-field text.
TEST_F(PasscodeResetScreenTest, TheChecksRunInOrderAndOnlyTheFirstFailureIsShown) {
    const auto text = [](const char* key) { return BKLocalizedString(key); };
    // Starts from the passing defaults and applies one change, so each case breaks only what its
    // name says.
    const auto with = [](auto change) {
        Form form;
        change(form);
        return form;
    };
    struct Case {
        const char* what;
        Form form;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"every field empty", Form{"", "", "", "", "", ""}, text("APPLICATION_UI_PLEASEENTERPASSCODE")},
        {"a blank in the passcode, all else empty", Form{"", "", "", "", "Sara 7391k", ""},
         BKScreeningRefusal(" ")},
        {"seven characters", with([](Form& f) { f.passcode = f.confirmation = "Sara739"; }),
         text("APPLICATION_UI_PASSCODELENGTH")},
        {"no digit", with([](Form& f) { f.passcode = f.confirmation = "Saraxkqw"; }),
         text("APPLICATION_UI_PASSCODELENGTH")},
        {"a rising run", with([](Form& f) { f.passcode = f.confirmation = "Sara1234k"; }),
         text("APPLICATION_UI_PASSCODELENGTH")},
        {"a falling run", with([](Form& f) { f.passcode = f.confirmation = "Sara7321k"; }),
         text("APPLICATION_UI_PASSCODELENGTH")},
        {"another confirmation and no code", with([](Form& f) {
             // The confirmation differs and the code is empty; the mismatch text wins, so the
             // confirmation is checked before the code.
             f.confirmation = "Sara7391j";
             f.code = "";
         }),
         text("APPLICATION_UI_PASSCODEANDCONFIRMWRONG")},
        {"no code", with([](Form& f) { f.code = ""; }), text("APPLICATION_UI_CONFIRMCODELENGTH")},
        {"no account", with([](Form& f) { f.account = ""; }), text("APPLICATION_UI_PLEASEENTERACCOUNT")},
        {"12 digits", with([](Form& f) { f.account = "010012345600"; }),
         text("APPLICATION_UI_ACCOUNTWRONGNUMBER")},
        {"a wrong check digit", with([](Form& f) { f.account = "0100123456001"; }),
         text("APPLICATION_UI_ACCOUNTWRONGNUMBER")},
        {"no card", with([](Form& f) { f.card = ""; }), text("APPLICATION_UI_CARD4DIGITLENGTH")},
        {"15 card digits", with([](Form& f) { f.card = "604555101234567"; }),
         text("APPLICATION_UI_WRONGCARDNUMBER")},
        {"another bank's card", with([](Form& f) { f.card = "6037991111111111"; }),
         platform::formatTemplate(text("APPLICATION_UI_BELONGCARDNUMBER"), {text("604555")})},
        {"no second PIN", with([](Form& f) { f.pin = ""; }),
         text("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD")},
        {"a 4-digit PIN", with([](Form& f) { f.pin = "8462"; }),
         text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")},
        {"a 13-digit PIN", with([](Form& f) { f.pin = "8462584625846"; }),
         text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")},
    };
    // A fresh screen for each case keeps the values typed for one case out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = show();
        ASSERT_TRUE(screen);
        fill(*screen, c.form);
        tapNext(*screen);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        // Local checks use the ATTENTION1 title, while the refusals that come back from the
        // network in the later tests use ATTENTION.
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        // The alert is dismissed before the next case so that visibleAlert finds only that case's
        // alert.
        driver.tapAlertButton(0);
    }
    // No case may reach the network, because every refusal here is made on the device.
    EXPECT_EQ(network->transferCount(), 0u);
}

// Both ends of the accepted PIN length, 5 and 12 digits, must pass the checks and produce exactly
// the body request() builds. That body holds the card's 16 bare digits, though the field shows
// dashes.
TEST_F(PasscodeResetScreenTest, ASecondPinOf5To12DigitsIsSentWithTheCardDigitsOnly) {
    for (const std::string pin : {"84625", "846258462584"}) {
        auto screen = show();
        ASSERT_TRUE(screen);
        Form form;
        form.pin = pin;
        fill(*screen, form);
        // The 400 reply ends the exchange with an alert, so the loop can dismiss it and show a new
        // form. What matters is that the network saw this exact body.
        network->expect(request(form), ScriptedReply::status(400, "reset.wrongcard"));
        tapNext(*screen);
        // Tapping Next puts the keyboard away before the answer comes.
        EXPECT_FALSE(platform::Keyboard::shared().isShown());
        driver.runUntilIdle();
        ASSERT_TRUE(driver.visibleAlert()) << pin;
        driver.tapAlertButton(0);
    }
}

// A successful reply clears the saved number entries and inbox messages, keeps the account,
// deletes the Touch ID item and replaces the navigation stack. A non-empty body becomes the new
// user code and leads to the main menu. An empty body empties the code and leads to the first-run
// account list.
TEST_F(PasscodeResetScreenTest, AFinishedResetEmptiesTheArchivesDeletesTheTouchIdItemAndEntersTheSystem) {
    struct Case {
        const char* what;
        std::string body;
        std::string codeAfter;
        std::vector<std::string> stackAfter;
    };
    const std::vector<Case> cases = {
        {"a new user code", "Nw8Kd2x5", "Nw8Kd2x5", {"BKMainViewController"}},
        {"no user code", "", "", {"BKInitialSettingsAccountListViewController"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have changed or emptied the code, so it is put back to kCode, the
        // code request() writes into the expected body.
        BKUtility::sharedUtility().setCode(kCode);
        // The fixture's Touch ID item must be readable before the reset; otherwise the later
        // nullopt check would prove nothing.
        ASSERT_EQ(touchIdItem(), "Sara5820x");
        auto screen = show();
        ASSERT_TRUE(screen);
        const Form form;
        fill(*screen, form);
        network->expect(request(form), ScriptedReply::ok(c.body));
        if (!c.codeAfter.empty()) // the main menu refreshes the accounts with the new code
            network->expect(std::string("mobile=") + kMobile + "&user=" + c.codeAfter + "&msg=lif|4.0",
                            ScriptedReply::silence());
        tapNext(*screen);
        // 0.8 s on the virtual clock lets the change of screen finish before the stack is read.
        driver.advance(0.8);

        EXPECT_FALSE(isCovered());
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(BKUtility::sharedUtility().Code(), c.codeAfter);
        EXPECT_EQ(rows(NumberStorage::kEntityName), 0u);
        EXPECT_EQ(rows(Message::kEntityName), 0u) << "the reply itself is not archived either";
        EXPECT_EQ(rows(Account::kEntityName), 1u);
        EXPECT_EQ(touchIdItem(), std::nullopt);
        EXPECT_EQ(driver.navigationStack(), c.stackAfter);

        // Set the scene again for the next case.
        auto& context = *app->managedObjectContext();
        // Only the message and the number entry are put back, because the account survives a
        // reset; the Touch ID item is then stored again and waited for.
        context.insertNewObjectForEntityForName<Message>(Message::kEntityName);
        context.insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
        platform::Error error;
        context.save(&error);
        BKUtility::sharedUtility().addItemAsync("Sara5820x");
        env.runLoop().runUntilIdle();
    }
}

// Covers two refusals. A 200 page whose body is not a user code is shown as an invalid-user alert,
// and an error status whose body is a text key is shown as that key's localized text. Either way
// the code, stored rows, Touch ID item and stack stay as they were, and the form keeps what was
// typed.
TEST_F(PasscodeResetScreenTest, ARefusedResetChangesNothingAndTheFormStays) {
    struct Case {
        const char* what;
        ScriptedReply reply;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a status-200 page that is no user code", ScriptedReply::ok("<html>Please log in</html>"),
         BKLocalizedString("APPLICATION_UI_INVALIDUSER")},
        {"the bank's refusal", ScriptedReply::status(400, "reset.wrongcode"),
         BKLocalizedString("reset.wrongcode")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = show();
        ASSERT_TRUE(screen);
        const Form form;
        fill(*screen, form);
        network->expect(request(form), c.reply);
        tapNext(*screen);
        driver.runUntilIdle();

        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        // Answers from the network use the ATTENTION title, unlike the ATTENTION1 of the local
        // checks.
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        EXPECT_EQ(BKUtility::sharedUtility().Code(), kCode);
        EXPECT_EQ(rows(NumberStorage::kEntityName), 1u);
        // Checked as a lower bound: the seeded message must still be there.
        EXPECT_GE(rows(Message::kEntityName), 1u);
        EXPECT_EQ(touchIdItem(), "Sara5820x");
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKNewResetPasscodeViewController"});
        EXPECT_EQ(screen->passcode(), form.passcode) << "the typed values stay";
    }
}

// The whole road against the local bank: Sara locks her passcode with three wrong ones, asks for the
// reset, reads the code the bank "sent by SMS", resets with her account, card and second PIN, enters
// the system and logs in with the new passcode after a restart.
TEST(PasscodeResetBankTest, ALockedPasscodeIsResetWithAccountAndCardAndTheNewOneLogsIn) {
    // Uses its own environment and driver rather than the fixture, and works against a local bank
    // session whose recorded requests the test reads at the end.
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    // The keychain here has no biometric prompt; it is set back to null at the end of the test.
    platform::Keychain::setShared(
        platform::Keychain::create({{}, platform::InMemoryKeyProvider::withRandomKey(), nullptr}));
    testing_support::Driver driver(env);
    const std::string mobile = "989121110001";
    const std::string oldCode = "Q7m2Kd83";
    const std::string newPasscode = "Newpass47x";

    // Starts as if an earlier run had registered this mobile number with the old user code, so the
    // app opens on the passcode screen.
    driver.launchAfterEarlierRun([&](BKUtility& utility) {
        utility.setLanguage(1);
        utility.setMobileNumber(mobile);
        utility.setCode(oldCode);
    });
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});

    const auto alertShown = [&] { return driver.visibleAlert().has_value(); };
    // Types over the field of a form row on the screen on top; the card field rewrites itself and so
    // refuses the change.
    const auto typeInto = [&](platform::IndexPath at, const std::string& text) {
        // The screen on top changes from the passcode screen to the reset form, so it is looked up
        // anew on each call.
        auto screen = std::dynamic_pointer_cast<platform::TableViewController>(driver.visibleScreen());
        ASSERT_TRUE(screen) << at;
        testing_support::replaceTextOf(driver, testing_support::textFieldShownAt(*screen, at), text);
    };
    const auto login = [&](const std::string& passcode) {
        typeInto({0, 0}, passcode);
        driver.tapText(BKLocalizedString("APPLICATION_UI_LOGIN"));
    };

    // The first two wrong passcodes each bring an alert that is dismissed; the third brings the
    // locked alert.
    for (const char* wrong : {"Sara5820y", "Sara5820z"}) {
        login(wrong);
        ASSERT_TRUE(env.runUntil(alertShown)) << wrong;
        driver.tapAlertButton(0);
    }
    login("Sara5820w");
    ASSERT_TRUE(env.runUntil(alertShown));
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("password.locked.forever"));
    driver.tapAlertButton(0);
    // Dismissing the locked alert sends the reset request; the form is pushed once the bank
    // answers, and the push transition is run out before the stack is compared.
    ASSERT_TRUE(env.runUntil([&] { return driver.navigationStack().size() == 2; }));
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKPassCodeViewController", "BKNewResetPasscodeViewController"}));
    // The test reads the verification code from the bank's records, as the customer would from the
    // text message, and fails when none was issued.
    const auto code = bank.bank().lastVerificationCode(mobile);
    ASSERT_TRUE(code) << "the bank sent no verification code";

    // Rows in order: the code, then account, card and second PIN, then passcode and confirmation.
    typeInto({0, 0}, *code);
    typeInto({1, 0}, "0100123456000");
    typeInto({1, 1}, "6045551012345670");
    typeInto({1, 2}, "84625");
    typeInto({2, 0}, newPasscode);
    typeInto({2, 1}, newPasscode);
    driver.tapText(BKLocalizedString("APPLICATION_UI_NEXTSTEP"));
    // A changed user code shows that the reset was accepted and its reply stored.
    ASSERT_TRUE(env.runUntil([&] { return BKUtility::sharedUtility().Code() != oldCode; }))
        << "no new user code";
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    const std::string newCode = BKUtility::sharedUtility().Code();
    ASSERT_EQ(bank.bank().data().findCustomer(mobile)->userCode, newCode);
    // Index 4 comes after the three logins and the reset request. The reset body still carries the
    // old user code, because the new one only arrives in its reply.
    EXPECT_EQ(bank.bank().requests().at(4), "mobile=" + mobile + "&user=" + oldCode + "&msg=rstfin+" + *code +
                                                "+0100123456000+6045551012345670+84625+" + newPasscode +
                                                "|4.0");

    // A later start logs in with the new passcode.
    env.simulateRelaunch();
    // Resets the shared application so that launchApplication starts with a new one after the
    // simulated relaunch.
    platform::Application::resetShared();
    driver.launchApplication();
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    login(newPasscode);
    // The flip to the main menu runs on the virtual clock once the bank has accepted the passcode.
    EXPECT_TRUE(env.runUntil([&] {
        // The clock only moves when advanced, so each poll steps it by 0.1 s until the flip has
        // finished.
        driver.advance(0.1);
        return driver.navigationStack() == std::vector<std::string>{"BKMainViewController"};
    }));
    EXPECT_FALSE(driver.visibleAlert());
    // The new login carries the new user code; logins go out as lgn, a space and the passcode,
    // without the suffix of the reset body.
    EXPECT_EQ(bank.bank().requests().at(6),
              "mobile=" + mobile + "&user=" + newCode + "&msg=lgn " + newPasscode);
    platform::Keychain::setShared(nullptr);
}

} // namespace
} // namespace passcode_reset_screen_test
