// The context: what fetches see, uniquing, save and rollback, and what a reopened store holds.
#include "StoreFixture.h"

#include "platform/store/Predicate.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>

namespace store_test {
namespace store_test {
namespace {

using platform::AttributeValue;
using platform::Date;
using platform::FetchRequest;
using platform::NullValue;
using platform::Predicate;

// Requests every Probe with no predicate and no sort, and a limit of zero, which these tests treat
// as no limit, so the result is all rows in the context's unsorted order.
FetchRequest allProbes() {
    return FetchRequest{"Probe", std::nullopt, {}, 0};
}

// Runs SQL on the store file through a connection of its own, as something outside the context.
void runOutside(const std::string& path, const char* sql) {
    // The handle starts null so that it has a defined value even when the open fails; ASSERT_EQ
    // then returns from this void helper before any SQL runs.
    sqlite3* database = nullptr;
    // Without SQLITE_OPEN_CREATE the open fails unless the store file already exists, so callers
    // use this only after a context has opened the store.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec leaves message null when it succeeds, so the guard keeps a null pointer out of
    // the failure stream; sqlite3_free afterwards accepts either case.
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(database);
}

// The three saved rows get rows one to three; deleting the third and then inserting "fourth" must
// not reuse its slot ahead of the pending inserts.
TEST_F(StoreTest, UnsortedFetchGivesSavedRowsInInsertionOrderThenPendingInserts) {
    auto context = openContext();
    auto first = insertProbe(*context, "first");
    insertProbe(*context, "second");
    auto third = insertProbe(*context, "third");
    ASSERT_TRUE(context->save(nullptr));

    // A deleted last row does not give its place to the next insert.
    context->deleteObject(third);
    ASSERT_TRUE(context->save(nullptr));
    insertProbe(*context, "fourth");
    ASSERT_TRUE(context->save(nullptr));

    insertProbe(*context, "pending-a");
    insertProbe(*context, "pending-b");
    ASSERT_TRUE(first->setValueForKey("name", "first-changed")); // an update keeps its place
    // Traced order: the saved survivors first, second and fourth in insertion order, with first
    // keeping its slot despite its new name, then the two pending inserts in the order they were
    // made.
    EXPECT_EQ(fetchNames(*context, allProbes()),
              (std::vector<std::string>{"first-changed", "second", "fourth", "pending-a", "pending-b"}));

    ASSERT_TRUE(context->save(nullptr));
    // A fresh context reads only the file, so the same list here shows that the saved order
    // matches what the context reported while the inserts were pending.
    EXPECT_EQ(fetchNames(*openContext(), allProbes()),
              (std::vector<std::string>{"first-changed", "second", "fourth", "pending-a", "pending-b"}));
}

// The unsorted order is b2, a1, none, c2, then pending d1 and a2; every sort below breaks ties by
// that order.
TEST_F(StoreTest, SortIsStableAndTiesKeepTheUnsortedOrder) {
    auto context = openContext();
    insertProbe(*context, "b2", 2);
    insertProbe(*context, "a1", 1);
    insertProbe(*context, "none", NullValue{});
    insertProbe(*context, "c2", 2);
    ASSERT_TRUE(context->save(nullptr));
    insertProbe(*context, "d1", 1); // pending
    insertProbe(*context, "a2", 2); // pending

    FetchRequest byType{"Probe", std::nullopt, {{"type", true}}, 0};
    // Ascending puts the missing type first, then type 1 as saved a1 before pending d1, then type
    // 2 as b2, c2, a2.
    EXPECT_EQ(fetchNames(*context, byType), (std::vector<std::string>{"none", "a1", "d1", "b2", "c2", "a2"}));

    FetchRequest byTypeDescending{"Probe", std::nullopt, {{"type", false}}, 0};
    // Descending reverses the groups but not the ties: b2, c2, a2 keep their unsorted order, and
    // the missing type moves to the end.
    EXPECT_EQ(fetchNames(*context, byTypeDescending),
              (std::vector<std::string>{"b2", "c2", "a2", "a1", "d1", "none"}));

    FetchRequest byTypeThenName{"Probe", std::nullopt, {{"type", false}, {"name", true}}, 3};
    // With a name tie-break inside type 2 the order becomes a2, b2, c2, and the limit of 3 stops
    // the list before a1.
    EXPECT_EQ(fetchNames(*context, byTypeThenName), (std::vector<std::string>{"a2", "b2", "c2"}));
    // The count obeys the same limit, so it is 3 rather than the 6 matching rows.
    EXPECT_EQ(context->countForFetchRequest(byTypeThenName, nullptr), 3u);
}

TEST_F(StoreTest, FetchSeesPendingInsertsDeletesAndUpdates) {
    auto context = openContext();
    insertProbe(*context, "kept", 1);
    auto changedAway = insertProbe(*context, "changed-away", 1);
    auto changedInto = insertProbe(*context, "changed-into", 2);
    auto deleted = insertProbe(*context, "deleted", 1);
    ASSERT_TRUE(context->save(nullptr));

    ASSERT_TRUE(changedAway->setValueForKey("type", 2));
    ASSERT_TRUE(changedInto->setValueForKey("type", 1));
    context->deleteObject(deleted);
    insertProbe(*context, "inserted", 1);
    insertProbe(*context, "inserted-other", 3);

    const FetchRequest typeOne{"Probe", Predicate::equals("type", 1), {}, 0};
    // Traced: kept matches as saved; changed-away leaves through its pending change; changed-into
    // joins through its pending change; deleted drops out; inserted matches and inserted-other
    // does not. Saved rows come before the pending insert.
    EXPECT_EQ(fetchNames(*context, typeOne), (std::vector<std::string>{"kept", "changed-into", "inserted"}));
    EXPECT_EQ(context->countForFetchRequest(typeOne, nullptr), 3u);
    // Before the save a deleted object still reports its state, even though no fetch returns it.
    EXPECT_TRUE(deleted->isDeleted());
    EXPECT_TRUE(changedAway->isUpdated());

    // Another entity with the same attributes sees none of it.
    EXPECT_EQ(
        context->countForFetchRequest(FetchRequest{"Other", Predicate::equals("type", 1), {}, 0}, nullptr),
        0u);

    ASSERT_TRUE(context->save(nullptr));
    EXPECT_EQ(fetchNames(*openContext(), typeOne),
              (std::vector<std::string>{"kept", "changed-into", "inserted"}));
}

// Within one context a fetch returns the same object pointer for a row, whether the object is
// pending or saved.
TEST_F(StoreTest, ARowIsOneObjectPerContext) {
    auto context = openContext();
    auto inserted = insertProbe(*context, "one", 1);
    // A pending insert has no row id yet.
    EXPECT_FALSE(inserted->rowID().has_value());
    EXPECT_EQ(context->executeFetchRequest(allProbes(), nullptr).at(0), inserted);

    ASSERT_TRUE(context->save(nullptr));
    // The save gives the existing object its row id instead of replacing it, so fetches keep
    // returning this pointer.
    EXPECT_TRUE(inserted->rowID().has_value());
    const auto fetched = context->executeFetchRequest(allProbes(), nullptr);
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0], inserted);
    EXPECT_EQ(
        context->executeFetchRequest(FetchRequest{"Probe", Predicate::equals("type", 1), {}, 0}, nullptr)
            .at(0),
        inserted);

