// One IBAN saved twice, in an earlier form and in today's, or twice in today's under two names as an
// earlier rewrite left it: what the list and the IBAN picker make of it as they open, what they show and
// hand over, and that each entry is then renamed alone through the edit screen.
#include "tests/settings_info/SavedEntryScreenTest.h"

#include "core/model/Account.h"
#include "platform/view/Label.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TextField.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "settings_info/BKMessageCell.h"
#include "testing/FormTyping.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/TableCells.h"
#include "transfers/BKPayaTransferViewController.h"
#include "ui/BKSearchTableViewController.h"

#include <algorithm>
#include <tuple>

namespace saved_iban_forms_test {
namespace {

using Edit = BKEditAutoCompleteViewController;
using Paya = BKPayaTransferViewController;
using testing_support::textFieldWithTag;

constexpr auto kIBAN = NumberStorage::IBAN;
// One IBAN in today's stored form, as printed (how an earlier version saved it, and how every list shows
// it), and as its digits alone (another earlier form; what a form sends).
const std::string kStored = "9800 1234 5678 9012 3456 7890";
const std::string kPrinted = "IR98 0012 3456 7890 1234 5678 90";
const std::string kDigits = "980012345678901234567890";
// The forms the parting of twins gives a third and a fourth name.
const std::string kDashed = "IR98-0012-3456-7890-1234-5678-90";
const std::string kWithCode = "IR980012345678901234567890";
const std::string kSameNumberAlert = "Attention / This number is already saved as another entry.";

enum class Opening { List, Picker };

std::vector<SavedEntry> sorted(std::vector<SavedEntry> entries) {
    std::sort(entries.begin(), entries.end(), [](const SavedEntry& a, const SavedEntry& b) {
        return std::tie(a.number, a.name, a.type) < std::tie(b.number, b.name, b.type);
    });
    return entries;
}

class SavedIBANFormsTest : public SavedEntryScreenTest {
protected:
    SavedIBANFormsTest() {
        auto account = context().insertNewObjectForEntityForName<Account>(Account::kEntityName);
        account->setAccountnumber("0100123456000");
        account->setAccountcode("j1");
        account->setName("01");
        platform::Error error;
        EXPECT_TRUE(context().save(&error));
    }

    // The IBAN picker as she opens it: a tap on the transfer form's IBAN field.
    std::shared_ptr<BKSearchTableViewController> openPicker() {
        paya = std::dynamic_pointer_cast<Paya>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("payatransferViewController"));
        if (!paya)
            return nullptr;
        driver.showScreen(paya);
        driver.tap(textFieldWithTag(*paya, Paya::kIBANTag));
        driver.advance(platform::kModalTransitionDuration);
        const auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(paya->presentedViewController());
        return navigation
                   ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                   : nullptr;
    }

    // Opens the list or the picker over what is stored; the picker's rows show the IBAN as printed, and
    // each of them gives the form the IBAN's digits.
    void open(Opening opening, std::size_t rows) {
        if (opening == Opening::List) {
            list = showList();
            ASSERT_TRUE(list);
            return;
        }
        for (std::size_t row = 0; row < rows; ++row) {
            SCOPED_TRACE("picked row " + std::to_string(row));
            const auto picker = openPicker();
            ASSERT_TRUE(picker);
            const auto table = picker->tableView();
            table->layoutIfNeeded();
            ASSERT_EQ(static_cast<std::size_t>(table->numberOfRowsInSection(0)), rows);
            const auto cell = table->cellForRowAtIndexPath({0, static_cast<int>(row)});
            ASSERT_TRUE(cell);
            EXPECT_NE(cell->textLabel()->text().find(kPrinted), std::string::npos)
                << cell->textLabel()->text();
            driver.tapRow(table, {0, static_cast<int>(row)});
            driver.advance(platform::kModalTransitionDuration);
            EXPECT_EQ(paya->destinationSHEBA(), kDigits);
        }
    }

