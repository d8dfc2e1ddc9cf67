// A process that dies in the middle of a save leaves the store as the last complete save left it.
#include "StoreFixture.h"

#include <unistd.h>

namespace store_test {
namespace store_crash_test {
namespace {

using StoreCrashDeathTest = StoreTest;

TEST_F(StoreCrashDeathTest, DyingInTheMiddleOfASaveKeepsTheLastCompleteSave) {
    {
        auto context = openContext();
        insertProbe(*context, "kept", 1);
        insertProbe(*context, "to-change", 1);
        insertProbe(*context, "to-delete", 1);
        ASSERT_TRUE(context->save(nullptr));
    } // the connection closes before the child opens its own

    const auto saveFiveRowsAndDieAfterTwo = [this] {
        auto context = openContext();
        const auto rows =
            context->executeFetchRequest(platform::FetchRequest{"Probe", std::nullopt, {}, 0}, nullptr);
        // Five rows in one save: a delete, an update and three inserts; the process ends after two.
        context->deleteObject(rows.at(2));
        rows.at(1)->setValueForKey("type", 2);
        insertProbe(*context, "new-1", 3);
        insertProbe(*context, "new-2", 3);
        insertProbe(*context, "new-3", 3);
        context->setSaveStepHookForTesting([](std::size_t rowsWritten) {
            if (rowsWritten == 2) {
                _exit(0);
            }
        });
        context->save(nullptr);
        _exit(1);
    };
    EXPECT_EXIT(saveFiveRowsAndDieAfterTwo(), ::testing::ExitedWithCode(0), "");

    auto context = openContext();
    const auto rows =
        context->executeFetchRequest(platform::FetchRequest{"Probe", std::nullopt, {}, 0}, nullptr);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"kept", "to-change", "to-delete"}));
    for (const auto& row : rows) {
        EXPECT_EQ(row->int64ForKey("type"), 1);
    }

    // The store is sound: the next save lands.
    insertProbe(*context, "after", 4);
    ASSERT_TRUE(context->save(nullptr));
    EXPECT_EQ(fetchNames(*openContext(), platform::FetchRequest{"Probe", std::nullopt, {}, 0}),
              (std::vector<std::string>{"kept", "to-change", "to-delete", "after"}));
}

} // namespace
} // namespace store_crash_test
} // namespace store_test