    // Another context has its own object for the row, with the row's values.
    auto other = openContext();
    const auto elsewhere = other->executeFetchRequest(allProbes(), nullptr);
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_NE(elsewhere[0], inserted);
    // The two objects share only the row id; each belongs to the context that fetched it.
    EXPECT_EQ(elsewhere[0]->rowID(), inserted->rowID());
    EXPECT_EQ(elsewhere[0]->managedObjectContext(), other);
}

TEST_F(StoreTest, AFailedSaveLeavesEverythingPendingAndTheNextSaveWritesIt) {
    auto context = openContext();
    auto updated = insertProbe(*context, "updated", 1);
    auto deleted = insertProbe(*context, "deleted", 1);
    ASSERT_TRUE(context->save(nullptr));

    // Something outside refuses one row, after others of the same save were written.
    runOutside(storePath(), "CREATE TRIGGER refuse BEFORE INSERT ON Probe WHEN NEW.name = 'refused' "
                            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    ASSERT_TRUE(updated->setValueForKey("type", 7));
    context->deleteObject(deleted);
    auto accepted = insertProbe(*context, "accepted", 1);
    auto refused = insertProbe(*context, "refused", 1);

    platform::Error error;
    // The trigger aborts the save part-way, and the save reports failure through the error
    // argument.
    EXPECT_FALSE(context->save(&error));
    EXPECT_EQ(error.domain, "platform.store");
    EXPECT_NE(error.description.find("refused by the test"), std::string::npos) << error.description;
    // After the failure every change is still pending, and the accepted insert, although it was
    // written before the refusal, has no row id.
    EXPECT_TRUE(context->hasChanges());
    EXPECT_TRUE(updated->isUpdated());
    EXPECT_TRUE(deleted->isDeleted());
    EXPECT_TRUE(accepted->isInserted());
    EXPECT_FALSE(accepted->rowID().has_value());
    // The failing context still shows its own view: the deleted row is hidden and both inserts
    // appear after the saved row.
    EXPECT_EQ(fetchNames(*context, allProbes()),
              (std::vector<std::string>{"updated", "accepted", "refused"}));

    // The file holds none of the failed save.
    {
        // A separate context sees the file as it was before the failed save: the deleted row is
        // present and the update to type 7 is absent.
        auto outside = openContext();
        const auto rows = outside->executeFetchRequest(allProbes(), nullptr);
        EXPECT_EQ(names(rows), (std::vector<std::string>{"updated", "deleted"}));
        EXPECT_EQ(rows.at(0)->int64ForKey("type"), 1);
    }

    runOutside(storePath(), "DROP TRIGGER refuse");
    // With the trigger gone, the same pending changes are written in full by a second save; no
    // change has to be made again.
    ASSERT_TRUE(context->save(&error)) << error.description;
    EXPECT_FALSE(context->hasChanges());
    EXPECT_TRUE(accepted->rowID().has_value());
    // Once a delete is saved, the object is detached from the context.
    EXPECT_EQ(deleted->managedObjectContext(), nullptr);

    const auto rows = openContext()->executeFetchRequest(allProbes(), nullptr);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"updated", "accepted", "refused"}));
    // The first row still holds the update made before the failed save, now written as 7.
    EXPECT_EQ(rows.at(0)->int64ForKey("type"), 7);
}

