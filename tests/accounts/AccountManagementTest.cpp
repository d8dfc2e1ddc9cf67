// The account list in its two roles (the picker that the forms push, and account management with its
// row sheet, swipe delete, default and reload), and the add-account screen it presents.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "accounts/BKAccountScreensRegistration.h"
#include "accounts/BKAddAccountViewController.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "accounts/BKDeleteAccountService.h"
#include "banking/BKAccountPasswordFormViewController.h"
#include "core/BKAccountKindName.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "platform/foundation/Format.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/FailureLines.h"
#include "testing/FormTyping.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKMainViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

namespace account_management_test {
namespace {

using List = BKAccountManagementViewController;
using AddScreen = BKAddAccountViewController;
using testing_support::ScriptedReply;

// Valid account numbers: two current accounts ("01") and a deposit ("03").
const std::string kRial = "0100123456000";
const std::string kDollar = "0100123458012";
const std::string kEuro = "0300123459941";

using testing_support::isCovered;
using testing_support::TextEntry;
using testing_support::textFieldAt;
using testing_support::typeInto;

// A form that opens the picker and writes down what it is told.
class PickingForm : public ProbeTableScreen, public BKAccountManagementViewControllerDelegate {
public:
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen&,
                                                           std::shared_ptr<::Account> account) override {
        picked.push_back(account ? account->accountnumber() : "<none>");
    }
    std::vector<std::string> picked;
};

// A registered English customer with a store, the account screens registered as the start-up
// registers them.
class AccountManagementTest : public ScreenTest {
protected:
    // Gives BKUtility the app's managed object context, so rows that BKUtility writes, such as the
    // saved card number in a later test, share one context with the screens' account changes.
    AccountManagementTest() {
        // The real screens that the list opens, where the start-up does not register them yet.
        BKRegisterAccountFormScreens();
        BKRegisterAccountManagementScreens();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Inserts one Account row and saves at once, so it is in the store before any screen reads it;
    // `code` is the letter-and-digit code and `name` the kind code that the list shows as a kind
    // name.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name,
                      bool isDefault = false) {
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

    // The stored accounts as "number" with " *" behind the default one, in the store's order.
    std::vector<std::string> storedAccounts() {
        platform::Error error;
        std::vector<std::string> numbers;
        for (const auto& row : app->managedObjectContext()->executeFetchRequest(
                 platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0}, &error)) {
            const auto account = std::dynamic_pointer_cast<Account>(row);
            numbers.push_back(account->accountnumber() + (account->defaultaccount() ? " *" : ""));
        }
        return numbers;
    }

    // Deletes and saves every Account row, so a loop can start each case from an empty store.
    void removeStoredAccounts() {
        auto& context = *app->managedObjectContext();
        platform::Error error;
        for (const auto& row : context.executeFetchRequest(
                 platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0}, &error))
            context.deleteObject(row);
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // Builds the list from the English storyboard and sets both types before anyone shows it. If
    // the storyboard returns another class, EXPECT_TRUE records the failure and null comes back.
    static std::shared_ptr<List> makeList(std::int32_t type, std::int32_t accountType = 0) {
        auto list = std::dynamic_pointer_cast<List>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("accountmanagementViewController"));
        EXPECT_TRUE(list);
        if (list) {
            list->setAccountManagementType(type);
            list->setAccountType(accountType);
        }
        return list;
    }

    std::shared_ptr<List> showList(std::int32_t type, std::int32_t accountType = 0) {
        auto list = makeList(type, accountType);
        if (list)
            driver.showScreen(list);
        return list;
    }

    // A form on screen that pushes a picker with itself as delegate.
    std::pair<std::shared_ptr<PickingForm>, std::shared_ptr<List>> showPicker(std::int32_t accountType = 0) {
        auto form = platform::ViewController::make<PickingForm>();
        driver.showScreen(form);
        // The form must already be on screen, because the picker is pushed on the form's own
        // navigation controller; running out the push transition makes the picker the visible
        // screen on return.
        auto picker = makeList(List::kPickerType, accountType);
        picker->setDelegate(std::static_pointer_cast<BKAccountManagementViewControllerDelegate>(form));
        form->navigationController()->pushViewController(picker, true);
        driver.advance(platform::kPushTransitionDuration);
        return {form, picker};
    }

