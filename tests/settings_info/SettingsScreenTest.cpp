// The settings list: its rows and the screens they open, the tap sound's switch, the reset to the
// first-run settings and emptying the inbox (each one save: a refused one deletes nothing and leaves
// nothing pending), and the two transfer-limit answers it hears.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKGetTransferLimitService.h"
#include "banking/BKPasscodeChangeScreen.h"
#include "banking/BKSavedEntriesScreen.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "core/model/OrderNote.h"
#include "core/orders/BKOrderState.h"
#include "platform/media/Image.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "settings_info/BKSettingViewController.h"
#include "settings_info/BKThemeCell.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/ScreenCover.h"
#include "testing/StandInScreen.h"
#include "testing/StoreFileSearch.h"
#include "transfers/BKTransferLimitTableViewController.h"
#include "ui/BKAccountListScreen.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTheme.h"

#include "accounts/BKAccountManagementViewController.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "onboarding/BKMobileViewController.h"

#include <gtest/gtest.h>

#include <functional>

namespace settings_screen_test {
namespace {

using Screen = BKSettingViewController;
using platform::IndexPath;

// Drives the settings screen through the test driver over a fresh application delegate whose
// managed object context is handed to the shared utility, so the screen, the utility and the
// assertions all work on one store. fillStore saves two rows each of accounts, replies, saved
// entries and order notes; storedRows counts them through a second context on the same
// coordinator, so only saved rows are counted. Tests show the screen, tap rows or the switch,
// answer the confirmation alert through confirmRow, then check the utility's settings, the row
// counts, the alert shown and the navigation stack. A tablet subclass runs the same fixture with a
// tablet device profile.
bool sameColor(const platform::ColorRef& color, double red, double green, double blue) {
    return color && color->hasSameComponents(*platform::Color::rgb255(red, green, blue));
}

class SettingsScreenTest : public ScreenTest {
protected:
    // The body runs after the member `app` is built, so the delegate's context exists here;
    // handing it to the shared utility makes the screen's deletions land in the store these tests
    // count.
    explicit SettingsScreenTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    platform::ManagedObjectContext& context() { return *app->managedObjectContext(); }
    // The path of the file behind the coordinator, used to refuse and allow writes on that one
    // store.
    std::string storePath() { return app->persistentStoreCoordinator()->storePath(); }

    // Two accounts, two stored replies and two saved entries, saved.
    void fillStore() {
        // Both accounts share code and name and differ only by number; the first number is also
        // stored again below as a saved entry.
        for (const char* number : {"0100123456000", "0100123458012"}) {
            auto row = context().insertNewObjectForEntityForName<Account>(Account::kEntityName);
            row->setAccountnumber(number);
            row->setAccountcode("j1");
            row->setName("01");
        }
        // Each reply is saved as the raw bytes of its text with status 200; the same texts are
        // searched for later in the data folder files.
        for (const char* body : {"bal1acc.wrongpassword", "chk1acc.wrongpassword"}) {
            auto row = context().insertNewObjectForEntityForName<Message>(Message::kEntityName);
            row->setClassname("BKAccountBalanceService");
            const std::string text = body;
            row->setMessage(std::vector<std::uint8_t>(text.begin(), text.end()));
            row->setStatuscode(200);
        }
        // Both entries are typed Card; the second repeats the first account's number, so a search
        // for it finds nothing only once the account and the entry are both gone.
        for (const char* number : {"6037991234567890", "0100123456000"}) {
            auto row = context().insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
            row->setNumber(number);
            row->setType(NumberStorage::Card);
        }
        // An order she knows may have been booked, and one whose end she has still to hear of.
        for (const auto& [destination, state] : {std::pair{"0100987654002", BKOrderState::UnknownSeen},
                                                 std::pair{"0100987656014", BKOrderState::Unknown}}) {
            // The two notes differ only in destination and state; kind and amount are the same,
            // and the reset test expects one of the two to survive.
            auto row = context().insertNewObjectForEntityForName<OrderNote>(OrderNote::kEntityName);
            row->setValue(OrderNoteColumn::Kind, std::string("BKTransferToAnotherAccountStepTwoService"));
            row->setValue(OrderNoteColumn::Destination, std::string(destination));
            row->setValue(OrderNoteColumn::Amount, std::string("5000000"));
            // The state is narrowed to int16 first, then stored as a 64-bit integer value.
            row->setValue(OrderNoteColumn::State, std::int64_t{static_cast<std::int16_t>(state)});
        }
        // Saving makes the rows visible to the separate context in storedRows; an ASSERT here ends
        // only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        platform::Error error;
        ASSERT_TRUE(context().save(&error)) << error.description;
    }

