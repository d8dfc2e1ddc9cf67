// What the local bank answers to the cheque commands, and the commands' titles, ship in both string
// tables, each text with the values the bank fills into it.
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace cheque_resources_test {
namespace {

// The resource directory comes from the build macro ROVANTA_RESOURCES_DIR; both shipped string
// tables are read from it.
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

// Counts "%@" matches that do not overlap, because each search restarts two characters after the
// last hit. "%@%@" gives 2, "%%@" gives 1, and empty text gives 0.
std::size_t placeholdersIn(const std::string& text) {
    std::size_t count = 0;
    for (auto at = text.find("%@"); at != std::string::npos; at = text.find("%@", at + 2))
        ++count;
    return count;
}

TEST(ChequeResourcesTest, TheBanksAnswersAreInBothTablesWithTheirValues) {
    // Each key is paired with the exact number of "%@" places its text must hold. For example,
    // "chk.dated" must take three values, and every key paired with 0 must take none.
    const std::pair<const char*, std::size_t> keys[] = {
        {"caa.done", 0},
        {"chk.amount", 2},
        {"chk.dated", 3},
        {"chk.unknown", 0},
        {"chd.done", 0},
        {"chd.baddate", 0},
        {"cht.done", 0},
        {"chq.notcurrent", 0},
        {"chq.badnumber", 0},
        {"chq.badamount", 0},
        {"acc.unknown", 0},
        {"acc.wrongpassword", 0},
        {"MESSAGECOMMAND_CAA_TITLE", 0},
        {"MESSAGECOMMAND_CHK_TITLE", 0},
        {"MESSAGECOMMAND_CHD_TITLE", 0},
        {"MESSAGECOMMAND_CHT_TITLE", 0},
    };
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, values] : keys) {
            const auto found = table.entries.find(key);
            // The ASSERT ends the test at the first missing or empty text, so no placeholder count
            // is taken from an absent entry. The message names both the language and the key.
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            EXPECT_EQ(placeholdersIn(found->second), values) << language << " " << key;
        }
    }
}

} // namespace
} // namespace cheque_resources_test