    // The listed rows as "name number" with " *" behind a check mark.
    static std::vector<std::string> listedRows(List& list) {
        std::vector<std::string> rows;
        auto table = list.tableView();
        // Laying the table out first lets cellForRowAtIndexPath return cells; a row without an
        // account cell still adds "<not on screen>", so the row count stays right.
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

    // Expected text of one listed row. The name column shows BKAccountKindName of the kind code,
    // so in English row("01", kDollar, true) reads "Current account 0100123458012 *".
    static std::string row(const std::string& name, const std::string& number, bool checked = false) {
        return BKAccountKindName(name) + " " + number + (checked ? " *" : "");
    }

    // An account-list data reply of `word` listing the records ("number" + code digit) with `index`.
    static std::string listReply(const std::string& word, const std::string& key, const std::string& records,
                                 const std::string& index) {
        // For example, listReply("rmv", "acc.rmv", kRial + "1" + kEuro + "3", "0") gives
        // "rmv0acc.rmv~x~|" plus the packed 28 digits plus "|0|"; the single parameter "x" fills
        // the text's first slot.
        return word + "0" + key + "~x~|" + *test_bank::packDigitPairs(records) + "|" + index + "|";
    }

    // Swipes the row and taps its delete button, as the customer does.
    void swipeDelete(List& list, int row) {
        auto table = list.tableView();
        // A swipe that cannot start fails the test and skips the tap; the delete button must show
        // the localized delete title.
        ASSERT_TRUE(table->beginSwipeToDeleteAtIndexPath({0, row}));
        EXPECT_EQ(table->deleteConfirmationButton()->title(), BKLocalizedString("APPLICATION_UI_DELETE"));
        driver.tap(table->deleteConfirmationButton());
    }

    // Only the title goes through BKLocalizedString; the message is compared as given, so callers
    // pass it already localized or formatted.
    void expectAlert(const std::string& title, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString(title));
        EXPECT_EQ(alert->message, message);
    }

    // A fresh application delegate for each test; its managed object context is the store that
    // every helper reads and writes.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// --- The list --------------------------------------------------------------------------------------

TEST_F(AccountManagementTest, ListsTheAccountsDefaultFirstWithACheckmarkAndAManagementToolbar) {
    storeAccount(kRial, "j1", "01");
    storeAccount(kDollar, "j2", "01", true);
    storeAccount(kEuro, "p3", "03");
    auto list = showList(List::kManagementType);
    ASSERT_TRUE(list);
    // The default comes first whatever the stored order: dollar was stored second but is listed
    // first, and the others follow in stored order.
    EXPECT_EQ(listedRows(*list),
              (std::vector<std::string>{row("01", kDollar, true), row("01", kRial), row("03", kEuro)}));
    EXPECT_EQ(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 59);
    EXPECT_TRUE(list->imgmenu()) << "the drop-down menu outside the first run";
    EXPECT_TRUE(list->navigationItem().leftItemsSupplementBackButton());

    const auto& items = list->toolbarItems();
    // Five toolbar items with titles at 0, 2 and 4; the items at 1 and 3 are not checked.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->title(), BKLocalizedString("APPLICATION_UI_ADDACCOUNT"));
    EXPECT_EQ(items[2]->title(), BKLocalizedString("APPLICATION_UI_DELETEACCOUNT"));
    EXPECT_EQ(items[4]->title(), BKLocalizedString("APPLICATION_UI_RELOADACCOUNT"));
    EXPECT_FALSE(list->navigationController()->isToolbarHidden());

    // The delete button switches the swipe-delete editing on and off.
    driver.tapText(BKLocalizedString("APPLICATION_UI_DELETEACCOUNT"));
    EXPECT_TRUE(list->tableView()->isEditing());
    driver.tapText(BKLocalizedString("APPLICATION_UI_DELETEACCOUNT"));
    EXPECT_FALSE(list->tableView()->isEditing());
}

TEST_F(AccountManagementTest, AReloadListsTheRepliedRecordsWithTheDefaultByIndex) {
    struct Case {
        std::string index;
        std::vector<std::string> rows;
    };
    // Records in reply order: the rial account, then the euro deposit.
    const std::vector<Case> cases = {
        {"1", {row("03", kEuro, true), row("01", kRial)}},
        {"5", {row("01", kRial), row("03", kEuro)}},
        {"x", {row("01", kRial, true), row("03", kEuro)}}, // no leading digit reads as 0
        {"0000000001", {row("03", kEuro, true), row("01", kRial)}},
    };
    // The stored dollar default is in no reply, so each reload must replace the stored rows
    // entirely; each case shows a new list.
    storeAccount(kDollar, "j2", "01", true);
    for (const auto& c : cases) {
        SCOPED_TRACE("index " + c.index);
        auto list = showList(List::kManagementType);
        ASSERT_TRUE(list);
        // Every reply lists rial with digit 1, then euro with digit 3; only the index changes: "1"
        // checks euro, "5" points past both and checks none, and "0000000001" reads as 1.
        network->expect(request("lif"),
                        ScriptedReply::ok(listReply("lif", "any", kRial + "1" + kEuro + "3", c.index)));
        driver.tapText(BKLocalizedString("APPLICATION_UI_RELOADACCOUNT"));
        driver.runUntilIdle();
        // When the reply has been handled the cover is gone and the acc.lif text is in an alert;
        // the rows are compared only after it is dismissed.
        EXPECT_FALSE(isCovered());
        expectAlert("APPLICATION_UI_ATTENTION", BKLocalizedString("acc.lif"));
        driver.tapAlertButton(0);
        EXPECT_EQ(listedRows(*list), c.rows);
    }
}

TEST_F(AccountManagementTest, TheAccountTypeFiltersByCodeLetterAndAnEmptyPickerSaysWhy) {
    struct Case {
        std::int32_t accountType;
        bool storeRows;
        std::vector<std::string> rows;
        std::string alert; // "" for none
    };
    // Types 0 and 9 keep every row, 1 keeps the "j" codes, 3 the "p" code, and 2 would keep "k"
    // codes and finds none. An empty picker alerts NOCURRENTACCOUNT only for type 1; types 0 and 2
    // both alert NOACCOUNT.
    const std::vector<Case> cases = {
        {0, false, {}, "APPLICATION_UI_NOACCOUNT"},
        {1, false, {}, "APPLICATION_UI_NOCURRENTACCOUNT"},
        {2, true, {}, "APPLICATION_UI_NOACCOUNT"}, // no "k" account
        {1, true, {row("01", kDollar, true), row("01", kRial)}, ""},
        {3, true, {row("03", kEuro)}, ""}, // the code letter is compared case-folded
        {9, true, {row("01", kDollar, true), row("01", kRial), row("03", kEuro)}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.accountType << (c.storeRows ? " with rows" : ""));
        // The rows are stored once, on the first case that wants them, and stay for the later
        // cases; J2 and P3 are upper case to test case folding.
        if (c.storeRows && storedAccounts().empty()) {
            storeAccount(kRial, "j1", "01");
            storeAccount(kDollar, "J2", "01", true);
            storeAccount(kEuro, "P3", "03");
        }
        auto [form, picker] = showPicker(c.accountType);
        EXPECT_EQ(listedRows(*picker), c.rows);
        const auto alert = driver.visibleAlert();
        if (c.alert.empty()) {
            EXPECT_FALSE(alert);
            continue;
        }
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, BKLocalizedString(c.alert));
        // Dismissing the empty-picker alert leaves the picker on screen instead of returning to
        // the form.
        driver.tapAlertButton(0);
        EXPECT_EQ(driver.visibleScreen(), picker) << "the picker stays open";
    }
}

