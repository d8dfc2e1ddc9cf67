// What erasing and deactivating, and the local bank's answers to them, look up by name ships in both
// string tables with the arguments its callers give.
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace erase_and_deactivate_resources_test {
namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

TEST(EraseAndDeactivateResourcesTest, EveryTextIsInBothTablesWithItsArguments) {
    const std::vector<std::pair<std::string, std::size_t>> texts = {
        {"rmd.a", 1},
        {"rmd.notsaved", 0},
        {"dfs.done", 0},
        {"MESSAGECOMMAND_RMD_TITLE", 0},
        {"MESSAGECOMMAND_DFS_TITLE", 0},
        {"acc.wrongpassword", 0},
        {"acc.unknown", 0},
        {"reset.wrongcard", 0},
    };
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : texts) {
            const auto found = table.entries.find(key);
            ASSERT_NE(found, table.entries.end()) << language << " " << key;
            EXPECT_FALSE(found->second.empty()) << language << " " << key;
            EXPECT_EQ(testing_support::templateArgumentCount(found->second), arguments)
                << language << " " << key;
        }
    }
}

} // namespace
} // namespace erase_and_deactivate_resources_test