TEST_F(StoreTest, RollbackRestoresTheSavedState) {
    auto context = openContext();
    auto changed = insertProbe(*context, "changed", 1);
    auto deleted = insertProbe(*context, "deleted", 2);
    ASSERT_TRUE(context->save(nullptr));

    ASSERT_TRUE(changed->setValueForKey("name", "renamed"));
    // The type is changed before the delete, so the rollback has to undo both the change and the
    // delete.
    ASSERT_TRUE(deleted->setValueForKey("type", 9));
    context->deleteObject(deleted);
    auto inserted = insertProbe(*context, "inserted", 3);
    ASSERT_TRUE(context->hasChanges());

    // Rollback returns saved objects to their saved values and state, and detaches pending
    // inserts.
    context->rollback();
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(changed->stringForKey("name"), "changed");
    EXPECT_FALSE(changed->isUpdated());
    EXPECT_FALSE(deleted->isDeleted());
    // The deleted object comes back with its saved type 2, not the 9 set before its deletion.
    EXPECT_EQ(deleted->int64ForKey("type"), 2);
    EXPECT_FALSE(inserted->isInserted());
    // A rolled-back insert leaves the context entirely, so later fetches and saves never see it.
    EXPECT_EQ(inserted->managedObjectContext(), nullptr);
    EXPECT_EQ(fetchNames(*context, allProbes()), (std::vector<std::string>{"changed", "deleted"}));

    // Nothing of the discarded work reaches the file later.
    insertProbe(*context, "after", 4);
    ASSERT_TRUE(context->save(nullptr));
    EXPECT_EQ(fetchNames(*openContext(), allProbes()),
              (std::vector<std::string>{"changed", "deleted", "after"}));
}

TEST_F(StoreTest, SettingTheSavedValueAgainIsAChangeThatIsWritten) {
    auto context = openContext();
    auto object = insertProbe(*context, "same", 1);
    ASSERT_TRUE(context->save(nullptr));
    std::size_t rowsWritten = 0;
    // The hook counts the row writes of a save, so the count shows how many rows each save wrote.
    context->setSaveStepHookForTesting([&rowsWritten](std::size_t) { ++rowsWritten; });

    EXPECT_FALSE(context->hasChanges());
    // The type already holds 1, yet setting it still marks the object updated.
    ASSERT_TRUE(object->setValueForKey("type", 1));
    EXPECT_TRUE(object->isUpdated());
    EXPECT_TRUE(context->hasChanges());
    ASSERT_TRUE(context->save(nullptr));
    // Exactly one row write, for the one updated object.
    EXPECT_EQ(rowsWritten, 1u);
    EXPECT_FALSE(object->isUpdated());
    EXPECT_FALSE(context->hasChanges());

    ASSERT_TRUE(context->save(nullptr)); // nothing pending, nothing written
    EXPECT_EQ(rowsWritten, 1u);
}