    // "number | caption" of every row of the list.
    std::vector<std::string> listRows() {
        std::vector<std::string> texts;
        const auto table = list->tableView();
        for (int i = 0; i < list->tableViewNumberOfRowsInSection(*table, 0); ++i) {
            const auto cell = std::dynamic_pointer_cast<BKMessageCell>(
                list->tableViewCellForRowAtIndexPath(*table, {0, i}));
            texts.push_back(cell ? cell->messageLabel()->text() + " | " + cell->dateTimeLabel()->text() : "");
        }
        return texts;
    }

    // Gives the entry `entry` the name `name` and the number `number` through the list's row and the edit
    // screen (an empty one left empty keeps what is saved); the alert OK shows, and `storedAtAlert` what
    // the store held then, before the list read it again.
    std::string rename(const SavedEntry& entry, const std::string& name, const std::string& number = "") {
        const auto& shown = list->allNumbers();
        const auto row = std::find_if(shown.begin(), shown.end(), [&](const auto& e) {
            return e->number() == entry.number &&
                   (e->hasName() ? std::optional(e->name()) : std::nullopt) == entry.name;
        });
        if (row == shown.end())
            return "<not listed>";
        driver.tapRow(list->tableView(), {0, static_cast<int>(row - shown.begin())});
        driver.tapAlertButton(1);
        driver.advance(platform::kPushTransitionDuration);
        const auto edit = std::dynamic_pointer_cast<Edit>(driver.visibleScreen());
        if (!edit)
            return "<no edit screen>";
        testing_support::typeInto(driver, textFieldWithTag(*edit, Edit::kNewNameTag), name);
        if (!number.empty())
            testing_support::replaceTextOf(driver, textFieldWithTag(*edit, Edit::kNewNumberTag), number);
        driver.tapRow(edit->tableView(), {Edit::kOkSection, 0});
        storedAtAlert = entries();
        const std::string alert = takeAlert();
        driver.advance(platform::kPushTransitionDuration);
        return alert;
    }

    std::shared_ptr<BKDeleteAutoCompletesViewController> list;
    std::shared_ptr<Paya> paya;
    std::vector<SavedEntry> storedAtAlert;
};

struct FormsCase {
    const char* what;
    std::vector<SavedEntry> stored;
    std::vector<SavedEntry> settled;
};

// An entry of an earlier form beside one of today's, two of earlier forms, or the twins an earlier
// rewrite made: after the list or the picker opened, one entry per number and every name kept (entries
// under one name, or one of them unnamed, are one entry under the name). Each then reads and picks as
// the IBAN, and each is renamed alone: the others stay, and the next opening makes no twin.
TEST_F(SavedIBANFormsTest, EachNameKeepsAnEntryOfItsOwnThatIsRenamedAlone) {
    const std::vector<FormsCase> cases = {
        {"earlier and today's forms, two names",
         {{kPrinted, "Rent", kIBAN}, {kStored, "Shop", kIBAN}},
         {{kPrinted, "Rent", kIBAN}, {kStored, "Shop", kIBAN}}},
        {"earlier form named, today's unnamed",
         {{kPrinted, "Rent", kIBAN}, {kStored, std::nullopt, kIBAN}},
         {{kStored, "Rent", kIBAN}}},
        {"earlier form unnamed, today's named",
         {{kPrinted, std::nullopt, kIBAN}, {kStored, "Shop", kIBAN}},
         {{kStored, "Shop", kIBAN}}},
        {"two earlier forms, two names",
         {{kPrinted, "Rent", kIBAN}, {kDigits, "Shop", kIBAN}},
         {{kStored, "Rent", kIBAN}, {kDigits, "Shop", kIBAN}}},
        {"two earlier forms, one unnamed",
         {{kPrinted, "Rent", kIBAN}, {kDigits, std::nullopt, kIBAN}},
         {{kStored, "Rent", kIBAN}}},
        {"twins of an earlier rewrite, two names",
         {{kStored, "Rent", kIBAN}, {kStored, "Shop", kIBAN}},
         {{kStored, "Rent", kIBAN}, {kPrinted, "Shop", kIBAN}}},
        {"twins of an earlier rewrite, one unnamed",
         {{kStored, std::nullopt, kIBAN}, {kStored, "Shop", kIBAN}},
         {{kStored, "Shop", kIBAN}}},
    };
    for (const auto opening : {Opening::List, Opening::Picker}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (opening == Opening::List ? ", the list" : ", the picker"));
            deleteEveryEntry();
            store(c.stored);
            open(opening, c.settled.size());
            EXPECT_TRUE(env.alerts().alerts().empty());
            EXPECT_EQ(entries(), c.settled);
            EXPECT_FALSE(context().hasChanges());

            list = showList();
            ASSERT_TRUE(list);
            std::vector<std::string> shown;
            for (const auto& entry : c.settled)
                shown.push_back(kPrinted + " | IBAN  " + *entry.name);
            EXPECT_EQ(listRows(), shown);

            auto expected = c.settled;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const std::string name = "New " + *expected[i].name;
                EXPECT_EQ(rename(expected[i], name), "Attention / The entry was changed.");
                expected[i].name = name;
                EXPECT_EQ(sorted(entries()), sorted(expected));
                EXPECT_EQ(driver.visibleScreen(), list);
            }
            EXPECT_EQ(list->allNumbers().size(), expected.size());
        }
    }
}

