// The edit screen: the entry as stored, the new name and number checked together, the replacement and
// its outcomes (changed, the number taken by another entry of the kind, not saved, the entry gone).
#include "tests/settings_info/SavedEntryScreenTest.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/TableView.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "testing/FormTyping.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/TableCells.h"
#include "ui/VXStyledAlertView.h"
#include "ui/VXStyledAlertViewButton.h"

namespace edit_saved_entry_test {
namespace {

using testing_support::textFieldWithTag;
using testing_support::typeInto;

using Edit = BKEditAutoCompleteViewController;

class EditSavedEntryTest : public SavedEntryScreenTest {
protected:
    // The edit screen of the list's entry of row `row`, opened through the list's question.
    std::shared_ptr<Edit> openEdit(bool billsOnly = false, int row = 0) {
        list = showList(billsOnly);
        if (!list)
            return nullptr;
        driver.tapRow(list->tableView(), {0, row});
        driver.tapAlertButton(1);
        driver.advance(platform::kPushTransitionDuration);
        auto edit = std::dynamic_pointer_cast<Edit>(driver.visibleScreen());
        EXPECT_TRUE(edit);
        return edit;
    }

    // The OK row, then the alert it showed (closed).
    std::string ok(Edit& edit) {
        driver.tapRow(edit.tableView(), {Edit::kOkSection, 0});
        const std::string alert = takeAlert();
        driver.advance(platform::kPushTransitionDuration);
        return alert;
    }

    std::string storedRow(Edit& edit, int row) {
        auto field = testing_support::textFieldAt(*edit.tableView(), {Edit::kStoredSection, row});
        return field ? field->text() + (field->isEnabled() ? " (editable)" : "") : "<none>";
    }

    std::shared_ptr<BKDeleteAutoCompletesViewController> list;
};

TEST_F(EditSavedEntryTest, TheEntryShowsAboveTheNewValues) {
    store({"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN});
    const auto edit = openEdit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->title(), "Edit saved entry");
    EXPECT_EQ(storedRow(*edit, 0), "IBAN");
    EXPECT_EQ(storedRow(*edit, 1), "Rent");
    EXPECT_EQ(storedRow(*edit, 2), "IR06 0012 3456 7890 1234 5678 90");
    auto table = edit->tableView();
    EXPECT_EQ(edit->tableViewHeightForHeaderInSection(*table, Edit::kNewValuesSection), 60);
    EXPECT_EQ(edit->tableViewHeightForHeaderInSection(*table, Edit::kOkSection), 20);
    const auto number = edit->fieldWithTag(Edit::kNewNumberTag);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->placeholder(), "Destination IBAN");
    EXPECT_EQ(edit->fieldWithTag(Edit::kNewNameTag)->placeholder(), "IBAN name");
}

// The stored number reads as the list showed it, in both languages: an IBAN as printed ("IR", then
// groups of four counted from the "I"), a card in groups of four, any other kind as stored. A new IBAN
// shows so as it is typed or pasted, with or without its "IR".
TEST_F(EditSavedEntryTest, NumbersShowAsTheListShowsThem) {
    constexpr int kEnglish = 1, kPersian = 0;
    struct Case {
        SavedEntry entry;
        std::string stored;
        std::string typed;
        std::string shownTyped;
    };
    const SavedEntry rent{"5209 9000 0000 0098 7654 3210", "Rent", NumberStorage::IBAN};
    const std::string rentShown = "IR52 0990 0000 0000 9876 5432 10";
    const std::string newIBANShown = "IR07 0900 0000 0000 1234 5678 90";
    const Case cases[] = {
        {rent, rentShown, "IR070900000000001234567890", newIBANShown},
        {rent, rentShown, "070900000000001234567890", newIBANShown},
        {{"6037991234567890", "Mina", NumberStorage::Card},
         "6037-9912-3456-7890",
         "5022291234567890",
         "5022291234567890"},
        {{"0123456789012", "Pay", NumberStorage::AccountNumber},
         "0123456789012",
         "0123456789019",
         "0123456789019"},
        {{"6123456789012", "Car", NumberStorage::Loan}, "6123456789012", "6123456789019", "6123456789019"},
    };
    for (const int language : {kEnglish, kPersian}) {
        BKUtility::sharedUtility().setLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.entry.number + " then " + c.typed +
                         (language == kEnglish ? " in English" : " in Persian"));
            deleteEveryEntry();
            store(c.entry);
            const auto edit = openEdit();
            ASSERT_TRUE(edit);
            EXPECT_EQ(storedRow(*edit, 2), c.stored);
            testing_support::replaceTextOf(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), c.typed);
            EXPECT_EQ(textFieldWithTag(*edit, Edit::kNewNumberTag)->text(), c.shownTyped);
            driver.rootNavigationController()->popViewControllerAnimated(false);
            driver.advance(platform::kPushTransitionDuration);
        }
    }
}

