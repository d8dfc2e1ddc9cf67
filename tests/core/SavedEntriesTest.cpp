/*
 * Tests the saved-number store through the app's utility and BKSavedEntries, checking the fetched
 * NumberStorage objects and the rows in the file itself. Saving skips a number already saved with
 * the same type. Updating replaces one entry and reports done, number taken, no such entry, or not
 * saved. Deleting removes all entries or one type's entries in a save of its own. Refused writes
 * must leave both the file and the context with no pending change.
 */
#include "LaunchedApp.h"

#include "core/BKSavedEntries.h"
#include "core/model/NumberStorage.h"

namespace saved_entries_test {
namespace {

// A snapshot of one NumberStorage object. named tells an absent name apart from an empty one. The
// defaulted == lets whole vectors be compared.
struct Entry {
    std::string number;
    std::string name;
    bool named;
    std::int64_t type;
    bool operator==(const Entry&) const = default;
};

// Lets failure messages print entries, with a marker where there is no name.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.number << ", " << (e.named ? e.name : "<unnamed>") << ", " << e.type << "}";
}

class SavedEntriesTest : public LaunchedApp {
protected:
    // An update's result as the number callers have always read: 0 done, 1 the number held by another
    // entry, 2 no such entry.
    int update(std::string_view oldNumber, std::int16_t type, std::string_view oldName,
               std::string_view newName, std::string_view newNumber) {
        return static_cast<int>(utility().updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(
            oldNumber, type, oldName, newName, newNumber));
    }

    // Reads every NumberStorage object in the order the fetch returns them. Tests compare whole
    // vectors, so that order matters: an updated entry appears after the entries left alone.
    std::vector<Entry> entries() {
        platform::Error error;
        std::vector<Entry> out;
        for (auto& object : context().executeFetchRequest({NumberStorage::kEntityName, {}, {}, 0}, &error)) {
            auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
            out.push_back({entry->number(), entry->name(), entry->hasName(), entry->type()});
        }
        return out;
    }
};

// The same number and type are kept once, but the same number under another type is a separate
// row. The expected types are Card 0, AccountNumber 1 and Loan 3. Counting rows in the file shows
// that the duplicate never reached storage.
TEST_F(SavedEntriesTest, SavesAreNeverDuplicated) {
    utility().saveUsedNumberWithType("6037991234567890", NumberStorage::Card);
    utility().saveUsedNumberWithType("6037991234567890", NumberStorage::Card);
    utility().saveUsedNumberWithType("0123456789012", NumberStorage::AccountNumber);
    utility().saveUsedNumberWithType("0123456789012", NumberStorage::Loan);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"6037991234567890", "", false, 0},
                                             {"0123456789012", "", false, 1},
                                             {"0123456789012", "", false, 3}}));
    EXPECT_EQ(rowsInFile("NumberStorage"), 3);
    EXPECT_TRUE(env.alerts().alerts().empty());
}

// A named save of an already saved number adds no name. Instead it raises exactly one notice with
// a single button.
TEST_F(SavedEntriesTest, ANamedSaveOfASavedNumberShowsSameAndChangesNothing) {
    utility().saveUsedNumberWithType("123", NumberStorage::Card);
    utility().saveUsedNumberWithTypeAndName("123", NumberStorage::Card, "Mine");
    EXPECT_EQ(entries(), (std::vector<Entry>{{"123", "", false, 0}}));
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    const auto& alert = env.alerts().alerts().front();
    EXPECT_EQ(alert.title, "توجه");
    EXPECT_EQ(alert.message, "این شماره قبلاً ذخیره شده است.");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"تأیید"}));
}

// Numbers match exactly, so case matters and % and _ are not wildcards.
TEST_F(SavedEntriesTest, NumbersCompareExactly) {
    utility().saveUsedNumberWithTypeAndName("ab%", NumberStorage::Bill, "x");
    utility().saveUsedNumberWithTypeAndName("AB%", NumberStorage::Bill, "y");
    utility().saveUsedNumberWithTypeAndName("ab_", NumberStorage::Bill, "z");
    EXPECT_EQ(entries().size(), 3u);
    EXPECT_TRUE(env.alerts().alerts().empty());
}

// Renaming while keeping the number gives 0, and the entry moves after "222". Moving to "222"
// gives 1 and changes nothing. Once "111" is gone the result is 2, and the type must match as
// well, so "222" under type 1 also gives 2.
TEST_F(SavedEntriesTest, UpdateResults) {
    utility().saveUsedNumberWithTypeAndName("111", NumberStorage::Card, "old");
    utility().saveUsedNumberWithTypeAndName("222", NumberStorage::Card, "other");

    EXPECT_EQ(update("111", 0, "old", "renamed", "111"), 0);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"222", "other", true, 0}, {"111", "renamed", true, 0}}));

    EXPECT_EQ(update("111", 0, "renamed", "x", "222"), 1);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"222", "other", true, 0}, {"111", "renamed", true, 0}}));

    EXPECT_EQ(update("111", 0, "renamed", "moved", "333"), 0);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"222", "other", true, 0}, {"333", "moved", true, 0}}));

    EXPECT_EQ(update("111", 0, "", "gone", "444"), 2);
    EXPECT_EQ(update("222", 1, "", "other type", "555"), 2);
    EXPECT_EQ(rowsInFile("NumberStorage"), 2);
}

