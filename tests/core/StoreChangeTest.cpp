// Bulk deletions are one change saved on their own: every row goes in one save, or none does and
// nothing of it is left pending for a later save.
#include "LaunchedApp.h"

#include "core/BKStoreChange.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"

namespace store_change_test {
namespace {

// Each test here starts with two rows of each entity in the file, saved by storeRows.
class StoreChangeTest : public LaunchedApp {
protected:
    void storeRows() {
        for (int i = 0; i < 2; ++i) {
            context()
                .insertNewObjectForEntityForName<Message>(Message::kEntityName)
                ->setClassname("BKService");
            auto entry = context().insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
            // The suffix i keeps the two card numbers apart.
            entry->setNumber("603799123456789" + std::to_string(i));
            entry->setType(NumberStorage::Card);
        }
        platform::Error error;
        // A failed ASSERT here only returns from storeRows, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        ASSERT_TRUE(context().save(&error)) << error.description;
    }
};

TEST_F(StoreChangeTest, EveryRowGoesInOneSaveAfterWhatOthersLeftPending) {
    ASSERT_NO_FATAL_FAILURE(storeRows());
    // Another screen's saved entry, left waiting by a save that failed.
    const auto store = delegate->persistentStoreCoordinator()->storePath();
    // With writes refused, the save inside saveUsedNumberWithType fails and its entry stays
    // pending in the context. Writes are allowed again before the delete, so that entry can land.
    testing_support::refuseStoreWrites(store, NumberStorage::kEntityName);
    utility().saveUsedNumberWithType("6037990000000001", NumberStorage::Card);
    ASSERT_TRUE(context().hasChanges());
    testing_support::allowStoreWrites(store, NumberStorage::kEntityName);

    EXPECT_TRUE(BKDeleteEveryRowOnItsOwn(context(), {Message::kEntityName}));
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(rowsInFile("Message"), 0);
    // Three rows: the two from storeRows plus the pending entry the delete's save carried along.
    EXPECT_EQ(rowsInFile("NumberStorage"), 3) << "the pending entry was saved first";
    // With no rows left, the call still reports success.
    EXPECT_TRUE(BKDeleteEveryRowOnItsOwn(context(), {Message::kEntityName})) << "nothing to delete";
}

TEST_F(StoreChangeTest, AnEntityThatCannotBeReadOrARefusedSaveDeletesNothing) {
    ASSERT_NO_FATAL_FAILURE(storeRows());
    // One entity that cannot be read fails the whole call, and the Message rows stay staged
    // nowhere.
    EXPECT_FALSE(BKDeleteEveryRowOnItsOwn(context(), {Message::kEntityName, "NoSuchEntity"}));
    EXPECT_FALSE(context().hasChanges());

    // Only DELETE is refused on NumberStorage, so the save fails after the Message deletions were
    // staged. The next lines check that none of them is left pending or written.
    testing_support::refuseStoreWrites(delegate->persistentStoreCoordinator()->storePath(),
                                       NumberStorage::kEntityName, "DELETE");
    EXPECT_FALSE(BKDeleteEveryRowOnItsOwn(context(), {Message::kEntityName, NumberStorage::kEntityName}));
    EXPECT_FALSE(context().hasChanges());
    platform::Error error;
    // The count is taken through the context as well as from the file: both must still see 2.
    EXPECT_EQ(context().countForFetchRequest({Message::kEntityName, std::nullopt, {}, 0}, &error), 2u);
    EXPECT_EQ(rowsInFile("Message"), 2);
    EXPECT_EQ(rowsInFile("NumberStorage"), 2);
}

} // namespace
} // namespace store_change_test