// The checks and the update by kind: what OK shows and what the store holds after it.
TEST_F(EditSavedEntryTest, OkChecksTheNewValuesThenReplacesTheEntry) {
    const std::string success = "Attention / The entry was changed.";
    struct Case {
        const char* what;
        SavedEntry entry;
        std::string newName;
        std::string newNumber;
        std::string alert;
        SavedEntry after;
    };
    const SavedEntry card{"6037991234567890", "Mina", NumberStorage::Card};
    const SavedEntry iban{"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN};
    const SavedEntry unnamedLoan{"6123456789012", std::nullopt, NumberStorage::Loan};
    // As a receipt saves a number when she types no name.
    const SavedEntry emptyNamedAccount{"0123456789012", "", NumberStorage::AccountNumber};
    const SavedEntry bill{"123456", "Gas", NumberStorage::Bill};
    const std::vector<Case> cases = {
        {"both empty", card, "", "",
         "Attention / Type a new name, a new number or both.\nAn empty field keeps what is saved.", card},
        {"name only", card, "Sara", "", success, {card.number, "Sara", card.type}},
        {"number only", card, "", "5022291234567890", success, {"5022291234567890", "Mina", card.type}},
        {"same name and number", card, "Mina", "6037991234567890",
         "Attention / The new name is the saved name.\nThe new number is the saved number.", card},
        {"15-digit card", card, "", "603799123456789", "Attention / The card number must have 16 digits.",
         card},
        {"IBAN in stored form",
         iban,
         "",
         "980012345678901234567890",
         success,
         {"9800 1234 5678 9012 3456 7890", "Rent", iban.type}},
        {"IBAN with its IR",
         iban,
         "",
         "IR98 0012 3456 7890 1234 5678 90",
         success,
         {"9800 1234 5678 9012 3456 7890", "Rent", iban.type}},
        {"same IBAN", iban, "", "060012345678901234567890", "Attention / The new number is the saved number.",
         iban},
        {"same IBAN with its IR", iban, "", "IR060012345678901234567890",
         "Attention / The new number is the saved number.", iban},
        {"absent name, number only",
         unnamedLoan,
         "",
         "6999999999999",
         success,
         {"6999999999999", std::nullopt, unnamedLoan.type}},
        {"name saved empty, number only",
         emptyNamedAccount,
         "",
         "0123456789019",
         success,
         {"0123456789019", "", emptyNamedAccount.type}},
        {"name saved empty, same number", emptyNamedAccount, "", "0123456789012",
         "Attention / The new number is the saved number.", emptyNamedAccount},
        {"name saved empty, name only",
         emptyNamedAccount,
         "Pay",
         "",
         success,
         {emptyNamedAccount.number, "Pay", emptyNamedAccount.type}},
        {"5-digit bill", bill, "", "12345", "Attention / The bill ID must have 6 to 18 digits.", bill},
        {"18-digit bill", bill, "", "123456789012345678", success, {"123456789012345678", "Gas", bill.type}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deleteEveryEntry();
        store(c.entry);
        const auto edit = openEdit(c.entry.type == NumberStorage::Bill);
        ASSERT_TRUE(edit);
        typeInto(driver, textFieldWithTag(*edit, Edit::kNewNameTag), c.newName);
        testing_support::replaceTextOf(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), c.newNumber);
        EXPECT_EQ(ok(*edit), c.alert);
        EXPECT_EQ(entries(), std::vector<SavedEntry>{c.after});
        // Only the change closes the screen; the list then shows the store.
        EXPECT_EQ(driver.visibleScreen() == list, c.alert == success);
        if (c.alert == success) {
            ASSERT_EQ(list->allNumbers().size(), 1u);
            const auto& shown = *list->allNumbers()[0];
            EXPECT_EQ(
                (SavedEntry{shown.number(), shown.hasName() ? std::optional(shown.name()) : std::nullopt,
                            shown.type()}),
                c.after);
        }
    }
}

// The receipt's Save with the name field left empty keeps the name "": the entry then takes a new number
// typed alone, and keeps its empty name.
TEST_F(EditSavedEntryTest, AnEntrySavedFromTheReceiptWithoutANameTakesANewNumberAlone) {
    driver.showScreen(platform::ViewController::make<ProbeTableScreen>());
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(
        BKInstantiateLanguageScreen("transferReceiptTableViewController"));
    ASSERT_TRUE(receipt);
    receipt->setSrcTransferType(BKTransferReceiptTableViewController::kAccount);
    receipt->setDestTransferType(BKTransferReceiptTableViewController::kAccount);
    receipt->setSource("0100123456000");
    receipt->setDestination("0100987654002");
    receipt->setOwnerName("Reza Karimi");
    receipt->setAmount("1250000");
    driver.rootNavigationController()->pushViewController(receipt, false);
    driver.advance(1);
    auto table = receipt->tableView();
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    table->layoutIfNeeded();
    driver.tapText(text("APPLICATION_UI_SAVE"));
    driver.advance(1);
    const auto dialog = receipt->saveDialog();
    ASSERT_TRUE(dialog);
    driver.tap(dialog->buttonAtIndex(1)); // the name field left as it was, its hint the owner's name
    driver.advance(1);
    ASSERT_EQ(entries(), (std::vector<SavedEntry>{{"0100987654002", "", NumberStorage::AccountNumber}}));

    const auto edit = openEdit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(storedRow(*edit, 1), "");
    typeInto(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), "0100987654019");
    EXPECT_EQ(ok(*edit), "Attention / The entry was changed.");
    EXPECT_EQ(entries(), (std::vector<SavedEntry>{{"0100987654019", "", NumberStorage::AccountNumber}}));
    EXPECT_EQ(driver.visibleScreen(), list);
}

