/*
 * Exercises the first run's account list screen end to end: which stored accounts it lists and
 * which headers it shows, where its check mark sits in each language, how its two-field form
 * limits typing and reports failed checks, what a scripted bank reply to a sent form does to the
 * list, and where its card row and end button lead. The fixture wires one application's store into
 * the shared utility. storeAccount writes rows into that store, and show builds a fresh screen
 * from the English storyboard each time, so a test stores its accounts and then calls show to see
 * them. Requests the screen sends are matched against the scripted network by the exact text that
 * request builds.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "banking/BKAddAccountService.h"
#include "core/BKAccountKindName.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "onboarding/BKInitialSettingsAccountListViewController.h"
#include "platform/foundation/Format.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKMainViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <sstream>

namespace first_account_list_test {
namespace {

using Screen = BKInitialSettingsAccountListViewController;
using testing_support::ScriptedReply;

// Thirteen digits each, the whole length the number field takes; the checks test changes kRial's
// last digit to get a wrong check digit, so these three numbers pass that check.
const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";

using testing_support::isCovered;

// A registered English customer's store, and the first account list made from the storyboard as the
// first run makes it.
class FirstAccountListTest : public ScreenTest {
protected:
    FirstAccountListTest() {
        // Screens reading the store through BKUtility then see the same context that storeAccount
        // saves into.
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // The third argument fills the name column, which a row shows through BKAccountKindName, so
    // "01" appears as that kind's name. Because the ASSERTs sit in a void helper, a failed insert
    // or save returns from the helper only, and the test carries on.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name,
                      bool isDefault) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        row->setDefaultaccount(isDefault);
        platform::Error error;
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    std::shared_ptr<Screen> show() {
        // Every call makes a new screen. A wrong type yields null after the failure message names
        // the class that was made, so every caller checks the result with ASSERT_TRUE.
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("initialSettingsAccList");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // The rows of the account section as "name number" with " *" behind a check mark.
    static std::vector<std::string> accountRows(Screen& screen) {
        std::vector<std::string> rows;
        auto table = screen.tableView();
        // Laying out first lets the table make its cells. A row whose cell cannot be had still
        // adds a placeholder, so the vector's length stays equal to section 0's row count.
        table->layoutIfNeeded();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell =
                std::dynamic_pointer_cast<BKAccountManagementCell>(table->cellForRowAtIndexPath({0, row}));
            if (!cell) {
                rows.push_back("<not on screen>");
                continue;
            }
            const bool checked = cell->isMarked();
            rows.push_back(cell->accountNameLable()->text() + " " + cell->accountNumberLable()->text() +
                           (checked ? " *" : ""));
        }
        return rows;
    }

    static std::string headerText(Screen& screen, int section) {
        // The two placeholders tell a missing header apart from a header with no label. Only the
        // first Label among the header's subviews is read.
        auto header = screen.tableView()->headerViewForSection(section);
        if (!header)
            return "<no header>";
        for (const auto& view : header->subviews())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
        return "<no caption>";
    }

    static std::shared_ptr<platform::TextField> formField(Screen& screen, int row) {
        // The form lives in section 1: row 0 holds the account number and row 1 the password, as
        // the tests below use them.
        return testing_support::textFieldAt(screen, {1, row});
    }

    // Types into a form field as the customer does: a tap on it, then the keys one at a time.
    void typeInto(Screen& screen, int row, std::string_view text) {
        testing_support::typeInto(driver, formField(screen, row), text, testing_support::TextEntry::Typed);
    }

    void tapToolbarButton(std::string_view key) { driver.tapText(BKLocalizedString(key)); }

    std::string request(const std::string& fields) const {
        // For example, request("new " + kEuro + " 660") expects the text "mobile=", then kMobile,
        // "&user=", kCode, then "&msg=new 0300123459941 660|4.0".
        return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=" + fields + "|4.0";
    }

    // This is initialised before the constructor body runs, so the constructor can already hand
    // its context to the shared utility.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(FirstAccountListTest, ListsTheStoredAccountsDefaultFirstWithHeadersByWhetherThereAreAny) {
    {
        // The inner scope shows the empty store first: two form rows in section 1 and one card row
        // in section 2, with headers inviting a first registration.
        auto screen = show();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(accountRows(*screen).empty());
        EXPECT_EQ(headerText(*screen, 0),
                  BKLocalizedString("APPLICTION_UI_YOU_DONT_HAVE_ANY_REGISTERED_ACCOUNT"));
        EXPECT_EQ(headerText(*screen, 1), BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_REGISTER_ACCOUNT"));
        EXPECT_EQ(screen->tableView()->numberOfRowsInSection(1), 2);
        EXPECT_EQ(screen->tableView()->numberOfRowsInSection(2), 1);
    }
    storeAccount(kRial, "j1", "01", false);
    storeAccount(kDollar, "j2", "01", true);
    storeAccount(kEuro, "p3", "03", false);
    auto screen = show();
    ASSERT_TRUE(screen);
    // kDollar is stored second but listed first with the mark, because it alone is stored as the
    // default.
    EXPECT_EQ(accountRows(*screen), (std::vector<std::string>{BKAccountKindName("01") + " " + kDollar + " *",
                                                              BKAccountKindName("01") + " " + kRial,
                                                              BKAccountKindName("03") + " " + kEuro}));
    EXPECT_EQ(headerText(*screen, 0), BKLocalizedString("APPLICTION_UI_PREVIOUS_ACC_LIST"));
    EXPECT_EQ(headerText(*screen, 1),
              BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_REGISTER_ANOTHER_ACCOUNT"));
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath({0, 0}).height(), 59);
    // The first run's list has no drop-down menu; its toolbar ends the run or sends the form.
    EXPECT_FALSE(screen->imgmenu());
    const auto& items = screen->toolbarItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->title(), BKLocalizedString("APPLICATION_UI_END"));
    EXPECT_EQ(items[2]->title(), BKLocalizedString("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE"));
    EXPECT_FALSE(screen->navigationController()->isToolbarHidden());
}

// The default account's row in both languages, read from the view-tree dump: its check mark stands on the
// trailing side (the right in English, the left in Persian) and its frame meets none of the row's labels.
TEST_F(FirstAccountListTest, TheCheckMarkStandsOnTheTrailingSideClearOfTheLabels) {
    storeAccount(kRial, "j1", "01", true);
    storeAccount(kEuro, "p3", "03", false);
    const struct {
        int language;
        bool markOnTheRight;
    } languages[] = {{1, true}, {0, false}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.markOnTheRight ? "English" : "Persian");
        BKUtility::sharedUtility().setLanguage(language.language);
        auto screen = show();
        ASSERT_TRUE(screen);
        ASSERT_EQ(accountRows(*screen).front(), BKAccountKindName("01") + " " + kRial + " *");
        auto cell = screen->tableView()->cellForRowAtIndexPath({0, 0});
        ASSERT_TRUE(cell);
        std::vector<platform::Rect> marks;
        std::vector<platform::Rect> labels;
        std::istringstream dump(platform::dumpViewTree(*cell));
        // Each dump line begins with a class name, one opening character, then x, y, width and
        // height. Lines containing " hidden" are left out, so only views on show count.
        for (std::string line; std::getline(dump, line);) {
            std::istringstream words(line);
            std::string className;
            platform::Rect frame;
            char open = 0;
            words >> className >> open >> frame.origin.x >> frame.origin.y >> frame.size.width >>
                frame.size.height;
            const bool shown = line.find(" hidden") == std::string::npos;
            if (className == "BKCheckMark" && shown)
                marks.push_back(frame);
            else if (className == "Label" && shown)
                labels.push_back(frame);
        }
        ASSERT_EQ(marks.size(), 1u) << "one shown mark in the default row";
        ASSERT_EQ(labels.size(), 4u) << "two captions and two values";
        const double width = cell->contentView()->bounds().width();
        // A mark whose centre lies past half the content width stands on the right, which must
        // hold in English only.
        EXPECT_EQ(marks[0].midX() > width / 2, language.markOnTheRight);
        for (const auto& label : labels)
            EXPECT_FALSE(marks[0].intersects(label))
                << platform::dumpRect(marks[0]) << " covers " << platform::dumpRect(label);
    }
}

TEST_F(FirstAccountListTest, TheFormLimitsTypingAndHidesThePassword) {
    auto screen = show();
    ASSERT_TRUE(screen);
    // Thirteen digits fill the field, so insertText of one more returns false and leaves the value
    // as typed.
    typeInto(*screen, 0, "0100123456000");
    EXPECT_FALSE(formField(*screen, 0)->insertText("1")) << "a 14th digit";
    typeInto(*screen, 1, "7391");
    EXPECT_FALSE(formField(*screen, 1)->insertText("1")) << "a 5th password character";
    EXPECT_EQ(screen->accountNumber(), "0100123456000");
    EXPECT_EQ(screen->accountPassword(), "7391");
    EXPECT_FALSE(formField(*screen, 0)->isSecureTextEntry());
    EXPECT_TRUE(formField(*screen, 1)->isSecureTextEntry());
    EXPECT_EQ(formField(*screen, 1)->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
}

TEST_F(FirstAccountListTest, TheFormChecksCollectEveryFailureAndSendNothing) {
    const std::string enterAccount = BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNT");
    const std::string wrongNumber = BKLocalizedString("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string enterPassword = BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    struct Case {
        std::string number;
        std::string password;
        std::string message;
    };
    // Messages join with a newline, the number's message before the password's. Twelve digits and
    // a bad check digit both give wrongNumber, and a one-character password raises nothing, so
    // {"", "7"} reports only the missing account.
    const std::vector<Case> cases = {
        {"", "", enterAccount + "\n" + enterPassword},
        {"010012345600", "7391", wrongNumber},
        {"0100123456001", "", wrongNumber + "\n" + enterPassword}, // a wrong check digit
        {"", "7", enterAccount},
    };
    // Each case gets a fresh screen, and its alert is dismissed before the next case, so no alert
    // carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number + "/" + c.password);
        auto screen = show();
        ASSERT_TRUE(screen);
        typeInto(*screen, 0, c.number);
        typeInto(*screen, 1, c.password);
        tapToolbarButton("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE");
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }
    // Counted after all four cases: not one of them reached the network.
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(FirstAccountListTest, AnAddedAccountIsAnnouncedAndListedAtOnceAndTheFormKeepsItsValues) {
    storeAccount(kRial, "j1", "01", true);
    auto screen = show();
    ASSERT_TRUE(screen);
    // A short password passes the check: only the typing limit bounds it.
    typeInto(*screen, 0, kEuro);
    typeInto(*screen, 1, "660");
    // Each number is packed followed by its kind digit. After the reply, the added account comes
    // back as the marked first row, ahead of the earlier default.
    const std::string list = *test_bank::packDigitPairs(kRial + "1" + kEuro + "3");
    network->expect(request("new " + kEuro + " 660"),
                    ScriptedReply::ok("new0acc.new~" + kEuro + "~|" + list + "|1|"));
    tapToolbarButton("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE");
    // The keyboard is already gone when the send is tapped, before the reply is handled by
    // runUntilIdle.
    EXPECT_FALSE(platform::Keyboard::shared().isShown());
    driver.runUntilIdle();

    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, platform::formatTemplate(BKLocalizedString("acc.new"), {kEuro}));
    // No covering view is left over the screen while the announcement shows.
    EXPECT_FALSE(isCovered());
    driver.tapAlertButton(0);
    EXPECT_EQ(accountRows(*screen), (std::vector<std::string>{BKAccountKindName("03") + " " + kEuro + " *",
                                                              BKAccountKindName("01") + " " + kRial}));
    EXPECT_EQ(formField(*screen, 0)->text(), kEuro);
    EXPECT_EQ(screen->accountPassword(), "660");
}

TEST_F(FirstAccountListTest, ARefusedCharacterIsNotSent) {
    auto screen = show();
    ASSERT_TRUE(screen);
    // A number pad cannot type it; a paste from elsewhere could.
    typeInto(*screen, 0, kEuro);
    auto field = formField(*screen, 1);
    driver.tap(field);
    // A paste goes round the number pad, so the refused "&" reaches the form's own screening,
    // which alerts and sends nothing.
    driver.paste("6&0");
    tapToolbarButton("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE");
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, BKScreeningRefusal("&"));
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(FirstAccountListTest, TheCardRowOpensTheCardPasswordScreenWithTheTypedNumberAndAWayBack) {
    // An empty field and a five-digit partial number both go to the card screen exactly as typed.
    for (const std::string typed : {"", "01001"}) {
        SCOPED_TRACE(typed);
        auto screen = show();
        ASSERT_TRUE(screen);
        if (!typed.empty())
            typeInto(*screen, 0, typed);
        driver.tapRow(screen->tableView(), {2, 0});
        // Advancing by the modal transition's duration lets the presentation finish before
        // presentedViewController is read; the same wait after Cancel lets the dismissal finish.
        driver.advance(platform::kModalTransitionDuration);
        auto presented =
            std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
        ASSERT_TRUE(presented);
        auto card = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(
            presented->topViewController());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->accNo(), typed) << "the number goes along unchecked";
        EXPECT_TRUE(card->initialSettings());

        tapToolbarButton("APPLICATION_UI_CANCEL");
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen->presentedViewController()) << "the first run's card screen can be left";
    }
}

TEST_F(FirstAccountListTest, TheEndButtonEntersTheMainMenuWithoutRefreshingTheAccounts) {
    storeAccount(kRial, "j1", "01", true);
    auto screen = show();
    ASSERT_TRUE(screen);
    tapToolbarButton("APPLICATION_UI_END");
    // The wait lets the navigation to the main menu complete. The later five-second advance gives
    // any background account refresh time to send, which the zero transfer count rules out.
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    auto menu = std::dynamic_pointer_cast<BKMainViewController>(
        driver.rootNavigationController()->topViewController());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->doNotUpdateAccInBackground());
    EXPECT_FALSE(menu->updateAccountInfoService());
    driver.advance(5);
    EXPECT_EQ(network->transferCount(), 0u) << "no background \"lif\"";
}

} // namespace
} // namespace first_account_list_test
