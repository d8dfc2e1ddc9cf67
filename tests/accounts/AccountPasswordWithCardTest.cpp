/*
 * Drives the account-password-by-card screen through a scripted UI driver and a scripted network,
 * in both of the ways it is opened: pushed with a stored account, or presented modally in
 * first-run mode with a typed number. The fixture stores one account in the app's object context
 * before each test. make() builds the screen from the English storyboard, and the show and present
 * helpers give it its inputs before it is displayed. Typing helpers feed keys one at a time, and
 * the search-list helper runs the tap, type and OK round trip of the saved-entry picker. Each test
 * then expects one exact request line and checks the alert that the reply or the screen's own
 * checks produce.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "core/BKAccountKindName.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/SearchBar.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/PlainNumberPad.h"
#include "testing/TableCells.h"
#include "testing/TemporaryFolder.h"
#include "ui/BKSearchTableViewController.h"

#include "testing/ResourcesWithStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace account_password_with_card_test {
namespace {

using Screen = BKAccountPasswordWithCardViewController;
using testing_support::ScriptedReply;
using testing_support::TextEntry;
using testing_support::textFieldWithTag;
using testing_support::typeKeyByKey;

const std::string kAccount = "0100123456000";
const std::string kCard = "6045551012345670";
// kCard as the card field shows it, in hyphen-split groups of four. Tests compare the field's text
// to this, while cardnumber() must keep the plain digits of kCard.
const std::string kGroupedCard = "6045-5510-1234-5670";

// A registered English customer with one stored account, and the card screen made from the storyboard
// as its openers make it.
class AccountPasswordWithCardTest : public ScreenTest {
protected:
    // The form screens are registered and the shared utility is pointed at this app's context
    // before the account is inserted, so the screen and the fixture use one store.
    AccountPasswordWithCardTest() {
        BKRegisterAccountFormScreens();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        account = app->managedObjectContext()->insertNewObjectForEntityForName<Account>(Account::kEntityName);
        account->setAccountnumber(kAccount);
        account->setAccountcode("j1");
        account->setName("01");
        // The account is saved, not only inserted; if the save fails, EXPECT_TRUE prints the
        // store's error description and the test goes on without its account.
        platform::Error error;
        EXPECT_TRUE(app->managedObjectContext()->save(&error)) << error.description;
    }

    // Returns null when the storyboard's controller for that identifier is not a Screen, so every
    // caller checks the result before using it.
    static std::shared_ptr<Screen> make() {
        return std::dynamic_pointer_cast<Screen>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController"));
    }

    // Pushed with the account given, as the account management screen opens it.
    std::shared_ptr<Screen> showForAccount() {
        auto screen = make();
        if (!screen)
            return nullptr;
        // The account is set before showScreen so that the first table build already has it.
        // runUntilIdle lets the push finish before the caller reads any row.
        screen->setAccount(account);
        driver.showScreen(screen);
        driver.runUntilIdle();
        return screen;
    }

    // Presented modally in first-run mode over a new host screen, as the first account list opens it.
    std::shared_ptr<Screen> presentForFirstRun(const std::string& accNo) {
        auto screen = make();
        if (!screen)
            return nullptr;
        screen->setAccNo(accNo);
        // True selects first-run mode. The tests then expect a different title, a different
        // send-row label, a visible toolbar and no search lists.
        screen->setInitialSettings(true);
        // Each call makes a new host, so every loop iteration in the check test presents over a
        // fresh screen and not over the previous modal.
        host = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(host);
        // The screen is wrapped in its own navigation controller. The first-run test reads that
        // controller's toolbar, and Cancel closes the whole presentation.
        host->presentViewController(platform::NavigationController::initWithRootViewController(screen), true);
        // Advancing by the transition duration puts the modal on screen before any field is looked
        // up or typed into.
        driver.advance(platform::kModalTransitionDuration);
        return screen;
    }

    // Types key by key into the field, as the customer does. The card field sets its own text, so its
    // keys are refused while their digits show.
    void typeInto(Screen& screen, Screen::FieldTag tag, std::string_view keys) {
        // For the card field, the count returned by typeKeyByKey must be 0. Every other field goes
        // through the shared typing helper in Typed mode.
        if (tag == Screen::kCardNumberTag)
            EXPECT_EQ(typeKeyByKey(driver, textFieldWithTag(screen, tag), keys), 0);
        else
            testing_support::typeInto(driver, textFieldWithTag(screen, tag), keys, TextEntry::Typed);
    }

    // Opens the saved-entry search of the field with a tap, types `value` into its search bar and
    // confirms it with OK.
    void chooseInSearchList(Screen& screen, Screen::FieldTag tag, std::string_view value,
                            std::int32_t expectedType) {
        // The tap itself opens the picker, so the clock is advanced by one modal transition before
        // the presented controller is read.
        driver.tap(screen.fieldWithTag(tag));
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(screen.presentedViewController());
        // An ASSERT inside a void helper returns only from the helper; the calling test keeps
        // running, and its later checks report the follow-on failures.
        ASSERT_TRUE(navigation) << "the search list opens";
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
        ASSERT_TRUE(list);
        // Checks that the list is of the type for this field and is bound to the tapped field, not
        // merely that some list opened.
        EXPECT_EQ(list->autocompleteType(), expectedType);
        EXPECT_EQ(list->textField(), screen.fieldWithTag(tag));
        EXPECT_TRUE(screen.searchIsShown());
        // Each character goes to the search bar as a separate key, as a customer would type it.
        for (char key : value)
            driver.type(std::string(1, key));
        driver.tapText("OK");
        driver.advance(platform::kModalTransitionDuration);
        // After OK the picker must be dismissed, and the screen must no longer report the search
        // as shown while it reports leaving the search table.
        EXPECT_FALSE(screen.presentedViewController());
        EXPECT_FALSE(screen.searchIsShown());
        EXPECT_TRUE(screen.leavingSearchTable());
    }

    // The send row is section 2, row 0. The tests also read its title to tell the management label
    // from the first-run label.
    void tapSendRow(Screen& screen) { driver.tapRow(screen.tableView(), {2, 0}); }

    std::string accountRowText(Screen& screen) {
        auto cell = screen.tableView()->cellForRowAtIndexPath({0, 0});
        // A missing row gives a marker string instead of a null dereference, so the comparison
        // fails with a readable value.
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    // gtest builds a new fixture for each test, so each test gets its own app and store. The
    // member is initialised before the constructor body, which uses it.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    // The one stored account. showForAccount hands it to the screen, and the last test compares it
    // with the account on the change screen.
    std::shared_ptr<Account> account;
    // The screen that presents the first-run form.
    std::shared_ptr<ProbeTableScreen> host;
};

// The management screen's road: the account is shown, not asked for; card and account come from the
// saved-entry search; the preset account's number is sent.
TEST_F(AccountPasswordWithCardTest, APresetAccountIsShownAndSentAndTheCardComesFromTheSearchList) {
    auto screen = showForAccount();
    ASSERT_TRUE(screen);
    // The account row reads the kind name for the stored name "01", then the number in
    // parentheses, e.g. "<kind name> (0100123456000)".
    EXPECT_EQ(accountRowText(*screen),
              platform::formatTemplate("%@ (%@)", {BKAccountKindName("01"), kAccount}));
    EXPECT_FALSE(screen->fieldWithTag(Screen::kAccountNumberTag)) << "no account field";
    EXPECT_FALSE(screen->imgmenu()) << "no drop-down menu";
    EXPECT_EQ(screen->tableView()->cellForRowAtIndexPath({2, 0})->textLabel()->text(),
              BKLocalizedString("APPLICATION_UI_SENDDATA"));

    chooseInSearchList(*screen, Screen::kCardNumberTag, kCard, BKSearchTableViewController::kTypeCard);
    EXPECT_EQ(screen->cardnumber(), kCard);
    // The search list gives the plain 16 digits; the field shows them grouped while cardnumber()
    // keeps them plain.
    EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), kGroupedCard);

    auto password = screen->fieldWithTag(Screen::kCardPasswordTag);
    EXPECT_TRUE(password->isSecureTextEntry());
    typeInto(*screen, Screen::kCardPasswordTag, "84625");
    // Typing into the password field must not open a picker, unlike the card and account fields.
    EXPECT_FALSE(screen->presentedViewController()) << "the password has no search list";

    // The request line is the command word, the card, the password and then the preset account's
    // number, in that order. Silence sends no reply, so only the request is checked.
    network->expect(request("gap " + kCard + " 84625 " + kAccount), ScriptedReply::silence());
    tapSendRow(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// Shown with neither setAccount nor first-run mode, the screen has an account field, and a tap on
// it opens the account-type search list. Choosing a number there sets accountnumber() and leaves
// isCard() false.
TEST_F(AccountPasswordWithCardTest, TheAccountFieldSearchesSavedAccountsOutsideTheFirstRun) {
    auto screen = make();
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.runUntilIdle();
    chooseInSearchList(*screen, Screen::kAccountNumberTag, kAccount,
                       BKSearchTableViewController::kTypeAccount);
    EXPECT_EQ(screen->accountnumber(), kAccount);
    EXPECT_FALSE(screen->isCard());
}

// The first run opens the screen modally with the number typed in the account list: no search list,
// the number is put back whenever its row is built, and Cancel closes the screen.
TEST_F(AccountPasswordWithCardTest, InTheFirstRunTheTypedNumberIsUsedAndCancelCloses) {
    auto screen = presentForFirstRun(kAccount);
    ASSERT_TRUE(screen);
    // In first-run mode both the title and the send row's label change, and the send row then asks
    // for the account password.
    EXPECT_EQ(screen->title(), BKLocalizedString("BKInitialSettingsContinue_Title"));
    EXPECT_EQ(screen->tableView()->cellForRowAtIndexPath({2, 0})->textLabel()->text(),
              BKLocalizedString("APPLICTION_UI_GET_ACCOUNT_PIN"));
    EXPECT_FALSE(screen->navigationController()->isToolbarHidden());
    auto accountField = screen->fieldWithTag(Screen::kAccountNumberTag);
    ASSERT_TRUE(accountField);
    // The account field starts with the number passed to setAccNo.
    EXPECT_EQ(accountField->text(), kAccount);

    typeInto(*screen, Screen::kCardNumberTag, kCard);
    EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), kGroupedCard);
    EXPECT_EQ(screen->cardnumber(), kCard);
    typeInto(*screen, Screen::kCardPasswordTag, "123456789012");
    // Twelve characters were taken and a thirteenth is refused, so the second password holds at
    // most 12 characters.
    EXPECT_FALSE(screen->fieldWithTag(Screen::kCardPasswordTag)->insertText("3")) << "a 13th character";
    EXPECT_EQ(screen->cardpassword(), "123456789012");
    // Typing "9" appends to the field and to accountnumber(), and no search list opens.
    typeInto(*screen, Screen::kAccountNumberTag, "9");
    EXPECT_FALSE(screen->presentedViewController()) << "no search list in the first run";
    EXPECT_EQ(screen->accountnumber(), kAccount + "9");

    // Rebuilding the rows puts the field back to kAccount, and the request below carries kAccount,
    // not kAccount followed by "9".
    screen->tableView()->reloadData();
    EXPECT_EQ(screen->fieldWithTag(Screen::kAccountNumberTag)->text(), kAccount);
    network->expect(request("gap " + kCard + " 123456789012 " + kAccount),
                    ScriptedReply::ok("gap1gap.refused"));
    tapSendRow(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    // The refused reply raises an alert that must be dismissed before Cancel can be tapped.
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(0);

    driver.tapText(BKLocalizedString("APPLICATION_UI_CANCEL"));
    driver.advance(platform::kModalTransitionDuration);
    // Cancel dismisses the navigation controller the host presented.
    EXPECT_FALSE(host->presentedViewController());
}

// Every failed check is listed in one alert, in the form's order, and nothing is sent. Values that
// pass are sent.
TEST_F(AccountPasswordWithCardTest, ChecksListEveryFailureInOrderAndSendNothing) {
    const std::string wrongAccount = BKLocalizedString("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string noPassword = BKLocalizedString("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    const std::string shortPassword = BKLocalizedString("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const std::string noCard = BKLocalizedString("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string cardLength = BKLocalizedString("APPLICATION_UI_CARDNUMBERLENGHT");
    struct Case {
        std::string account;
        std::string password;
        std::string card;
        std::string message;
    };
    // Case by case: empty inputs fail all three checks; a 12-digit account and a 4-character
    // password fail the account and length checks; a changed 13th digit and a 15-digit card fail
    // the account and card-length checks; a 17-digit card fails only its length. The message order
    // is account, password, card, although the fields are typed card, account, password.
    const std::vector<Case> cases = {
        {"", "", "", wrongAccount + "\n" + noPassword + "\n" + noCard},
        {kAccount.substr(0, 12), "1234", kCard, wrongAccount + "\n" + shortPassword},
        {kAccount.substr(0, 12) + "1", "12345", kCard.substr(0, 15), wrongAccount + "\n" + cardLength},
        {kAccount, "12345", kCard + "1", cardLength},
        // Passing values: the shortest and the longest second password, and an account number whose
        // check digit comes from remainder 1.
        {kAccount, "12345", kCard, ""},
        {"0200001001009", "123456789012", kCard, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account + "/" + c.password + "/" + c.card);
        // Each case starts on a new first-run screen with an empty preset number, so no case
        // inherits text from the one before.
        auto screen = presentForFirstRun("");
        ASSERT_TRUE(screen);
        typeInto(*screen, Screen::kCardNumberTag, c.card);
        typeInto(*screen, Screen::kAccountNumberTag, c.account);
        typeInto(*screen, Screen::kCardPasswordTag, c.password);
        const bool passes = c.message.empty();
        // Only passing cases expect a request. A failing case that sent one would raise the
        // transfer count checked at the end.
        if (passes)
            network->expect(request("gap " + c.card + " " + c.password + " " + c.account),
                            ScriptedReply::ok("gap1gap.refused"));
        tapSendRow(*screen);
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title,
                  BKLocalizedString(passes ? "APPLICATION_UI_ATTENTION" : "APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, passes ? BKLocalizedString("gap.refused") : c.message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }
    // Two transfers, one for each passing case, show that the four failing cases sent nothing.
    EXPECT_EQ(network->transferCount(), 2u);
}

// A Persian number pad (the plain pad of a system before 10) types Persian digits: the fields take and
// show them as ASCII digits, and the bank gets those.
TEST_F(AccountPasswordWithCardTest, PersianDigitsTypedInTheNumbersReachTheBankAsAsciiDigits) {
    // Declared first, so it stays in scope for every field typed in this test.
    const testing_support::PlainNumberPad persianKeys;
    auto screen = presentForFirstRun("");
    ASSERT_TRUE(screen);
    typeInto(*screen, Screen::kCardNumberTag, testing_support::persianDigits(kCard));
    typeInto(*screen, Screen::kAccountNumberTag, testing_support::persianDigits(kAccount));
    typeInto(*screen, Screen::kCardPasswordTag, "84625");
    // The card shows as ASCII digits in groups of four, the same text as kGroupedCard.
    EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), "6045-5510-1234-5670");
    EXPECT_EQ(screen->fieldWithTag(Screen::kAccountNumberTag)->text(), kAccount);

    network->expect(request("gap " + kCard + " 84625 " + kAccount), ScriptedReply::ok("gap1gap.refused"));
    tapSendRow(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, BKLocalizedString("gap.refused"));
}

TEST_F(AccountPasswordWithCardTest, ARefusedCharacterIsNotSent) {
    auto screen = presentForFirstRun(kAccount);
    ASSERT_TRUE(screen);
    typeInto(*screen, Screen::kCardNumberTag, kCard);
    // A number pad cannot type it; a paste from elsewhere could.
    auto password = screen->fieldWithTag(Screen::kCardPasswordTag);
    // The tap gives the password field focus, so the paste lands there.
    driver.tap(password);
    driver.paste("84&25");
    tapSendRow(*screen);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    // The alert names the refused character, and no transfer happens.
    EXPECT_EQ(alert->message, BKScreeningRefusal("&"));
    EXPECT_EQ(network->transferCount(), 0u);
}

// An issued password comes with "[0]" worded from the reply's one parameter and offers the change of
// the account password: of the given account (type 0), or of an account chosen there (type 1). Any
// other answer is shown with OK only.
TEST_F(AccountPasswordWithCardTest, TheAnswerIsShownAndAnIssuedPasswordLeadsToItsChange) {
    // Replaces the string tables for this test with the same texts in both languages, so the
    // expected alert messages are exact.
    testing_support::ResourcesWithStrings strings(testing_support::ResourcesWithStrings::sameInBothLanguages(
        {{"gap.issued", "The password of your [0] was sent by SMS."},
         {"gap.kind.current", "current account"},
         {"gap.refused", "The card does not belong to the account."}}));
    struct Case {
        bool presetAccount;
        std::string reply;
        std::string message;
        bool offersChange;
    };
    // In "gap0gap.issued~gap.kind.current~|" the one parameter is itself a key: it is localised to
    // "current account" and then put in place of "[0]".
    const std::vector<Case> cases = {
        {true, "gap0gap.issued~gap.kind.current~|", "The password of your current account was sent by SMS.",
         true},
        {false, "gap0gap.issued~gap.kind.current~|", "The password of your current account was sent by SMS.",
         true},
        {true, "gap1gap.refused", "The card does not belong to the account.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto screen = make();
        ASSERT_TRUE(screen);
        // Both routes name kAccount, once as the stored account and once as a typed number, so the
        // request line is the same in every case.
        if (c.presetAccount)
            screen->setAccount(account);
        else
            screen->setAccNo(kAccount);
        driver.showScreen(screen);
        driver.runUntilIdle();
        chooseInSearchList(*screen, Screen::kCardNumberTag, kCard, BKSearchTableViewController::kTypeCard);
        typeInto(*screen, Screen::kCardPasswordTag, "84625");
        network->expect(request("gap " + kCard + " 84625 " + kAccount), ScriptedReply::ok(c.reply));
        tapSendRow(*screen);
        driver.runUntilIdle();

        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, c.message);
        std::vector<std::string> buttons{BKLocalizedString("APPLICATION_UI_OK")};
        if (c.offersChange)
            buttons.push_back(BKLocalizedString("APPLICATION_UI_CHANGE_ACC_PIN"));
        EXPECT_EQ(alert->buttonTitles, buttons);
        if (!c.offersChange) {
            driver.tapAlertButton(0);
            // Without the offer, OK leaves the screen where it is and nothing is pushed.
            EXPECT_EQ(driver.navigationStack().size(), 1u);
            continue;
        }
        // Button 1 is the change offer. Advancing the clock lets the push finish before the top
        // controller is read.
        driver.tapAlertButton(1);
        driver.advance(1);
        auto change = std::dynamic_pointer_cast<BKChangePasscodeViewController>(
            driver.rootNavigationController()->topViewController());
        ASSERT_TRUE(change);
        // The preset account leads to the given-account type and carries that account. A typed
        // number leads to the chosen-account type with no account.
        if (c.presetAccount) {
            EXPECT_EQ(change->PassCodeType(),
                      BKChangePasscodeViewController::kTypeAccountPasswordOfGivenAccount);
            EXPECT_EQ(change->Account(), account);
        } else {
            EXPECT_EQ(change->PassCodeType(),
                      BKChangePasscodeViewController::kTypeAccountPasswordOfChosenAccount);
            EXPECT_FALSE(change->Account());
        }
    }
}

} // namespace
} // namespace account_password_with_card_test