// Twins of one card, one saved with the name "" and one without a name, in either order: whichever row she
// opens, a new number alone replaces one of them and keeps the other; none is merged or deleted.
TEST_F(EditSavedEntryTest, AnEmptyNamedTwinAndAnUnnamedTwinStayTwoEntries) {
    const SavedEntry emptyNamed{"6037991234567890", "", NumberStorage::Card};
    const SavedEntry unnamed{"6037991234567890", std::nullopt, NumberStorage::Card};
    for (const bool emptyNamedFirst : {true, false}) {
        for (const int row : {0, 1}) {
            SCOPED_TRACE(std::string(emptyNamedFirst ? "\"\" first" : "unnamed first") + ", row " +
                         std::to_string(row));
            deleteEveryEntry();
            store(emptyNamedFirst ? std::vector<SavedEntry>{emptyNamed, unnamed}
                                  : std::vector<SavedEntry>{unnamed, emptyNamed});
            const auto edit = openEdit(false, row);
            ASSERT_TRUE(edit);
            typeInto(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), "5022291234567890");
            EXPECT_EQ(ok(*edit), "Attention / The entry was changed.");
            const auto after = entries();
            ASSERT_EQ(after.size(), 2u);
            EXPECT_EQ(std::count_if(after.begin(), after.end(),
                                    [](const SavedEntry& e) { return e.number == "5022291234567890"; }),
                      1);
            EXPECT_EQ(std::count_if(after.begin(), after.end(),
                                    [](const SavedEntry& e) { return e.number == "6037991234567890"; }),
                      1);
            for (const auto& entry : after)
                EXPECT_TRUE(!entry.name || entry.name->empty()) << entry;
        }
    }
}

// A number another entry of the same kind holds is refused and nothing changes; the same number
// under another kind does not stand in the way.
TEST_F(EditSavedEntryTest, OnlyAnEntryOfTheSameKindHoldsANumber) {
    store({{"0123456789012", "Pay", NumberStorage::AccountNumber},
           {"6123456789012", "Car", NumberStorage::AccountNumber},
           {"1234567890123", "Home", NumberStorage::Loan}});
    auto edit = openEdit();
    ASSERT_TRUE(edit);
    typeInto(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), "6123456789012");
    EXPECT_EQ(ok(*edit), "Attention / This number is already saved as another entry.");
    EXPECT_EQ(driver.visibleScreen(), edit);
    EXPECT_EQ(entries().size(), 3u);
    EXPECT_EQ(entries()[0], (SavedEntry{"0123456789012", "Pay", NumberStorage::AccountNumber}));

    driver.rootNavigationController()->popViewControllerAnimated(false);
    driver.advance(platform::kPushTransitionDuration);
    edit = openEdit();
    ASSERT_TRUE(edit);
    typeInto(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), "1234567890123");
    EXPECT_EQ(ok(*edit), "Attention / The entry was changed.");
    EXPECT_EQ(entries(), (std::vector<SavedEntry>{{"6123456789012", "Car", NumberStorage::AccountNumber},
                                                  {"1234567890123", "Home", NumberStorage::Loan},
                                                  {"1234567890123", "Pay", NumberStorage::AccountNumber}}));
}

