// What the card commands and screens look up by name ships in both string tables.
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

// Each key with the number of arguments its text takes; the codes the local bank sends take none.
TEST(CardResourcesTest, EveryTextIsInBothTablesWithItsArguments) {
    const std::pair<const char*, std::size_t> keys[] = {
        {"blc", 5},
        {"bl2", 6},
        {"bac", 5},
        {"cts.success.credit", 1},
        {"cts.success.balance", 2},
        {"cal", 2},
        {"t.447", 0},
        {"t.446", 0},
        {"rial", 0},
        {"604555", 0},
        {"c.201", 0},
        {"c.202", 0},
        {"t.101", 0},
        {"t.102", 0},
        {"card.blocked", 0},
        {"lca.done", 0},
        {"reset.wrongcard", 0},
        {"bc1.cards", 0},
        {"bc2.done", 0},
        {"BKCardMissingWithAccountStepOneViewController_Title", 0},
        {"BKCardMissingWithAccountStepTwoViewController_Title", 0},
        {"APPLICATION_UI_CARDPASSWORD", 0},
        {"APPLICATION_UI_PLEASEENTERCARDPASSWORD", 0},
        {"APPLICATION_UI_FIRSTCARDNUMBERPASSWORDLENGHT", 0},
        {"APPLICATION_UI_PLEASESELECTCARD", 0},
    };
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : keys) {
            const auto found = table.entries.find(key);
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            std::size_t count = 0;
            for (auto at = found->second.find("%@"); at != std::string::npos;
                 at = found->second.find("%@", at + 2))
                ++count;
            EXPECT_EQ(count, arguments) << language << " " << key;
        }
    }
}

} // namespace