// When the write is refused, the update reports NotSaved and the old entry stays. No change is
// left pending and the file keeps one row. Once writes are allowed again, the same call succeeds.
TEST_F(SavedEntriesTest, AnUpdateThatCannotBeSavedKeepsTheOldEntry) {
    utility().saveUsedNumberWithTypeAndName("111", NumberStorage::Card, "old");
    refuseWrites("NumberStorage");
    EXPECT_EQ(utility().updateUsedNumberWithTypeAndNameToNewNameAndNewNumber("111", 0, "old", "new", "999"),
              BKSavedEntries::Update::NotSaved);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"111", "old", true, 0}}));
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(rowsInFile("NumberStorage"), 1);

    allowWrites("NumberStorage");
    EXPECT_EQ(utility().updateUsedNumberWithTypeAndNameToNewNameAndNewNumber("111", 0, "old", "new", "999"),
              BKSavedEntries::Update::Updated);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"999", "new", true, 0}}));
}

// Twins of one number (an earlier version saved it under several names): an update replaces the first
// twin of the name it is given, an entry without a name counting as named "", and no other entry; twins
// of which none bears the name change nothing. Alone, an entry is replaced whatever its name.
TEST_F(SavedEntriesTest, AnUpdateOfTwinsReplacesTheTwinOfTheNameGivenAndNoOther) {
    // The twins are inserted straight into the context, which skips the duplicate check that the
    // save calls make.
    const std::vector<Entry> twins = {{"111", "A", true, 0}, {"111", "", false, 0}, {"111", "B", true, 0}};
    struct Case {
        const char* what;
        std::string oldName;
        std::string newNumber;
        BKSavedEntries::Update result;
        std::vector<Entry> after;
    };
    const std::vector<Case> cases = {
        {"the second, named",
         "B",
         "999",
         BKSavedEntries::Update::Updated,
         {twins[0], twins[1], {"999", "new", true, 0}}},
        {"the first, named",
         "A",
         "999",
         BKSavedEntries::Update::Updated,
         {twins[1], twins[2], {"999", "new", true, 0}}},
        {"the unnamed one",
         "",
         "999",
         BKSavedEntries::Update::Updated,
         {twins[0], twins[2], {"999", "new", true, 0}}},
        {"a name none bears", "C", "999", BKSavedEntries::Update::NoSuchEntry, twins},
        {"the number kept", "B", "111", BKSavedEntries::Update::NumberHeldByAnother, twins},
        {"a number another holds",
         "B",
         "222",
         BKSavedEntries::Update::NumberHeldByAnother,
         {twins[0], twins[1], twins[2], {"222", "other", true, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty store; nullopt deletes entries of every type.
        ASSERT_TRUE(BKSavedEntries(utility().managedObjectContext()).deleteSavedEntries(std::nullopt));
        for (const auto& twin : twins) {
            auto entry = context().insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
            entry->setNumber(twin.number);
            entry->setType(static_cast<std::int16_t>(twin.type));
            if (twin.named)
                entry->setName(twin.name);
        }
        // Only the row that moves to "222" needs another entry holding that number.
        if (c.newNumber == "222")
            utility().saveUsedNumberWithTypeAndName("222", NumberStorage::Card, "other");
        platform::Error error;
        // The save stores the twins before the update. hasChanges being false afterwards shows
        // that the update leaves nothing pending.
        ASSERT_TRUE(context().save(&error));
        EXPECT_EQ(utility().updateUsedNumberWithTypeAndNameToNewNameAndNewNumber("111", 0, c.oldName, "new",
                                                                                 c.newNumber),
                  c.result);
        EXPECT_EQ(entries(), c.after);
        EXPECT_FALSE(context().hasChanges());
    }

    // With a single entry, the update replaces it even though "Z" is not its name.
    ASSERT_TRUE(BKSavedEntries(utility().managedObjectContext()).deleteSavedEntries(std::nullopt));
    utility().saveUsedNumberWithTypeAndName("111", NumberStorage::Card, "A");
    EXPECT_EQ(utility().updateUsedNumberWithTypeAndNameToNewNameAndNewNumber("111", 0, "Z", "new", "999"),
              BKSavedEntries::Update::Updated);
    EXPECT_EQ(entries(), (std::vector<Entry>{{"999", "new", true, 0}}));
}

// Deleting every entry (or one type's) is one save of its own: what others left pending is saved
// first, and a delete that cannot be saved deletes nothing and leaves nothing pending.
TEST_F(SavedEntriesTest, DeletingEntriesIsOneSaveOfItsOwn) {
    utility().saveUsedNumberWithTypeAndName("111", NumberStorage::Card, "card");
    utility().saveUsedNumberWithTypeAndName("222", NumberStorage::Bill, "bill");
    BKSavedEntries saved(utility().managedObjectContext());

    // If the delete cannot be written, the call returns false. Both rows remain and no change is
    // pending.
    refuseWrites("NumberStorage", "DELETE");
    EXPECT_FALSE(saved.deleteSavedEntries(std::nullopt));
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(rowsInFile("NumberStorage"), 2);
    allowWrites("NumberStorage", "DELETE");

    // A change someone left pending is saved with it, not lost.
    utility().saveUsedNumberWithType("333", NumberStorage::Card);
    auto pending = context().insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
    pending->setNumber("444");
    pending->setType(NumberStorage::Bill);
    // Deleting Cards removes "111" and "333", and also saves the pending Bill "444" (type 4). That
    // leaves two rows.
    EXPECT_TRUE(saved.deleteSavedEntries(NumberStorage::Card));
    EXPECT_EQ(entries(), (std::vector<Entry>{{"222", "bill", true, 4}, {"444", "", false, 4}}));
    EXPECT_EQ(rowsInFile("NumberStorage"), 2);

    EXPECT_TRUE(saved.deleteSavedEntries(std::nullopt));
    EXPECT_EQ(rowsInFile("NumberStorage"), 0);
    EXPECT_TRUE(saved.deleteSavedEntries(std::nullopt)) << "nothing to delete is a success";
}

} // namespace
} // namespace saved_entries_test