// --- The picker ------------------------------------------------------------------------------------

TEST_F(AccountManagementTest, APickedRowIsToldToTheFormAndThePickerPopsWithoutAFormNothingHappens) {
    storeAccount(kRial, "j1", "01");
    storeAccount(kEuro, "p3", "03", true);
    auto [form, picker] = showPicker();
    EXPECT_TRUE(picker->toolbarItems().empty()) << "no toolbar in picker mode";
    // Row 1 is the rial account, because the default euro account is listed first.
    driver.tapRow(picker->tableView(), {0, 1});
    EXPECT_EQ(form->picked, std::vector<std::string>{kRial});
    // After telling the form, the picker pops itself, so the form is visible once the push-length
    // transition has run.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), form);

    // A form that has gone is not told, and the picker stays.
    auto [secondForm, secondPicker] = showPicker();
    // An empty weak pointer stands for a form that has gone: the tap then tells no one and pops
    // nothing, and shows no row sheet either.
    secondPicker->setDelegate(std::weak_ptr<BKAccountManagementViewControllerDelegate>());
    driver.tapRow(secondPicker->tableView(), {0, 0});
    driver.advance(1);
    EXPECT_TRUE(secondForm->picked.empty());
    EXPECT_EQ(driver.visibleScreen(), secondPicker);
    EXPECT_FALSE(driver.visibleAlert()) << "and no sheet: a picker is not the management list";
}

TEST_F(AccountManagementTest, AFormTakesItsOnlyAccountAtOnceAndPicksAmongSeveral) {
    BKRegisterBalanceScreens();
    storeAccount(kRial, "j1", "01");
    // Opens a fresh balance form and taps its first row, the account row; the transition is run
    // out in case a picker gets pushed.
    const auto openBalanceAndTapItsAccountRow = [&] {
        auto form = std::dynamic_pointer_cast<BKAccountPasswordFormViewController>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("balanceViewController"));
        driver.showScreen(form);
        driver.tapRow(form->tableView(), {0, 0});
        driver.advance(platform::kPushTransitionDuration);
        return form;
    };
    auto form = openBalanceAndTapItsAccountRow();
    ASSERT_TRUE(form);
    // With a single stored account the form takes it straight away and pushes no picker.
    EXPECT_EQ(driver.visibleScreen(), form) << "one account: no picker";
    ASSERT_TRUE(form->selectedAccount());
    EXPECT_EQ(form->selectedAccount()->accountnumber(), kRial);

    storeAccount(kEuro, "p3", "03", true);
    form = openBalanceAndTapItsAccountRow();
    auto picker = std::dynamic_pointer_cast<List>(driver.visibleScreen());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->AccountManagementType(), List::kPickerType);
    // The pushed picker's delegate is the form itself, compared by raw pointer after the cast to
    // the delegate base.
    EXPECT_EQ(picker->delegate().get(), static_cast<BKAccountManagementViewControllerDelegate*>(form.get()));
    // Row 0 is euro: stored second, but listed first as the default.
    driver.tapRow(picker->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), form);
    EXPECT_EQ(form->selectedAccount()->accountnumber(), kEuro);
}