    // How many rows each of Account, Message, NumberStorage and OrderNote holds, as a fresh connection reads
    // the file.
    std::vector<std::size_t> storedRows() {
        // Counts come back in the order Account, Message, NumberStorage, OrderNote; right after
        // fillStore that is {2, 2, 2, 2}.
        std::vector<std::size_t> counts;
        // A new context on the same coordinator reads the file, not the main context's pending
        // changes, so an unsaved or rolled-back deletion does not change these counts.
        auto outside = platform::ManagedObjectContext::create(app->persistentStoreCoordinator());
        for (const char* entity : {Account::kEntityName, Message::kEntityName, NumberStorage::kEntityName,
                                   OrderNote::kEntityName}) {
            platform::Error error;
            counts.push_back(outside->countForFetchRequest({entity, std::nullopt, {}, 0}, &error));
        }
        return counts;
    }

    std::shared_ptr<Screen> showSettings() {
        // EXPECT rather than ASSERT because the helper returns a value; a failed cast returns null
        // and each caller ASSERTs on it.
        auto screen = std::dynamic_pointer_cast<Screen>(BKInstantiateLanguageScreen(Screen::kIdentifier));
        EXPECT_TRUE(screen);
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    std::shared_ptr<BKSettingCell> cellAt(Screen& screen, IndexPath indexPath) {
        // Layout first so the table has rows and frames before the row is scrolled to and its cell
        // taken.
        screen.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<BKSettingCell>(
            platform::bringRowIntoView(*screen.tableView(), indexPath));
    }

    // Taps the row that asks for a confirmation and answers it with the button at `index`.
    void confirmRow(Screen& screen, int row, int index) {
        // Only rows of the general section ask for a confirmation; runUntilIdle lets the alert
        // appear before it is read.
        driver.tapRow(screen.tableView(), {Screen::kGeneralSection, row});
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_WARNING"));
        EXPECT_EQ(alert->buttonTitles, (std::vector<std::string>{BKLocalizedString("APPLICATION_UI_CANCEL"),
                                                                 BKLocalizedString("APPLICATION_UI_OK")}));
        // The buttons are Cancel then OK, as asserted above, so 0 cancels and 1 confirms;
        // advancing one second lets the alert close and its action run.
        driver.tapAlertButton(index);
        driver.advance(1);
    }

    std::string shownAlert() {
        const auto alert = driver.visibleAlert();
        // Title and message joined by ": ", or "<no alert>", so a failed comparison prints what
        // was actually shown.
        return alert ? alert->title + ": " + alert->message : "<no alert>";
    }

    // A look and language of the customer's own, away from every first-run value.
    void chooseOwnLook() {
        auto& utility = BKUtility::sharedUtility();
        // Language 1 is English, per the trace in the rows test; every value here differs from the
        // first-run values the reset test expects, and silent is also the opposite of the switch's
        // starting state.
        utility.setLanguage(1);
        utility.setFontSize(20);
        utility.setBackgroundColor(platform::Color::rgb255(1, 2, 3));
        utility.setFontColor(platform::Color::rgb255(4, 5, 6));
        utility.setNavigationBarBarTintColor(platform::Color::rgb255(7, 8, 9));
        utility.setMenuColor(platform::Color::rgb255(10, 11, 12));
        utility.setNavigationBarTintColor(platform::Color::rgb255(13, 14, 15));
        utility.setSilent(true);
    }

    // One delegate per test, created before the fixture's constructor body runs.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(SettingsScreenTest, RowsShowTheSettingsAndTheNumberAsStored) {
    // A number with a space and a dash, to show the row prints it exactly as stored.
    BKUtility::sharedUtility().setMobileNumber("98912 111-0001");
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), BKLocalizedString("SETTING_TITLE"));
    auto& table = *screen->tableView();
    // Four sections with 1, 5, 1 and 4 rows: the number, the general rows, the theme row and the
    // last four rows.
    EXPECT_EQ(table.numberOfSections(), 4);
    EXPECT_EQ((std::vector<int>{table.numberOfRowsInSection(0), table.numberOfRowsInSection(1),
                                table.numberOfRowsInSection(2), table.numberOfRowsInSection(3)}),
              (std::vector<int>{1, 5, 1, 4}));
    auto number = cellAt(*screen, {0, 0});
    ASSERT_TRUE(number);
    EXPECT_EQ(number->textLabel()->text(), "98912 111-0001");
    // The number row has its text in the plain label, nothing in the custom label and no icon,
    // unlike every row in the list below.
    EXPECT_EQ(number->customLabel()->text(), "");

