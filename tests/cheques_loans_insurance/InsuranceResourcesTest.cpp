// What the insurance commands, the cheque-book statement and the local bank's answers to them look up by
// name ships in both string tables, each template with as many arguments as its command fills.
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace insurance_resources_test {
namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

TEST(InsuranceResourcesTest, EveryTextIsInBothTablesWithItsArguments) {
    const std::pair<const char*, std::size_t> keys[] = {
        {"ipo.a", 6},
        {"cbi.a", 8},
        {"ins.none", 0},
        {"ins.unknown", 0},
        {"ins.badid", 0},
        {"ins.amount", 0},
        {"ins.balance.insufficient", 0},
        {"cbi.unknown", 0},
        {"chq.badnumber", 0},
        {"chq.notcurrent", 0},
        {"MESSAGECOMMAND_IPO_TITLE", 0},
        {"MESSAGECOMMAND_CBI_TITLE", 0},
    };
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : keys) {
            const auto found = table.entries.find(key);
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            EXPECT_EQ(testing_support::templateArgumentCount(found->second), arguments)
                << language << " " << key;
        }
    }
}

} // namespace
} // namespace insurance_resources_test