// --- Swipe delete ----------------------------------------------------------------------------------

TEST_F(AccountManagementTest, ARemovalWhoseReplyRebuiltTheListDeletesNothingMore) {
    struct Case {
        std::string what;
        std::string records;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        // The euro deposit now stands where the dollar account stood: it stays.
        {"dropped", kRial + "1" + kEuro + "3", {kRial + " *", kEuro}},
        // The bank still lists the dollar account: its new row is not the swiped one.
        {"kept", kRial + "1" + kDollar + "2" + kEuro + "3", {kRial + " *", kDollar, kEuro}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeStoredAccounts();
        // Rial is the default, so it is listed first and row 1 is the dollar account that gets
        // swiped.
        storeAccount(kRial, "j1", "01", true);
        storeAccount(kDollar, "j2", "01");
        storeAccount(kEuro, "p3", "03");
        auto list = showList(List::kManagementType);
        ASSERT_TRUE(list);
        network->expect(request("rmv " + kDollar),
                        ScriptedReply::ok(listReply("rmv", "acc.rmv", c.records, "0")));
        swipeDelete(*list, 1);
        driver.runUntilIdle();

        // The alert shows acc.rmv filled with the reply's one parameter, "x".
        expectAlert("APPLICATION_UI_ATTENTION",
                    platform::formatTemplate(BKLocalizedString("acc.rmv"), {"x"}));
        driver.tapAlertButton(0);
        EXPECT_EQ(storedAccounts(), c.stored);
        EXPECT_EQ(listedRows(*list).size(), c.stored.size());
        // No row is left selected after the removal.
        EXPECT_FALSE(list->selectedIndexPath());
    }
}

TEST_F(AccountManagementTest, ARemovalAnsweredWithAnErrorStillRemovesTheSwipedAccountInEveryMode) {
    // Swipe delete works in the picker as well as in the management list.
    for (const std::int32_t type : {List::kPickerType, List::kManagementType}) {
        SCOPED_TRACE(type);
        storeAccount(kRial, "j1", "01", true);
        storeAccount(kDollar, "j2", "01");
        auto list = showList(type);
        ASSERT_TRUE(list);
        // A reply with only a key and no list rebuilds nothing; the swiped row is still removed
        // locally, and the key's text is shown.
        network->expect(request("rmv " + kDollar), ScriptedReply::ok("rmv0acc.unknown"));
        swipeDelete(*list, 1);
        driver.runUntilIdle();
        expectAlert("APPLICATION_UI_ATTENTION", BKLocalizedString("acc.unknown"));
        driver.tapAlertButton(0);
        EXPECT_EQ(storedAccounts(), std::vector<std::string>{kRial + " *"});
        EXPECT_EQ(listedRows(*list), std::vector<std::string>{row("01", kRial, true)});

        // Empties the store so the next mode starts from the same two rows.
        removeStoredAccounts();
    }
}

// The swiped account's removal is saved on its own. When it cannot be saved the account stays listed and
// the customer hears of a failure, not the bank's text; a saved entry that other code left pending is
// never rolled back with it: it stays pending while it cannot be written, and is stored ahead of a
// removal that the store refuses.
TEST_F(AccountManagementTest, ARemovalThatCannotBeSavedIsAFailureAndKeepsWhatOthersLeftPending) {
    // The store file's path lets the refusal helpers block writes to one entity, or one statement
    // kind, in the file itself.
    const std::string store = app->persistentStoreCoordinator()->storePath();
    auto& context = *app->managedObjectContext();
    storeAccount(kRial, "j1", "01", true);
    storeAccount(kDollar, "j2", "01");
    auto list = showList(List::kManagementType);
    ASSERT_TRUE(list);
    const auto removeDollar = [&] {
        network->expect(request("rmv " + kDollar), ScriptedReply::ok("rmv0acc.unknown"));
        swipeDelete(*list, 1);
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        const std::string shown = alert ? alert->message : "<no alert>";
        driver.tapAlertButton(0);
        return shown;
    };
    // Counts NumberStorage rows through the context, so an entry that is still pending already
    // counts.
    const auto savedEntries = [&] {
        platform::Error error;
        return context.executeFetchRequest({NumberStorage::kEntityName, std::nullopt, {}, 0}, &error).size();
    };

    // Number entries are refused before the card number is saved, so that entry is still pending
    // in the shared context when the removal is saved.
    testing_support::refuseStoreWrites(store, NumberStorage::kEntityName);
    BKUtility::sharedUtility().saveUsedNumberWithType("6037991234567890", NumberStorage::Card);
    ASSERT_TRUE(context.hasChanges());
    // The failure text is ERR_NOT_SAVED, not the bank's acc.unknown, and the dollar row stays both
    // stored and listed.
    EXPECT_EQ(removeDollar(), BKLocalizedString("ERR_NOT_SAVED")) << "the saved entry cannot be written";
    EXPECT_EQ(storedAccounts(), (std::vector<std::string>{kRial + " *", kDollar}));
    EXPECT_EQ(listedRows(*list).size(), 2u);
    EXPECT_EQ(savedEntries(), 1u);
    EXPECT_TRUE(context.hasChanges()) << "the saved entry is still pending";

    testing_support::allowStoreWrites(store, NumberStorage::kEntityName);
    // Now only DELETE on Account rows is refused: the pending entry is written first, so nothing
    // is left pending even though the removal fails.
    testing_support::refuseStoreWrites(store, Account::kEntityName, "DELETE");
    EXPECT_EQ(removeDollar(), BKLocalizedString("ERR_NOT_SAVED")) << "the account row cannot be deleted";
    EXPECT_EQ(storedAccounts(), (std::vector<std::string>{kRial + " *", kDollar}));
    EXPECT_EQ(listedRows(*list).size(), 2u);
    EXPECT_EQ(savedEntries(), 1u);
    EXPECT_FALSE(context.hasChanges()) << "the saved entry was stored before the removal";

    testing_support::allowStoreWrites(store, Account::kEntityName, "DELETE");
    // Once writes are allowed, the bank's text is shown and only the default rial row remains.
    EXPECT_EQ(removeDollar(), BKLocalizedString("acc.unknown"));
    EXPECT_EQ(storedAccounts(), std::vector<std::string>{kRial + " *"});
}

TEST_F(AccountManagementTest, ARemovalThatNeverReachedTheBankRemovesNothing) {
    storeAccount(kRial, "j1", "01", true);
    storeAccount(kDollar, "j2", "01");
    auto list = showList(List::kManagementType);
    ASSERT_TRUE(list);
    // Empty reachability flags mean no connection: the swipe raises exactly one alert, with the
    // brief no-connection text, and leaves both rows stored and no cover.
    reachability->setFlags(platform::ReachabilityFlags{});
    swipeDelete(*list, 1);
    driver.runUntilIdle();
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts()[0].message, BKLocalizedString("APPLICATION_UI_NOCONNECTION_BRIEF"));
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(storedAccounts(), (std::vector<std::string>{kRial + " *", kDollar}));

    // A later answer to another request does not remove it either.
    reachability->setFlags(platform::ReachabilityFlagReachable);
    // A later reload answered with a bare key still leaves the dollar row, so the unsent removal
    // is not carried into another request's answer.
    network->expect(request("lif"), ScriptedReply::ok("lif0acc.unknown"));
    driver.tapText(BKLocalizedString("APPLICATION_UI_RELOADACCOUNT"));
    driver.runUntilIdle();
    driver.tapAlertButton(0);
    EXPECT_EQ(storedAccounts(), (std::vector<std::string>{kRial + " *", kDollar}));
}