// Twins an earlier version left (one IBAN in today's form under two names), whose parting could not be
// saved: a rename of either, which would replace it by the pair the other holds, changes nothing and
// says the number is saved as another entry; no entry is lost.
TEST_F(SavedIBANFormsTest, ARenameOfTwinsWhoseSettlingWasRefusedLosesNoEntry) {
    const std::vector<SavedEntry> twins = {{kStored, "Rent", kIBAN}, {kStored, "Shop", kIBAN}};
    for (const auto opening : {Opening::List, Opening::Picker}) {
        SCOPED_TRACE(opening == Opening::List ? "the list" : "the picker");
        deleteEveryEntry();
        store(twins);
        testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, "UPDATE");
        if (opening == Opening::Picker) {
            ASSERT_TRUE(openPicker());
            driver.tapText("Cancel");
            driver.advance(platform::kModalTransitionDuration);
        }
        list = showList();
        ASSERT_TRUE(list);
        ASSERT_FALSE(env.alerts().alerts().empty());
        EXPECT_EQ(env.alerts().alerts().back().message, text("ERR_NOT_SAVED"));
        ASSERT_EQ(entries(), twins);

        for (const auto& twin : twins) {
            SCOPED_TRACE(*twin.name);
            EXPECT_EQ(rename(twin, "New " + *twin.name), kSameNumberAlert);
            EXPECT_EQ(entries(), twins);
            EXPECT_FALSE(context().hasChanges());
            list = showList();
            ASSERT_TRUE(list);
        }
        testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, "UPDATE");
        env.alerts().clear();
    }
}

// One IBAN under six names, as twins an earlier version left: the opening keeps every name, each under
// a form of its own while one is free (the sixth stays a twin of the first), and no rename of any of
// them loses an entry; a twin's rename changes nothing and says why.
TEST_F(SavedIBANFormsTest, SixNamesOfOneIBANAreEachKeptThroughOpeningAndRenames) {
    const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F"};
    const std::vector<SavedEntry> settled = {{kStored, "A", kIBAN}, {kPrinted, "B", kIBAN},
                                             {kDashed, "C", kIBAN}, {kWithCode, "D", kIBAN},
                                             {kDigits, "E", kIBAN}, {kStored, "F", kIBAN}};
    for (const auto opening : {Opening::List, Opening::Picker}) {
        SCOPED_TRACE(opening == Opening::List ? "the list" : "the picker");
        deleteEveryEntry();
        for (const auto& name : names)
            store(SavedEntry{kStored, name, kIBAN});
        open(opening, names.size());
        EXPECT_TRUE(env.alerts().alerts().empty());
        EXPECT_EQ(entries(), settled);

        list = showList();
        ASSERT_TRUE(list);
        EXPECT_EQ(entries(), settled) << "a settled store is left as it is";
        auto expected = settled;
        for (auto& entry : expected) {
            SCOPED_TRACE(*entry.name);
            const bool twin = entry.number == kStored;
            EXPECT_EQ(rename(entry, "New " + *entry.name),
                      twin ? kSameNumberAlert : "Attention / The entry was changed.");
            if (!twin)
                entry.name = "New " + *entry.name;
            // A rename stores the new entry after the others.
            EXPECT_EQ(sorted(entries()), sorted(expected));
            list = showList();
            ASSERT_TRUE(list);
        }
        EXPECT_EQ(list->allNumbers().size(), settled.size());
    }
}

