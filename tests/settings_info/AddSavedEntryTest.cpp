// The add screen: the kinds of each mode, each kind's checks and stored form, the held values of a
// kind drawn empty, a duplicate refused while the screen still closes, Done with nothing open, and an
// entry the store cannot keep told while the screen keeps what she typed.
#include "tests/settings_info/SavedEntryScreenTest.h"

#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "settings_info/BKAddAutoCompleteViewController.h"
#include "testing/FormTyping.h"
#include "testing/SaveFailures.h"
#include "testing/StoreFileSearch.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "ui/BKOtherServiceCell.h"

namespace add_saved_entry_test {
namespace {

using Add = BKAddAutoCompleteViewController;

class AddSavedEntryTest : public SavedEntryScreenTest {
protected:
    // The add screen pushed by the list's plus, in the list's mode.
    std::shared_ptr<Add> openAdd(bool billsOnly) {
        list = showList(billsOnly);
        if (!list)
            return nullptr;
        list->btnADD_tap();
        driver.advance(platform::kPushTransitionDuration);
        auto add = std::dynamic_pointer_cast<Add>(driver.visibleScreen());
        EXPECT_TRUE(add);
        return add;
    }

    void openKind(Add& add, int section) {
        driver.tapRow(add.tableView(), {section, Add::kAddRow});
        driver.runUntilIdle();
    }

    std::shared_ptr<platform::TextField> field(Add& add, int section, int row) {
        return testing_support::textFieldAt(*add.tableView(), {section, row});
    }

    // Typed on the keyboard; a text the number pad cannot type (a "-") goes to the field's delegate,
    // as a value coming from elsewhere would. The IBAN's field groups what it is given and writes
    // itself, refusing each key.
    void typeInto(Add& add, int section, int row, std::string_view text) {
        auto shown = field(add, section, row);
        ASSERT_TRUE(shown);
        if (add.openType() == NumberStorage::IBAN && row == Add::kNumberRow)
            testing_support::typeKeyByKey(driver, shown, text);
        else if (text.find('-') != std::string_view::npos)
            EXPECT_TRUE(testing_support::pasteText(*shown, text));
        else
            testing_support::typeInto(driver, shown, text);
    }

    // Done, then the alert it showed (closed) and whether the screen closed.
    std::string done(Add& add) {
        add.btnDone_tap();
        const std::string alert = takeAlert();
        driver.advance(platform::kPushTransitionDuration);
        return alert;
    }

    bool closed() { return driver.visibleScreen() == list; }