TEST_F(AccountManagementTest, ANumberWithRefusedCharactersIsNeverSent) {
    // Screening refuses the "&" in this number for delete and for set-default alike, with
    // BKScreeningRefusal's text for the number, so no transfer happens and the row stays.
    const std::string refused = "01001&3456000";
    storeAccount(refused, "j1", "01");
    auto list = showList(List::kManagementType);
    ASSERT_TRUE(list);
    swipeDelete(*list, 0);
    expectAlert("APPLICATION_UI_ATTENTION1", BKScreeningRefusal(refused));
    driver.tapAlertButton(0);

    driver.tapRow(list->tableView(), {0, 0});
    driver.tapAlertButton(List::kSheetSetDefault);
    expectAlert("APPLICATION_UI_ATTENTION1", BKScreeningRefusal(refused));
    driver.tapAlertButton(0);
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_EQ(storedAccounts(), std::vector<std::string>{refused});
}

// --- The row sheet ---------------------------------------------------------------------------------

TEST_F(AccountManagementTest, TheSheetMakesTheTappedAccountTheDefault) {
    storeAccount(kRial, "j1", "01", true);
    storeAccount(kEuro, "p3", "03");
    auto list = showList(List::kManagementType);
    ASSERT_TRUE(list);
    // Row 1 is the euro account, listed after the default rial account.
    driver.tapRow(list->tableView(), {0, 1});
    const auto sheet = driver.visibleAlert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->kind, platform::AlertPanel::Kind::ActionSheet);
    EXPECT_EQ(sheet->title, "");
    EXPECT_EQ(sheet->buttonTitles, (std::vector<std::string>{BKLocalizedString("MESSAGECOMMAND_DEF_TITLE"),
                                                             BKLocalizedString("MESSAGECOMMAND_PIN_TITLE"),
                                                             BKLocalizedString("MESSAGECOMMAND_GAP_TITLE"),
                                                             BKLocalizedString("APPLICATION_UI_SHEBA"),
                                                             BKLocalizedString("APPLICATION_UI_CANCEL")}));
    // The sheet's buttons are addressed below through the list's kSheet constants, and cancel is
    // the last of the five.
    EXPECT_EQ(sheet->cancelButtonIndex, List::kSheetCancel);

    // The def reply lists rial, then euro, with index 1, so euro becomes the default and moves to
    // the top.
    network->expect(request("def " + kEuro),
                    ScriptedReply::ok(listReply("def", "acc.def", kRial + "1" + kEuro + "3", "1")));
    driver.tapAlertButton(List::kSheetSetDefault);
    driver.runUntilIdle();
    expectAlert("APPLICATION_UI_ATTENTION", platform::formatTemplate(BKLocalizedString("acc.def"), {"x"}));
    driver.tapAlertButton(0);
    EXPECT_EQ(listedRows(*list), (std::vector<std::string>{row("03", kEuro, true), row("01", kRial)}));

    // Cancel does nothing.
    driver.tapRow(list->tableView(), {0, 0});
    driver.tapAlertButton(List::kSheetCancel);
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert());
    // The only transfer is the def request; cancel sent nothing.
    EXPECT_EQ(network->transferCount(), 1u);
}