// Twins of one IBAN in front of her: the sixth name of an IBAN an earlier version saved under six, as the
// list's or the picker's opening leaves it beside the first, or two entries whose settling was refused
// (two names, or a name and none). Each twin given a new number, under a new name or its own, is the one
// replaced; every other entry stays as it was.
TEST_F(SavedIBANFormsTest, ATwinGivenANewNumberIsTheOneReplaced) {
    const std::string typed = "060012345678901234567890";
    const std::string replaced = "0600 1234 5678 9012 3456 7890";
    struct Case {
        const char* what;
        std::vector<SavedEntry> stored;
        const char* refused; // the settling's statement the store refuses, if any
        std::vector<SavedEntry> settled;
        std::vector<std::size_t> twins; // into `settled`
    };
    std::vector<SavedEntry> sixNames;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        sixNames.push_back({kStored, name, kIBAN});
    const std::vector<Case> cases = {
        {"six names",
         sixNames,
         nullptr,
         {{kStored, "A", kIBAN},
          {kPrinted, "B", kIBAN},
          {kDashed, "C", kIBAN},
          {kWithCode, "D", kIBAN},
          {kDigits, "E", kIBAN},
          {kStored, "F", kIBAN}},
         {0, 5}},
        {"two names, settling refused",
         {{kStored, "Rent", kIBAN}, {kStored, "Shop", kIBAN}},
         "UPDATE",
         {{kStored, "Rent", kIBAN}, {kStored, "Shop", kIBAN}},
         {0, 1}},
        {"a name and none, settling refused",
         {{kStored, "Shop", kIBAN}, {kStored, std::nullopt, kIBAN}},
         "DELETE",
         {{kStored, "Shop", kIBAN}, {kStored, std::nullopt, kIBAN}},
         {0, 1}},
    };
    for (const auto opening : {Opening::List, Opening::Picker}) {
        for (const auto& c : cases) {
            for (const std::size_t twin : c.twins) {
                for (const bool keepName : {true, false}) {
                    const auto& opened = c.settled[twin];
                    SCOPED_TRACE(std::string(c.what) + ", " + opened.name.value_or("<unnamed>") +
                                 (keepName ? " keeps its name" : " renamed") +
                                 (opening == Opening::List ? ", the list" : ", the picker"));
                    deleteEveryEntry();
                    store(c.stored);
                    if (c.refused)
                        testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName,
                                                           c.refused);
                    open(opening, c.settled.size());
                    list = showList();
                    ASSERT_TRUE(list);
                    ASSERT_EQ(entries(), c.settled);
                    if (c.refused)
                        testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, c.refused);
                    env.alerts().clear();

                    const std::string name = keepName ? "" : "New";
                    EXPECT_EQ(rename(opened, name, typed), "Attention / The entry was changed.");
                    auto expected = c.settled;
                    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(twin));
                    expected.push_back({replaced, keepName ? opened.name : std::optional(name), kIBAN});
                    EXPECT_EQ(sorted(storedAtAlert), sorted(expected));
                    EXPECT_EQ(driver.visibleScreen(), list);
                }
            }
        }
    }
}