    EXPECT_FALSE(number->iconImageView()->image());
    EXPECT_TRUE(screen->navigationItem().leftItemsSupplementBackButton());

    struct Row {
        IndexPath indexPath;
        std::string key;
        std::string icon;
    };
    // Sections 1 and 3 only: the number row is checked above and the theme row, a different cell
    // class, below.
    const std::vector<Row> rows = {
        {{1, 0}, "APPLICATION_UI_SILENT", "silent.png"},
        {{1, 1}, "APPLICATION_UI_CHANGELANGUAGE", "language.png"},
        {{1, 2}, "APPLICATION_UI_DEFAULTSETTING", "defaultsetting.png"},
        {{1, 3}, "APPLICATION_UI_DELETEMESSAGEINBOX", "deletemessage.png"},
        {{1, 4}, "MESSAGECOMMAND_LIST_TITLE", "accountlistSmallIcon.png"},
        {{3, 0}, "APPLICATION_UI_CHANGEPASSCODE", "passcode.png"},
        {{3, 1}, "BKDeleteAutoCompletesViewController_Title", "deleteaccount.png"},
        {{3, 2}, "BKEraseAllServerDataViewController_Title", "deletemessage.png"},
        {{3, 3}, "BKDeactiveFinancialServicesViewController_Title", "passcode.png"},
    };
    for (const auto& [indexPath, key, icon] : rows) {
        auto cell = cellAt(*screen, indexPath);
        ASSERT_TRUE(cell) << key;
        EXPECT_EQ(cell->customLabel()->text(), BKLocalizedString(key));
        EXPECT_EQ(cell->textLabel()->text(), "") << key;
        ASSERT_TRUE(cell->iconImageView()->image()) << key;
        EXPECT_EQ(cell->iconImageView()->image()->name(), icon) << key;
        // Of these rows only the silent row has a switch.
        EXPECT_EQ(static_cast<bool>(cell->switchOnOff()), key == "APPLICATION_UI_SILENT") << key;
    }
    // The theme row reads like the others, in either language: as high, its caption says what it opens,
    // and its two colour samples stand inside the square where another row has its icon, clear of the
    // caption.
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language == 1 ? "English" : "Persian");
        BKUtility::sharedUtility().setLanguage(language);
        // viewWillAppear redraws the rows in the language just set.
        screen->viewWillAppear(false);
        // The icon square is taken from the language row in the same language, since the icon's
        // side follows the reading direction.
        const auto iconSquare = cellAt(*screen, {1, 1})->iconImageView()->frame();
        auto theme = std::dynamic_pointer_cast<BKThemeCell>(cellAt(*screen, {2, 0}));
        ASSERT_TRUE(theme);
        EXPECT_EQ(theme->reuseIdentifier(), "themeCell");
        EXPECT_EQ(theme->frame().height(), BKSettingViewController::kRowHeight);
        EXPECT_EQ(theme->customLabel()->text(), BKLocalizedString("APPLICATION_UI_CHANGETHEME_ROW"));
        const struct {
            std::shared_ptr<platform::ImageView> sample;
            const char* image;
        } samples[] = {{theme->leftImageView(), "red.jpg"}, {theme->rightImageView(), "green.jpg"}};
        for (const auto& [sample, image] : samples) {
            ASSERT_TRUE(sample && sample->image()) << image;
            EXPECT_EQ(sample->image()->name(), image);
            const auto frame = sample->frame();
            EXPECT_TRUE(frame.minX() >= iconSquare.minX() && frame.maxX() <= iconSquare.maxX() &&
                        frame.minY() >= iconSquare.minY() && frame.maxY() <= iconSquare.maxY())
                << image;
            // No sample may overlap the caption, in either language.
            EXPECT_FALSE(frame.intersects(theme->customLabel()->frame())) << image;
        }
        // The red sample stays left of the green one whatever the reading side.
        EXPECT_LT(theme->leftImageView()->frame().minX(), theme->rightImageView()->frame().minX());
    }
    // A number changed on a pushed screen shows on return.
    BKUtility::sharedUtility().setMobileNumber("989127770011");
    // viewWillAppear reads the number again from the utility, as happens on return from a pushed
    // screen.
    screen->viewWillAppear(false);
    EXPECT_EQ(cellAt(*screen, {0, 0})->textLabel()->text(), "989127770011");
}