TEST_F(AccountManagementTest, TheSheetOpensThePasswordScreensForTheRowAndShowsItsIBAN) {
    storeAccount(kRial, "j1", "01", true);
    // The last digit does not match the check digit, so no IBAN can be formed for this account.
    storeAccount("0100123456001", "j2", "01"); // a wrong check digit
    auto list = showList(List::kManagementType);
    ASSERT_TRUE(list);
    // allAccounts()[0] is the rial default, the row tapped below, so both password screens must
    // receive that very Account object.
    const auto account = list->allAccounts().at(0);

    driver.tapRow(list->tableView(), {0, 0});
    driver.tapAlertButton(List::kSheetChangePassword);
    driver.advance(platform::kPushTransitionDuration);
    auto change = std::dynamic_pointer_cast<BKChangePasscodeViewController>(driver.visibleScreen());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->Account(), account);
    EXPECT_EQ(change->PassCodeType(), 0);
    driver.rootNavigationController()->popViewControllerAnimated(false);

    driver.tapRow(list->tableView(), {0, 0});
    driver.tapAlertButton(List::kSheetPasswordWithCard);
    driver.advance(platform::kPushTransitionDuration);
    auto card = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(driver.visibleScreen());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Account(), account);
    driver.rootNavigationController()->popViewControllerAnimated(false);
    // Popping back to the list shows its toolbar again.
    EXPECT_FALSE(list->navigationController()->isToolbarHidden()) << "the toolbar comes back with the list";

    // The bank's IBAN of kRial, as the bank shows it.
    const std::string iban = "IR46-0470-0000-0010-0123-4560-00";
    driver.tapRow(list->tableView(), {0, 0});
    driver.tapAlertButton(List::kSheetIBAN);
    expectAlert("APPLICATION_UI_ATTENTION1", iban);
    driver.tapAlertButton(0);
    driver.tapRow(list->tableView(), {0, 1});
    driver.tapAlertButton(List::kSheetIBAN);
    // For the account with the wrong check digit, the IBAN alert has an empty message.
    expectAlert("APPLICATION_UI_ATTENTION1", "");
}

// --- First run -------------------------------------------------------------------------------------