// A twin deleted from the list takes the row's own entry: the other twin stays, first or second.
TEST_F(SavedIBANFormsTest, ADeletedTwinLeavesTheOther) {
    const std::vector<SavedEntry> twins = {{kStored, "Rent", kIBAN}, {kStored, "Shop", kIBAN}};
    for (const int row : {1, 0}) {
        SCOPED_TRACE("row " + std::to_string(row));
        deleteEveryEntry();
        store(twins);
        testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, "UPDATE");
        list = showList();
        ASSERT_TRUE(list);
        ASSERT_EQ(entries(), twins);
        const auto table = list->tableView();
        driver.swipeRowLeft(table, {0, row});
        const auto button = table->deleteConfirmationButton();
        ASSERT_TRUE(button);
        driver.tap(button);
        EXPECT_EQ(entries(), std::vector<SavedEntry>{twins[row == 0 ? 1 : 0]});
        testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, "UPDATE");
        env.alerts().clear();
    }
}

// An entry that keeps an earlier form is found by the IBAN's digits as today's is, pasted with ASCII or
// Persian digits.
TEST_F(SavedIBANFormsTest, EveryFormIsFoundByItsDigits) {
    deleteEveryEntry();
    store({{kStored, "Rent", kIBAN}, {kPrinted, "Shop", kIBAN}, {kDigits, "Loan", kIBAN}});
    for (const std::string keys : {"98001234", "\u06F9\u06F8\u06F0\u06F0\u06F1\u06F2\u06F3\u06F4"}) {
        SCOPED_TRACE(keys);
        const auto picker = openPicker();
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->tableView()->numberOfRowsInSection(0), 3);
        driver.paste(keys);
        EXPECT_EQ(picker->searchBar()->text(), "IR98 0012 34");
        EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 3);
        driver.type("9");
        EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 0);
        driver.tapText("Cancel");
        driver.advance(platform::kModalTransitionDuration);
    }
}

// A change that cannot be saved is told, and leaves every entry as it was; the next opening makes it.
TEST_F(SavedIBANFormsTest, AChangeThatCannotBeSavedKeepsEveryEntryAndIsTold) {
    struct Case {
        const char* what;
        const char* refused;
        std::vector<SavedEntry> stored;
        std::vector<SavedEntry> settled;
    };
    const std::vector<Case> cases = {
        {"twins parted",
         "UPDATE",
         {{kStored, "Rent", kIBAN}, {kStored, "Shop", kIBAN}},
         {{kStored, "Rent", kIBAN}, {kPrinted, "Shop", kIBAN}}},
        {"an unnamed entry merged",
         "DELETE",
         {{kPrinted, "Rent", kIBAN}, {kStored, std::nullopt, kIBAN}},
         {{kStored, "Rent", kIBAN}}},
    };
    for (const auto opening : {Opening::List, Opening::Picker}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (opening == Opening::List ? ", the list" : ", the picker"));
            deleteEveryEntry();
            store(c.stored);
            testing_support::refuseStoreWrites(storePath(), NumberStorage::kEntityName, c.refused);
            if (opening == Opening::List) {
                list = showList();
                ASSERT_TRUE(list);
                EXPECT_EQ(list->allNumbers().size(), c.stored.size());
            } else {
                const auto picker = openPicker();
                ASSERT_TRUE(picker);
                EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), static_cast<int>(c.stored.size()));
            }
            ASSERT_EQ(env.alerts().alerts().size(), 1u);
            EXPECT_EQ(env.alerts().alerts().front().message, text("ERR_NOT_SAVED"));
            env.alerts().clear();
            EXPECT_EQ(entries(), c.stored);
            EXPECT_FALSE(context().hasChanges());

            testing_support::allowStoreWrites(storePath(), NumberStorage::kEntityName, c.refused);
            list = showList();
            ASSERT_TRUE(list);
            EXPECT_TRUE(env.alerts().alerts().empty());
            EXPECT_EQ(entries(), c.settled);
        }
    }
}

} // namespace
} // namespace saved_iban_forms_test