    std::shared_ptr<BKDeleteAutoCompletesViewController> list;
};

TEST_F(AddSavedEntryTest, EachModeOffersItsKindsAndAKindOpensOnItsRow) {
    struct Case {
        bool billsOnly;
        std::vector<std::string> addRows;
        std::string title;
    };
    const std::vector<Case> cases = {
        {false, {"Add a card", "Add", "Add an IBAN", "Add a loan"}, "New saved entry"},
        {true, {"Add a bill"}, "New saved bill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.billsOnly);
        const auto add = openAdd(c.billsOnly);
        ASSERT_TRUE(add);
        EXPECT_EQ(add->navigationItem().title(), c.title);
        auto table = add->tableView();
        ASSERT_EQ(add->numberOfSectionsInTableView(*table), static_cast<int>(c.addRows.size()));
        for (int section = 0; section < static_cast<int>(c.addRows.size()); ++section) {
            EXPECT_EQ(add->tableViewNumberOfRowsInSection(*table, section), 1);
            auto cell = std::dynamic_pointer_cast<BKOtherServiceCell>(
                add->tableViewCellForRowAtIndexPath(*table, {section, 0}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->customLabel()->text(), c.addRows[static_cast<std::size_t>(section)]);
        }
        EXPECT_FALSE(add->openType());
        const int last = static_cast<int>(c.addRows.size()) - 1;
        openKind(*add, last);
        EXPECT_EQ(add->openType(), add->typeOfSection(last));
        EXPECT_EQ(add->tableViewNumberOfRowsInSection(*table, last), 3);
        const auto number = field(*add, last, Add::kNumberRow);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->tag(), Add::numberTagOf(*add->openType()));
        EXPECT_EQ(field(*add, last, Add::kNameRow)->tag(), Add::nameTagOf(*add->openType()));
        if (last > 0) {
            EXPECT_EQ(add->tableViewNumberOfRowsInSection(*table, 0), 1);
        }
        driver.rootNavigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
    }
}

// Each kind's checks, the first failing one told, and what a passing one stores: an IBAN's 24 digits
// in the stored form, a card without its "-", an account without any check of its digits.
TEST_F(AddSavedEntryTest, EachKindIsCheckedThenStoredInItsForm) {
    struct Case {
        bool billsOnly;
        int section;
        std::string number;
        std::string name;
        std::string alert;
        std::optional<SavedEntry> stored;
    };
    const std::string wrongCard = "Attention / The card number must have 16 digits.";
    const std::string wrongBill = "Attention / The bill ID must have 6 to 18 digits.";
    const std::vector<Case> cases = {
        {false, 0, "6037991234567890", "Mina", "<no alert>",
         SavedEntry{"6037991234567890", "Mina", NumberStorage::Card}},
        {false, 0, "6037-99123456789", "Mina", wrongCard, {}},
        {false, 0, "---", "Mina", "Attention / Please enter the card number.", {}},
        {false, 0, "6037991234567890", "", "Attention / Please enter a name.", {}},
        {false, 1, "0123456789019", "Pay", "<no alert>",
         SavedEntry{"0123456789019", "Pay", NumberStorage::AccountNumber}},
        {false, 1, "012345678901", "Pay", "Attention / The account number has 13 digits.", {}},
        {false, 2, "060012345678901234567890", "Rent", "<no alert>",
         SavedEntry{"0600 1234 5678 9012 3456 7890", "Rent", NumberStorage::IBAN}},
        {false,
         2,
         "06001234567890123456789",
         "Rent",
         "Attention / The IBAN must have 24 digits after IR.",
         {}},
        {false, 3, "", "Car", "Attention / Please enter the loan number.", {}},
        {false, 3, "6123456789012", "Car", "<no alert>",
         SavedEntry{"6123456789012", "Car", NumberStorage::Loan}},
        {true, 0, "12345", "Gas", wrongBill, {}},
        {true, 0, "123456", "Gas", "<no alert>", SavedEntry{"123456", "Gas", NumberStorage::Bill}},
        {true, 0, "123456789012345678", "Gas", "<no alert>",
         SavedEntry{"123456789012345678", "Gas", NumberStorage::Bill}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number + " / " + c.name);
        deleteEveryEntry();
        const auto add = openAdd(c.billsOnly);
        ASSERT_TRUE(add);
        openKind(*add, c.section);
        if (!c.number.empty())
            typeInto(*add, c.section, Add::kNumberRow, c.number);
        if (!c.name.empty())
            typeInto(*add, c.section, Add::kNameRow, c.name);
        EXPECT_EQ(done(*add), c.alert);
        EXPECT_EQ(closed(), c.stored.has_value());
        EXPECT_EQ(entries(), c.stored ? std::vector<SavedEntry>{*c.stored} : std::vector<SavedEntry>{});
        // Back on the list, the new entry shows with nothing else done.
        if (c.stored) {
            ASSERT_EQ(list->allNumbers().size(), 1u);
            EXPECT_EQ(list->allNumbers()[0]->number(), c.stored->number);
        }
    }
}

// A number past its kind's length cannot be typed: the 17th card digit, the 25th IBAN digit, the 19th
// bill digit.
TEST_F(AddSavedEntryTest, ANumberPastItsKindsLengthIsRefused) {
    struct Case {
        bool billsOnly;
        int section;
        std::string full;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {false, 0, "6037991234567890", "6037991234567890"},
        {false, 1, "0123456789012", "0123456789012"},
        {false, 2, "060012345678901234567890", "IR06 0012 3456 7890 1234 5678 90"},
        {false, 3, "6123456789012", "6123456789012"},
        {true, 0, "123456789012345678", "123456789012345678"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        const auto add = openAdd(c.billsOnly);
        ASSERT_TRUE(add);
        openKind(*add, c.section);
        typeInto(*add, c.section, Add::kNumberRow, c.full);
        const auto number = field(*add, c.section, Add::kNumberRow);
        EXPECT_FALSE(number->insertText("1"));
        EXPECT_EQ(add->numberValue(*add->openType()), c.full);
        EXPECT_EQ(number->text(), c.shown);
    }
}

// The IBAN shows as it is printed, "IR" and groups of four, in both languages, as its keys are typed or
// when it is pasted (in Persian digits, as printed, or with the bank's dashes); it is stored as before,
// its 24 ASCII digits in the stored form.
TEST_F(AddSavedEntryTest, AnIBANShowsAsPrintedWhileTheEntryKeepsItsStoredForm) {
    const std::string kDigits = "520990000000009876543210";
    const std::string kPrinted = "IR52 0990 0000 0000 9876 5432 10";
    struct Case {
        int language;
        std::string text;
        testing_support::TextEntry entry;
    };
    const Case cases[] = {
        {1, kDigits, testing_support::TextEntry::Typed},
        {0, kDigits, testing_support::TextEntry::Typed},
        {0, testing_support::persianDigits(kDigits), testing_support::TextEntry::Pasted},
        {0, kPrinted, testing_support::TextEntry::Pasted},
        {1, "IR52-0990-0000-0000-9876-5432-10", testing_support::TextEntry::Pasted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BKUtility::sharedUtility().setLanguage(c.language);
        deleteEveryEntry();
        const auto add = openAdd(false);
        ASSERT_TRUE(add);
        openKind(*add, NumberStorage::IBAN);
        const auto number = field(*add, NumberStorage::IBAN, Add::kNumberRow);
        ASSERT_TRUE(number);
        if (c.entry == testing_support::TextEntry::Typed) {
            testing_support::typeKeyByKey(driver, number, c.text.substr(0, c.text.size() / 4));
            EXPECT_EQ(number->text(), "IR52 0990");
            testing_support::typeKeyByKey(driver, number, c.text.substr(c.text.size() / 4));
        } else {
            EXPECT_FALSE(testing_support::replaceTextOf(driver, number, c.text));
        }
        EXPECT_EQ(number->text(), kPrinted);
        typeInto(*add, NumberStorage::IBAN, Add::kNameRow, "Rent");
        EXPECT_EQ(done(*add), "<no alert>");
        EXPECT_EQ(entries(),
                  (std::vector<SavedEntry>{{"5209 9000 0000 0098 7654 3210", "Rent", NumberStorage::IBAN}}));
    }
}

// A card number typed, the account opened and the card again: the card's field is drawn empty, yet
// Done stores the number held for it.
TEST_F(AddSavedEntryTest, DoneStoresTheHeldNumberOfAFieldDrawnEmpty) {
    const auto add = openAdd(false);
    ASSERT_TRUE(add);
    openKind(*add, 0);
    typeInto(*add, 0, Add::kNumberRow, "6037991234567890");
    typeInto(*add, 0, Add::kNameRow, "Mina");
    openKind(*add, 1);
    EXPECT_EQ(add->tableViewNumberOfRowsInSection(*add->tableView(), 0), 1);
    openKind(*add, 0);
    EXPECT_EQ(field(*add, 0, Add::kNumberRow)->text(), "");
    EXPECT_EQ(field(*add, 0, Add::kNameRow)->text(), "");
    EXPECT_EQ(add->numberValue(NumberStorage::Card), "6037991234567890");
    EXPECT_EQ(done(*add), "<no alert>");
    EXPECT_EQ(entries(), (std::vector<SavedEntry>{{"6037991234567890", "Mina", NumberStorage::Card}}));
    EXPECT_TRUE(closed());
}

// Adding a number already saved under the same kind shows "same" and the screen still closes onto the
// unchanged list; with no kind open, Done closes and stores nothing.
TEST_F(AddSavedEntryTest, ADuplicateIsRefusedAndTheScreenStillCloses) {
    store({"6037991234567890", "Old", NumberStorage::Card});
    auto add = openAdd(false);
    ASSERT_TRUE(add);
    openKind(*add, 0);
    typeInto(*add, 0, Add::kNumberRow, "6037991234567890");
    typeInto(*add, 0, Add::kNameRow, "New");
    add->btnDone_tap();
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts().front().message, "This number is already saved.");
    EXPECT_TRUE(closed());
    EXPECT_EQ(entries(), (std::vector<SavedEntry>{{"6037991234567890", "Old", NumberStorage::Card}}));
    EXPECT_EQ(list->allNumbers().size(), 1u);

    add = openAdd(false);
    ASSERT_TRUE(add);
    EXPECT_EQ(done(*add), "<no alert>");
    EXPECT_TRUE(closed());
    EXPECT_EQ(entries().size(), 1u);
}

// A field plays the tap sound as editing begins; a number takes the system's number pad (the ASCII
// digit pad from version 10 on), a name the default keyboard; a tap on the open kind's row leaves what
// its fields show.
TEST_F(AddSavedEntryTest, TheFieldsTakeTheSystemsPadAndTheOpenKindKeepsItsFields) {
    struct Case {
        const char* version;
        platform::KeyboardType pad;
    };
    for (const auto& c : {Case{"9.3", platform::KeyboardType::NumberPad},
                          Case{"10.0", platform::KeyboardType::ASCIICapableNumberPad}}) {
        SCOPED_TRACE(c.version);
        auto device = platform::DeviceProfile::current();
        device.systemVersion = c.version;
        platform::DeviceProfile::setCurrent(device);
        const auto add = openAdd(false);
        ASSERT_TRUE(add);
        openKind(*add, 2);
        const auto number = field(*add, 2, Add::kNumberRow);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->keyboardType(), c.pad);
        EXPECT_EQ(field(*add, 2, Add::kNameRow)->keyboardType(), platform::KeyboardType::Default);
        const auto sounds = env.sounds().played().size();
        typeInto(*add, 2, Add::kNumberRow, "0600");
        EXPECT_EQ(env.sounds().played().size(), sounds + 1);
        openKind(*add, 2);
        EXPECT_EQ(field(*add, 2, Add::kNumberRow)->text(), "IR06 00");
    }
}

// The add screen over a store whose saves can be made to fail.
class StoreFailureAddSavedEntryTest : public testing_support::SaveFailures, public AddSavedEntryTest {
protected:
    void TearDown() override { SaveFailures::letSavesThrough(); }

    // Taps the bar's Done as her finger does.
    void tapDone() { driver.tapText(text("APPLICATION_UI_DONE")); }

    // What the field of a row shows.
    std::string shownIn(Add& add, int section, int row) {
        const auto shown = field(add, section, row);
        return shown ? shown->text() : "<no field>";
    }
};

// Done while the store cannot take the entry (another program's write lock, a full disk, a run without a
// store): each tap is told, the screen stays with what she typed, and nothing of the entry is left pending
// for another save to write. Once saves go through again, an unrelated save writes only itself, and the
// same Done keeps her entry once and closes the screen.
TEST_F(StoreFailureAddSavedEntryTest, AnEntryTheStoreCannotKeepIsToldAndTheScreenKeepsWhatSheTyped) {
    struct Case {
        testing_support::SaveFailure cause;
        bool billsOnly;
        int section;
        std::string typed;
        std::string name;
        // The number as her field shows it, and the entry as the file keeps it.
        std::string shown;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {testing_support::SaveFailure::WriteLock, false, NumberStorage::Card, "6037991234567890", "Mina",
         "6037991234567890", "6037991234567890|Mina|0"},
        {testing_support::SaveFailure::FullDisk, false, NumberStorage::IBAN, "060012345678901234567890",
         "Rent", "IR06 0012 3456 7890 1234 5678 90", "0600 1234 5678 9012 3456 7890|Rent|2"},
        {testing_support::SaveFailure::NoStore, true, 0, "123456789012", "Gas", "123456789012",
         "123456789012|Gas|4"},
    };
    const std::string unrelated = testing_support::kUnrelatedSavedEntry;
    const std::string notSaved = text("APPLICATION_UI_ATTENTION1") + " / " + text("ERR_NOT_SAVED");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing_support::describe(c.cause));
        deleteEveryEntry();
        const auto add = openAdd(c.billsOnly);
        ASSERT_TRUE(add);
        openKind(*add, c.section);
        typeInto(*add, c.section, Add::kNumberRow, c.typed);
        typeInto(*add, c.section, Add::kNameRow, c.name);
        const std::int64_t type = add->typeOfSection(c.section);

        makeSavesFail(c.cause);
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE("attempt " + std::to_string(attempt));
            tapDone();
            EXPECT_EQ(env.alerts().takeTitledMessages(), std::vector<std::string>{notSaved});
            driver.advance(platform::kPushTransitionDuration);
            EXPECT_EQ(driver.visibleScreen(), add) << "the screen stays";
            EXPECT_EQ(add->numberValue(type), c.typed);
            EXPECT_EQ(add->nameValue(type), c.name);
            EXPECT_EQ(shownIn(*add, c.section, Add::kNumberRow), c.shown);
            EXPECT_EQ(shownIn(*add, c.section, Add::kNameRow), c.name);
            EXPECT_FALSE(app->managedObjectContext()->hasChanges()) << "nothing of it is pending";
            EXPECT_EQ(testing_support::savedEntriesInTheFile(), std::vector<std::string>{});
        }
        letSavesThrough();

        EXPECT_EQ(testing_support::savedEntriesAfterAnUnrelatedSave(), std::vector<std::string>{unrelated})
            << "the refused entry was not kept back";

        tapDone();
        EXPECT_EQ(env.alerts().takeTitledMessages(), std::vector<std::string>{});
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_TRUE(closed());
        EXPECT_EQ(testing_support::savedEntriesInTheFile(), (std::vector<std::string>{unrelated, c.stored}));
        EXPECT_FALSE(context().hasChanges());
    }
}

} // namespace
} // namespace add_saved_entry_test