TEST_F(AccountManagementTest, TheFirstRunVariantExplainsTheListAndMovesOnToAddingAccounts) {
    storeAccount(kRial, "j1", "01", true);
    auto list = makeList(List::kManagementType);
    // First-run mode is set before the list is shown: no menu and no extra back button, and an
    // 80-high header with two labels.
    list->setInitialSettings(true);
    driver.showScreen(list);
    EXPECT_FALSE(list->imgmenu());
    EXPECT_FALSE(list->navigationItem().leftItemsSupplementBackButton());
    EXPECT_EQ(list->title(), BKLocalizedString("BKInitialSettingsContinue_Title"));
    auto header = list->tableView()->headerViewForSection(0);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame().height(), 80);
    std::vector<std::string> lines;
    for (const auto& view : header->subviews())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
            lines.push_back(label->text());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         BKLocalizedString("APPLICATION_UI_RELOADACCOUNT"),
                         BKLocalizedString("APPLICTION_UI_INITIAL_SETTINGS_UPDATE_ACC_LIST")}));
    const auto& items = list->toolbarItems();
    // First run has three toolbar items: next step at 0 and send request at 2.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->title(), BKLocalizedString("APPLICTION_UI_NEXT_STEP_BUTTON_TITLE"));
    EXPECT_EQ(items[2]->title(), BKLocalizedString("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE"));

    // Next step pushes the add-account screen, also in first-run mode and on the app's context.
    driver.tapText(BKLocalizedString("APPLICTION_UI_NEXT_STEP_BUTTON_TITLE"));
    auto add = std::dynamic_pointer_cast<AddScreen>(driver.rootNavigationController()->topViewController());
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->initialSettings());
    EXPECT_EQ(add->managedObjectContext(), app->managedObjectContext());
}

// --- The add-account screen ------------------------------------------------------------------------

class AddAccountTest : public AccountManagementTest {
protected:
    // The management list on screen with the add-account screen presented over it.
    std::pair<std::shared_ptr<List>, std::shared_ptr<AddScreen>> openAddScreen() {
        auto list = showList(List::kManagementType);
        driver.tapText(BKLocalizedString("APPLICATION_UI_ADDACCOUNT"));
        // The add screen is presented modally over the list, so the modal transition has to run
        // before it is looked up.
        driver.advance(platform::kModalTransitionDuration);
        auto add = std::dynamic_pointer_cast<AddScreen>(driver.visibleScreen());
        EXPECT_TRUE(add);
        return {list, add};
    }

    void fill(AddScreen& add, std::string_view number, std::string_view password) {
        // Finds the fields by tag and enters the text as typed input, so the fields' typing limits
        // apply.
        typeInto(driver, textFieldAt(add, AddScreen::kAccountNumberTag), number, TextEntry::Typed);
        typeInto(driver, textFieldAt(add, AddScreen::kAccountPasswordTag), password, TextEntry::Typed);
    }

    // The send action is row 0 of the action section.
    void tapSendRow(AddScreen& add) { driver.tapRow(add.tableView(), {AddScreen::kActionSection, 0}); }
};

TEST_F(AddAccountTest, TheFormLimitsTypingHidesThePasswordAndOffersCancel) {
    auto [list, add] = openAddScreen();
    ASSERT_TRUE(add);
    EXPECT_EQ(add->managedObjectContext(), app->managedObjectContext());
    EXPECT_FALSE(add->imgmenu());
    fill(*add, kRial, "7391");
    // Field 0 is the account number and field 1 the password: the number stops at 13 digits and
    // the password at 4 characters, and the refused insertions leave both values unchanged.
    EXPECT_FALSE(textFieldAt(*add, 0)->insertText("1")) << "a 14th digit";
    EXPECT_FALSE(textFieldAt(*add, 1)->insertText("1")) << "a 5th password character";
    EXPECT_EQ(add->accountNumber(), kRial);
    EXPECT_EQ(add->password(), "7391");
    EXPECT_FALSE(textFieldAt(*add, 0)->isSecureTextEntry());
    EXPECT_TRUE(textFieldAt(*add, 1)->isSecureTextEntry());
    EXPECT_EQ(textFieldAt(*add, 0)->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    EXPECT_EQ(textFieldAt(*add, 0)->placeholder(), BKLocalizedString("APPLICATION_UI_ACCOUNTNUMBER"));

    // Cancel dismisses the modal screen and sends nothing.
    driver.tapText(BKLocalizedString("APPLICATION_UI_CANCEL"));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), list);
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(AddAccountTest, TheChecksCollectEveryFailureInOneAlertAndSendNothing) {
    const std::string enterAccount = BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNT");
    const std::string wrongNumber = BKLocalizedString("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string enterPassword = BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    struct Case {
        std::string number;
        std::string password;
        std::string message;
    };
    // Each failing check adds its own line, joined with "\n". Empty fields give two lines; a
    // 12-digit number, or one with a wrong check digit, gives the wrong-number line; a
    // one-character password passes the password check.
    const std::vector<Case> cases = {
        {"", "", enterAccount + "\n" + enterPassword},
        {"010012345600", "7391", wrongNumber},
        {"0100123456001", "", wrongNumber + "\n" + enterPassword}, // a wrong check digit
        {"", "7", enterAccount},
    };
    auto [list, add] = openAddScreen();
    ASSERT_TRUE(add);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number + "/" + c.password);
        // Both fields are emptied by backspacing before each case, because the screen stays open
        // between cases.
        for (int section : {0, 1}) {
            auto target = textFieldAt(*add, section);
            driver.tap(target);
            while (!target->text().empty())
                driver.deleteBackward();
        }
        fill(*add, c.number, c.password);
        tapSendRow(*add);
        expectAlert("APPLICATION_UI_ATTENTION1", c.message);
        driver.tapAlertButton(0);
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(AddAccountTest, AnAnswerIsShownTheScreenClosesAndTheListShowsTheNewAccount) {
    struct Case {
        std::string reply;
        std::string text;
        std::vector<std::string> stored;
    };
    // A bare error key and a list reply both close the screen once the alert is dismissed; only
    // the list reply adds the euro row, and index 0 keeps rial as the default.
    const std::vector<Case> cases = {
        {"new0acc.wrongpassword", BKLocalizedString("acc.wrongpassword"), {kRial + " *"}},
        {listReply("new", "acc.new", kRial + "1" + kEuro + "3", "0"),
         platform::formatTemplate(BKLocalizedString("acc.new"), {"x"}),
         {kRial + " *", kEuro}},
    };
    storeAccount(kRial, "j1", "01", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto [list, add] = openAddScreen();
        ASSERT_TRUE(add);
        // A short password passes: only the typing limit bounds it.
        fill(*add, kEuro, "660");
        network->expect(request("new " + kEuro + " 660"), ScriptedReply::ok(c.reply));
        tapSendRow(*add);
        // Sending hides the keyboard before the reply is handled.
        EXPECT_FALSE(platform::Keyboard::shared().isShown());
        driver.runUntilIdle();
        EXPECT_FALSE(isCovered());
        expectAlert("APPLICATION_UI_ATTENTION", c.text);
        driver.tapAlertButton(0);
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_EQ(driver.visibleScreen(), list) << "the add screen closed";
        EXPECT_EQ(storedAccounts(), c.stored);
        // The list is read again after the screen closes, so its row count follows the store.
        EXPECT_EQ(listedRows(*list).size(), c.stored.size()) << "the list was read again";
    }
}