TEST_F(StoreTest, AReopenedStoreHoldsEveryTypeAsSaved) {
    // The largest int64 shows whether integers survive the store without loss, as they would not
    // if converted through double.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    {
        auto context = openContext();
        auto full = context->insertNewObjectForEntityForName("Probe");
        ASSERT_NE(full, nullptr);
        // A new object starts with the model's default for note before anything is set.
        EXPECT_EQ(full->valueForKey("note"), AttributeValue(std::string("unnamed"))); // default
        ASSERT_TRUE(full->setValueForKey("name", "سلام \u00e9"));
        ASSERT_TRUE(full->setValueForKey("type", -32768));
        ASSERT_TRUE(full->setValueForKey("flag", true));
        ASSERT_TRUE(full->setValueForKey("amount", 0.1));
        ASSERT_TRUE(full->setValueForKey("when", Date{1'500'000'000.25}));
        ASSERT_TRUE(full->setValueForKey("blob", std::vector<std::uint8_t>{0, 255, 0}));
        ASSERT_TRUE(full->setValueForKey("big", big));
        // The second row holds values that could be confused with missing ones: an empty string,
        // false, an empty blob, and an explicit null in place of the note default.
        auto empty = context->insertNewObjectForEntityForName("Probe");
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(empty->setValueForKey("name", ""));
        ASSERT_TRUE(empty->setValueForKey("flag", false));
        ASSERT_TRUE(empty->setValueForKey("blob", std::vector<std::uint8_t>{}));
        ASSERT_TRUE(empty->setValueForKey("note", NullValue{}));
        ASSERT_TRUE(context->save(nullptr));
    }

    // The reopened context returns the rows in insertion order, so full is rows[0] and empty is
    // rows[1].
    const auto rows = openContext()->executeFetchRequest(allProbes(), nullptr);
    ASSERT_EQ(rows.size(), 2u);
    const auto& full = *rows[0];
    EXPECT_EQ(full.valueForKey("name"), AttributeValue(std::string("سلام \u00e9")));
    EXPECT_EQ(full.valueForKey("type"), AttributeValue(std::int64_t{-32768}));
    EXPECT_EQ(full.valueForKey("flag"), AttributeValue(true));
    EXPECT_EQ(full.valueForKey("amount"), AttributeValue(0.1));
    EXPECT_EQ(full.valueForKey("when"), AttributeValue(Date{1'500'000'000.25}));
    EXPECT_EQ(full.valueForKey("blob"), AttributeValue(std::vector<std::uint8_t>{0, 255, 0}));
    EXPECT_EQ(full.valueForKey("big"), AttributeValue(big));
    // The object never set tag, and the attribute has no default, so it reads back as null.
    EXPECT_EQ(full.valueForKey("tag"), AttributeValue(NullValue{}));
    EXPECT_EQ(full.valueForKey("note"), AttributeValue(std::string("unnamed")));

    const auto& empty = *rows[1];
    // An empty string and an empty blob come back as themselves, not as null.
    EXPECT_EQ(empty.valueForKey("name"), AttributeValue(std::string()));
    EXPECT_EQ(empty.valueForKey("flag"), AttributeValue(false));
    EXPECT_EQ(empty.valueForKey("blob"), AttributeValue(std::vector<std::uint8_t>{}));
    // The explicit null set earlier stays null after reopening; the default does not replace it.
    EXPECT_EQ(empty.valueForKey("note"), AttributeValue(NullValue{}));
    EXPECT_EQ(empty.valueForKey("type"), AttributeValue(NullValue{}));
    EXPECT_EQ(empty.valueForKey("when"), AttributeValue(NullValue{}));
}

TEST_F(StoreTest, WithoutAStoreTheContextIsEmptyAndCannotSave) {
    // A coordinator with a model but no store added.
    auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(probeModel());
    auto context = platform::ManagedObjectContext::create(coordinator);
    EXPECT_TRUE(context->executeFetchRequest(allProbes(), nullptr).empty());
    // With nothing pending, a save succeeds even with no store to write to.
    EXPECT_TRUE(context->save(nullptr)); // nothing to write

    insertProbe(*context, "pending", 1);
    EXPECT_EQ(fetchNames(*context, allProbes()), std::vector<std::string>{"pending"});
    platform::Error error;
    EXPECT_FALSE(context->save(&error));
    EXPECT_EQ(error.domain, "platform.store");
    // The failed save keeps the pending insert.
    EXPECT_TRUE(context->hasChanges());

    // A context with no coordinator at all cannot create objects; its fetch comes back empty
    // without setting the error, which stays equal to a default Error, and its save has nothing to
    // write.
    auto bare = platform::ManagedObjectContext::create(nullptr);
    EXPECT_EQ(bare->insertNewObjectForEntityForName("Probe"), nullptr);
    platform::Error noError;
    EXPECT_TRUE(bare->executeFetchRequest(allProbes(), &noError).empty());
    EXPECT_EQ(noError, platform::Error{});
    EXPECT_TRUE(bare->save(nullptr));
}

} // namespace
} // namespace store_test
} // namespace store_test