TEST_F(SettingsScreenTest, EachRowOpensItsScreenSetUpForTheSettings) {
    // check is run on the pushed screen when set; nullptr means only its name and kind are
    // checked.
    struct Case {
        IndexPath row;
        std::string screen;
        std::function<void(platform::ViewController&)> check;
    };
    const std::vector<Case> cases = {
        {{0, 0},
         "BKMobileViewController",
         [](platform::ViewController& pushed) {
             EXPECT_EQ(dynamic_cast<BKMobileViewController&>(pushed).MobileType(),
                       BKMobileViewController::kMobileTypeChange);
         }},
        {{1, 1}, "BKChangeLanguageViewController", nullptr},
        {{1, 4},
         "BKAccountManagementViewController",
         [](platform::ViewController& pushed) {
             EXPECT_EQ(dynamic_cast<BKAccountManagementViewController&>(pushed).AccountManagementType(),
                       BKAccountListScreen::kManagementType);
         }},
        {{2, 0}, "BKChangeThemeViewController", nullptr},
        {{3, 0},
         "BKChangePasscodeViewController",
         [](platform::ViewController& pushed) {
             EXPECT_EQ(dynamic_cast<BKChangePasscodeViewController&>(pushed).PassCodeType(),
                       BKPasscodeChangeScreen::kTypeApplicationPasscode);
         }},
        {{3, 1},
         "BKDeleteAutoCompletesViewController",
         [](platform::ViewController& pushed) {
             auto& list = dynamic_cast<BKSavedEntriesScreen&>(pushed);
             EXPECT_FALSE(list.useForSavedBills());
         }},
        {{3, 2}, "BKEraseAllServerDataViewController", nullptr},
        {{3, 3}, "BKDeactiveFinancialServicesViewController", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // A fresh settings screen for each case; the stack check below proves it starts as the
        // only screen.
        auto screen = showSettings();
        ASSERT_TRUE(screen);
        driver.tapRow(screen->tableView(), c.row);
        // Advance past the push animation so the pushed screen is on top before the stack is read.
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKSettingViewController", c.screen}));
        auto pushed = driver.visibleScreen();
        ASSERT_TRUE(pushed);
        // The pushed screen must be the real one, with its own setup, which the checks below
        // depend on.
        EXPECT_FALSE(testing_support::isStandInScreen(*pushed)) << "a built screen, not its stand-in";
        if (c.check)
            c.check(*pushed);
        // Opening a screen asks nothing.
        EXPECT_FALSE(driver.visibleAlert());
    }
    // The rows that open no screen: the switch's row acts through its switch, and the reset and the
    // emptying of the inbox ask first (cancelled here); the settings stay on top.
    for (const auto& [row, asks] : {std::pair{IndexPath{1, 0}, false}, std::pair{IndexPath{1, 2}, true},
                                    std::pair{IndexPath{1, 3}, true}}) {
        SCOPED_TRACE(std::to_string(row.section) + "." + std::to_string(row.row));
        auto screen = showSettings();
        ASSERT_TRUE(screen);
        driver.tapRow(screen->tableView(), row);
        driver.runUntilIdle();
        EXPECT_EQ(driver.visibleAlert().has_value(), asks);
        if (asks)
            driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        // The stack still holds the settings alone, with no alert left on it.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKSettingViewController"});
        EXPECT_FALSE(driver.visibleAlert());
    }
    // The language and theme screens are grouped tables.
    for (const IndexPath row : {IndexPath{1, 1}, IndexPath{2, 0}}) {
        auto screen = showSettings();
        driver.tapRow(screen->tableView(), row);
        driver.advance(platform::kPushTransitionDuration);
        // A cast that fails means the pushed screen is not a table screen, and the ASSERT stops
        // there.
        auto pushed = std::dynamic_pointer_cast<platform::TableViewController>(driver.visibleScreen());
        ASSERT_TRUE(pushed);
        EXPECT_EQ(pushed->tableView()->style(), platform::TableViewStyle::Grouped);
    }
}

// The switch is on while taps sound, so silent is always its opposite.
TEST_F(SettingsScreenTest, TheSwitchIsOnWhileTheTapSoundPlaysAndSetsSilentToItsOpposite) {
    auto& utility = BKUtility::sharedUtility();
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    auto onOff = cellAt(*screen, {1, 0})->switchOnOff();
    ASSERT_TRUE(onOff);
    EXPECT_TRUE(onOff->isOn());
    EXPECT_FALSE(utility.silent());

    // A tap flips both the switch and the utility's silent flag at once.
    driver.tap(onOff);
    EXPECT_FALSE(onOff->isOn());
    EXPECT_TRUE(utility.silent());
    // The count of sounds played so far, so only the taps after it are counted.
    const auto soundsBefore = env.sounds().played().size();
    utility.playSound();
    EXPECT_EQ(env.sounds().played().size(), soundsBefore) << "a silent application plays no tap";

    driver.tap(onOff);
    EXPECT_TRUE(onOff->isOn());
    EXPECT_FALSE(utility.silent());
    utility.playSound();
    // One tap sound once silent is off again.
    EXPECT_EQ(env.sounds().played().size(), soundsBefore + 1);

    // Drawn again from the settings, whoever changed them.
    utility.setSilent(true);
    // The switch is set from silent on redraw, not kept from the last tap.
    screen->viewWillAppear(false);
    EXPECT_FALSE(cellAt(*screen, {1, 0})->switchOnOff()->isOn());
}

TEST_F(SettingsScreenTest, TheResetBringsBackTheFirstRunLookAndEmptiesTheStoreSilently) {
    // Filled rows and a look of her own, so every reset value below shows a real change.
    ASSERT_NO_FATAL_FAILURE(fillStore());
    chooseOwnLook();
    auto& utility = BKUtility::sharedUtility();
    utility.setMobileNumber("989121110001");
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    auto navigation = screen->navigationController();
    ASSERT_TRUE(navigation);

    // Row kResetRow confirmed with OK (button 1); the reset shows no alert of its own afterwards.
    confirmRow(*screen, Screen::kResetRow, 1);
    EXPECT_EQ(shownAlert(), "<no alert>");
    // The first-run values: language 0, font size 14 and the five colours.
    EXPECT_EQ(utility.Language(), 0);
    EXPECT_EQ(utility.FontSize(), 14);
    EXPECT_TRUE(sameColor(utility.BackgroundColor(), 239, 239, 244));
    EXPECT_TRUE(sameColor(utility.FontColor(), 68, 68, 68));
    EXPECT_TRUE(sameColor(utility.NavigationBarBarTintColor(), 12, 0, 240));
    EXPECT_TRUE(sameColor(utility.MenuColor(), 12, 0, 240));
    EXPECT_TRUE(sameColor(utility.NavigationBarTintColor(), 255, 255, 255));
    // Accounts, replies and saved entries are gone; one order note of the two stays, read through
    // a fresh connection.
    EXPECT_EQ(storedRows(), (std::vector<std::size_t>{0, 0, 0, 1})) << "she has still to hear of one order";
    // The deletions were saved, not left pending in the main context.
    EXPECT_FALSE(context().hasChanges());
    // Kept as they were.
    EXPECT_TRUE(utility.silent());
    EXPECT_EQ(utility.MobileNumber(), "989121110001");
    // kCode comes from the shared test support; the reset leaves the code as it was.
    EXPECT_EQ(utility.Code(), kCode);

    // The list and the bars take the new look at once.
    EXPECT_TRUE(sameColor(screen->view()->backgroundColor(), 239, 239, 244));
    EXPECT_TRUE(sameColor(navigation->navigationBar().barTintColor(), 12, 0, 240));
    EXPECT_TRUE(sameColor(navigation->toolbar().barTintColor(), 12, 0, 240));
    const auto& title = navigation->navigationBar().titleTextAttributes();
    // The title font is BHoma at 14 once the language is 0.
    EXPECT_EQ(title.font, (platform::Font{"BHoma", 14})) << "the Persian font at the first-run size";
    EXPECT_TRUE(sameColor(title.foregroundColor, 255, 255, 255));
    const auto reset = cellAt(*screen, {1, 2});
    EXPECT_EQ(reset->customLabel()->text(), BKLocalizedString("APPLICATION_UI_DEFAULTSETTING"));
    // In Persian the icon lies right of the caption, unlike in English.
    EXPECT_GT(reset->iconImageView()->frame().origin.x, reset->customLabel()->frame().origin.x)
        << "the icon moved to the Persian reading side";
    EXPECT_EQ(BKLocalizedString("SETTING_TITLE"), "تنظیمات") << "the strings are Persian again";
    // The title is set again in the new language, not kept from before the reset.
    EXPECT_EQ(screen->title(), "تنظیمات") << "the title too";
}

class SettingsOnATabletTest : public SettingsScreenTest {
protected:
    // The tablet profile goes through the options into the test environment.
    SettingsOnATabletTest() : SettingsScreenTest({platform::DeviceProfile::tablet()}) {}
};

TEST_F(SettingsOnATabletTest, TheResetGivesTheTabletItsLargerText) {
    // Set to 14, the phone's first-run size, so 25 after the reset proves the tablet takes its own
    // value.
    BKUtility::sharedUtility().setFontSize(14);
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    confirmRow(*screen, Screen::kResetRow, 1);
    EXPECT_EQ(BKUtility::sharedUtility().FontSize(), 25);
}

TEST_F(SettingsScreenTest, EmptyingTheInboxTakesOnlyTheRepliesAndReportsSuccessEvenWhenItWasEmpty) {
    ASSERT_NO_FATAL_FAILURE(fillStore());
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    // The second pass runs on an inbox the first pass has already emptied.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "two replies" : "an empty inbox");
        confirmRow(*screen, Screen::kEmptyInboxRow, 1);
        // Both passes report success, even when there was nothing to delete.
        EXPECT_EQ(shownAlert(), BKLocalizedString("APPLICATION_UI_ATTENTION1") + ": " +
                                    BKLocalizedString("APPLICATION_UI_DELETESUCCESFULL"));
        ASSERT_TRUE(driver.visibleAlert());
        // The success alert has only an OK button.
        EXPECT_EQ(driver.visibleAlert()->buttonTitles,
                  std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        driver.advance(1);
        // Only the replies go; accounts, saved entries and both order notes stay.
        EXPECT_EQ(storedRows(), (std::vector<std::size_t>{2, 0, 2, 2}));
    }
}

// A copy of the data folder shows nothing of what emptying the inbox and the reset deleted: not the
// store file, not its write-ahead log, not any other file.
TEST_F(SettingsScreenTest, WhatIsDeletedLeavesNoBytesInTheDataFolder) {
    ASSERT_NO_FATAL_FAILURE(fillStore());
    // The names of the data folder files that hold the given text.
    const auto filesHolding = [](const char* text) { return testing_support::dataFolderFilesHolding(text); };
    const std::vector<std::string> replies = {"bal1acc.wrongpassword", "chk1acc.wrongpassword"};
    const std::vector<std::string> numbers = {"6037991234567890", "0100123456000", "0100123458012",
                                              "0100987654002"};
    // Without this, an empty search result below would prove nothing.
    for (const auto& text : replies)
        ASSERT_FALSE(filesHolding(text.c_str()).empty()) << "the search sees the stored " << text;
    auto screen = showSettings();
    ASSERT_TRUE(screen);

    confirmRow(*screen, Screen::kEmptyInboxRow, 1);
    // Dismisses the success alert that emptying the inbox shows.
    driver.tapAlertButton(0);
    driver.advance(1);
    for (const auto& text : replies)
        EXPECT_EQ(filesHolding(text.c_str()), std::vector<std::string>{}) << text;
    // The first of the numbers, a saved card, is still in the file after emptying the inbox.
    EXPECT_FALSE(filesHolding(numbers.front().c_str()).empty()) << "the saved entries stay";

    // The reset; afterwards none of the searched numbers is in any file, including the first order
    // note's destination, while the note the reset keeps is not searched for.
    confirmRow(*screen, Screen::kResetRow, 1);
    for (const auto& text : numbers)
        EXPECT_EQ(filesHolding(text.c_str()), std::vector<std::string>{}) << text;
}

TEST_F(SettingsScreenTest, CancellingEitherConfirmationChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(fillStore());
    chooseOwnLook();
    auto& utility = BKUtility::sharedUtility();
    // The colour the utility holds now, to be compared after each cancelled confirmation.
    const auto background = utility.BackgroundColor();
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    for (const int row : {Screen::kResetRow, Screen::kEmptyInboxRow}) {
        // Button 0 cancels; both rows are tried in turn on the same screen.
        confirmRow(*screen, row, 0);
        EXPECT_EQ(shownAlert(), "<no alert>");
        // Every entity still holds its two rows in the file.
        EXPECT_EQ(storedRows(), (std::vector<std::size_t>{2, 2, 2, 2}));
        EXPECT_EQ(utility.Language(), 1);
        EXPECT_EQ(utility.FontSize(), 20);
        EXPECT_EQ(utility.BackgroundColor(), background);
    }
}

// A deletion the store refuses deletes nothing: every row stays, on screen and in the file, nothing of
// it waits for the next save, and the customer hears that it failed, never that it succeeded.
TEST_F(SettingsScreenTest, ARefusedDeletionKeepsEveryRowAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(fillStore());
    auto screen = showSettings();
    ASSERT_TRUE(screen);
    // Refusing Message deletes makes both the inbox emptying and the reset fail, since each of
    // them deletes replies.
    testing_support::refuseStoreWrites(storePath(), Message::kEntityName, "DELETE");

    for (const int row : {Screen::kEmptyInboxRow, Screen::kResetRow}) {
        SCOPED_TRACE(row);
        confirmRow(*screen, row, 1);
        // In the language of the moment: the reset has made it Persian by then.
        EXPECT_EQ(shownAlert(), BKLocalizedString("APPLICATION_UI_ATTENTION1") + ": " +
                                    BKLocalizedString("APPLICATION_UI_DELETENOTSAVED"));
        // Dismisses the failure alert before the counts are read.
        driver.tapAlertButton(0);
        driver.advance(1);
        // The reset's deletions of accounts, entries and notes are refused with the replies, so
        // every count stays at 2.
        EXPECT_EQ(storedRows(), (std::vector<std::size_t>{2, 2, 2, 2}));
        EXPECT_FALSE(context().hasChanges()) << "the deletions were rolled back";
        platform::Error error;
        // The main context still finds both accounts, so the rollback reached memory too, not only
        // the file.
        EXPECT_EQ(context().countForFetchRequest({Account::kEntityName, std::nullopt, {}, 0}, &error), 2u);
    }

    // The next unrelated save writes only its own change.
    testing_support::allowStoreWrites(storePath(), Message::kEntityName, "DELETE");
    BKUtility::sharedUtility().saveUsedNumberWithType("6037990000000001", NumberStorage::Card);
    // Only the new saved entry is added: {2, 2, 3, 2}.
    EXPECT_EQ(storedRows(), (std::vector<std::size_t>{2, 2, 3, 2}));
}

TEST_F(SettingsScreenTest, TransferLimitsOpenTheirTableAndATextComesBackOverTheScreenBelow) {
    // A probe table as root with the settings pushed over it, so a screen is left below the
    // settings.
    auto probe = platform::ViewController::make<ProbeTableScreen>();
    driver.showScreen(probe);
    auto screen = std::dynamic_pointer_cast<Screen>(BKInstantiateLanguageScreen(Screen::kIdentifier));
    ASSERT_TRUE(screen);
    driver.rootNavigationController()->pushViewController(screen, false);
    driver.advance(1);
    auto command = BKGetTransferLimitService::create();

    // One record of nine fields, the last two empty; the pushed table must hold it unchanged.
    const std::vector<std::vector<std::string>> records = {
        {"0100123456000", "1", "2", "3", "4", "5", "6", "", ""}};
    // Each answer takes the overlay of the request away.
    screen->serviceStart(*command);
    ASSERT_TRUE(testing_support::isCovered());
    // The list answer takes the cover away and pushes the limits table.
    screen->getTransferLimitServiceSuccessInList(*command, records);
    EXPECT_FALSE(testing_support::isCovered());
    driver.advance(platform::kPushTransitionDuration);
    auto limits = std::dynamic_pointer_cast<BKTransferLimitTableViewController>(driver.visibleScreen());
    // On failure the message prints the stack to show which screen is on top.
    ASSERT_TRUE(limits) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(limits->accNoList(), records);

    // Popping the limits table brings the settings back on top before the second request.
    driver.rootNavigationController()->popViewControllerAnimated(false);
    driver.runUntilIdle();
    screen->serviceStart(*command);
    ASSERT_TRUE(testing_support::isCovered());
    // The text answer takes the cover away, pops the settings themselves and shows the text as an
    // alert over the probe.
    screen->getTransferLimitServiceSuccessWithString(*command, "Not now.");
    EXPECT_FALSE(testing_support::isCovered());
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeTableViewController"});
    // The text answer's title is APPLICATION_UI_ATTENTION, with no 1 after it, unlike the deletion
    // alerts.
    EXPECT_EQ(shownAlert(), BKLocalizedString("APPLICATION_UI_ATTENTION") + ": Not now.");
}

} // namespace
} // namespace settings_screen_test