TEST_F(AddAccountTest, AConnectionFailureShowsItsDescriptionAndTheScreenStays) {
    auto [list, add] = openAddScreen();
    ASSERT_TRUE(add);
    fill(*add, kEuro, "6601");
    network->expect(request("new " + kEuro + " 6601"),
                    ScriptedReply::failure(platform::Error{"NSURLErrorDomain", -1004, "Could not connect."}));
    tapSendRow(*add);
    driver.runUntilIdle();
    EXPECT_FALSE(isCovered());
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, "Could not connect.");
    EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_CANCEL")});
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleScreen(), add);
}

TEST_F(AddAccountTest, TheFirstRunVariantOffersTheCardPasswordScreenAndEndsInTheMainMenu) {
    auto add = std::dynamic_pointer_cast<AddScreen>(
        platform::Storyboard::named("Storyboard_en")
            ->instantiateViewControllerWithIdentifier("addaccountViewController"));
    ASSERT_TRUE(add);
    add->setInitialSettings(true);
    driver.showScreen(add);
    EXPECT_EQ(add->title(), BKLocalizedString("BKInitialSettingsContinue_Title"));
    EXPECT_FALSE(add->navigationController()->isToolbarHidden());
    auto header = add->tableView()->headerViewForSection(0);
    ASSERT_TRUE(header);
    EXPECT_TRUE(driver.findText(BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_TO_REGISTER_YOUR_ACCOUNTS")));
    EXPECT_TRUE(driver.findText(BKLocalizedString("APPLICTION_UI_DO_YOU_WANT_TO_GET_YOUR_ACCOUNT_PIN")));

    // In first run the action row sends nothing: it presents the card-password screen, also in
    // first-run mode.
    tapSendRow(*add);
    driver.advance(platform::kModalTransitionDuration);
    auto card = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(driver.visibleScreen());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialSettings());
    EXPECT_EQ(network->transferCount(), 0u);
    // Dismisses the card screen so the add screen's toolbar can be used.
    add->dismissViewControllerAnimated(false);
    driver.runUntilIdle();

    // The toolbar sends the form like the action row does elsewhere.
    driver.tapText(BKLocalizedString("APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE"));
    // With both fields empty, the toolbar's send collects the same lines the action row does.
    expectAlert("APPLICATION_UI_ATTENTION1",
                testing_support::failureLines(
                    {"APPLICATION_UI_PLEASEENTERACCOUNT", "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"}));
    driver.tapAlertButton(0);

    // Ending first run sends lif, and the script never answers it; after 0.8 the stack holds only
    // the main menu, so the move to it does not wait for that answer.
    network->expect(request("lif"), ScriptedReply::silence());
    driver.tapText(BKLocalizedString("APPLICATION_UI_END"));
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
}

} // namespace
} // namespace account_management_test