// An update the store cannot save keeps the old entry and says so; the screen stays with what she typed,
// and OK again makes the change once the store takes it.
TEST_F(EditSavedEntryTest, AnUpdateThatCannotBeSavedIsToldAndCanBeTriedAgain) {
    const SavedEntry mina{"6037991234567890", "Mina", NumberStorage::Card};
    for (const char* refused : {"INSERT", "DELETE"}) {
        SCOPED_TRACE(refused);
        deleteEveryEntry();
        store(mina);
        const auto edit = openEdit();
        ASSERT_TRUE(edit);
        testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, refused);
        typeInto(driver, textFieldWithTag(*edit, Edit::kNewNameTag), "Sara");
        typeInto(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), "5022291234567890");
        EXPECT_EQ(ok(*edit), "Attention / " + text("ERR_NOT_SAVED"));
        EXPECT_EQ(driver.visibleScreen(), edit);
        EXPECT_EQ(entries(), std::vector<SavedEntry>{mina});
        EXPECT_FALSE(context().hasChanges());

        testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, refused);
        EXPECT_EQ(ok(*edit), "Attention / The entry was changed.");
        EXPECT_EQ(entries(), (std::vector<SavedEntry>{{"5022291234567890", "Sara", NumberStorage::Card}}));
        EXPECT_EQ(driver.visibleScreen(), list);
    }
}

// An entry deleted while its edit screen is open is not written back: OK says nothing and stays.
TEST_F(EditSavedEntryTest, AnEntryGoneMeanwhileIsNotWrittenBack) {
    store({"6037991234567890", "Mina", NumberStorage::Card});
    const auto edit = openEdit();
    ASSERT_TRUE(edit);
    deleteEveryEntry();
    typeInto(driver, textFieldWithTag(*edit, Edit::kNewNameTag), "Sara");
    EXPECT_EQ(ok(*edit), "<no alert>");
    EXPECT_EQ(driver.visibleScreen(), edit);
    EXPECT_TRUE(entries().empty());
}

// The new number takes at most its kind's digits (an IBAN its 24 digits, without "IR" and blanks),
// the new name anything; the fields keep what they took.
TEST_F(EditSavedEntryTest, TheNewNumberStopsAtItsKindsLength) {
    struct Case {
        SavedEntry entry;
        std::string full;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {{"6037991234567890", "Mina", NumberStorage::Card}, "5022291234567890", "5022291234567890"},
        {{"0123456789012", "Pay", NumberStorage::AccountNumber}, "0123456789019", "0123456789019"},
        {{"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN},
         "980012345678901234567890",
         "IR98 0012 3456 7890 1234 5678 90"},
        {{"6123456789012", "Car", NumberStorage::Loan}, "6123456789019", "6123456789019"},
        {{"123456", "Gas", NumberStorage::Bill}, "123456789012345678", "123456789012345678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        deleteEveryEntry();
        store(c.entry);
        const auto edit = openEdit(c.entry.type == NumberStorage::Bill);
        ASSERT_TRUE(edit);
        testing_support::typeKeyByKey(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), c.full);
        const auto number = edit->fieldWithTag(Edit::kNewNumberTag);
        ASSERT_TRUE(number);
        EXPECT_FALSE(number->insertText("1"));
        EXPECT_EQ(number->text(), c.shown);
        EXPECT_EQ(edit->newValue(), c.full);
        const std::string longName(40, 'n');
        typeInto(driver, textFieldWithTag(*edit, Edit::kNewNameTag), longName);
        EXPECT_EQ(edit->newName(), longName);
        driver.rootNavigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
    }
}

// The new number takes the ASCII digit pad on every system version; the new name the default keyboard.
TEST_F(EditSavedEntryTest, TheNewNumberTakesTheASCIIDigitPadOnEverySystem) {
    store({"6037991234567890", "Mina", NumberStorage::Card});
    for (const char* version : {"9.3", "10.0"}) {
        SCOPED_TRACE(version);
        auto device = platform::DeviceProfile::current();
        device.systemVersion = version;
        platform::DeviceProfile::setCurrent(device);
        const auto edit = openEdit();
        ASSERT_TRUE(edit);
        edit->tableView()->layoutIfNeeded();
        const auto number = edit->fieldWithTag(Edit::kNewNumberTag);
        const auto name = edit->fieldWithTag(Edit::kNewNameTag);
        ASSERT_TRUE(number && name);
        EXPECT_EQ(number->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
        EXPECT_EQ(name->keyboardType(), platform::KeyboardType::Default);
        driver.rootNavigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
    }
}

} // namespace
} // namespace edit_saved_entry_test
