// What a form says when no account is stored, after a reset say: where she gets her accounts back, in the
// words the menus and the list's button use, in both languages.
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace no_account_texts_test {
namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

TEST(NoAccountTextsTest, TheyNameAccountManagementAndItsUpdateButton) {
    for (const char* language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language).entries;
        const auto text = [&table](const char* key) {
            const auto entry = table.find(key);
            EXPECT_NE(entry, table.end()) << key;
            return entry == table.end() ? std::string() : entry->second;
        };
        for (const char* key : {"APPLICATION_UI_NOACCOUNT", "APPLICATION_UI_NOCURRENTACCOUNT"}) {
            SCOPED_TRACE(std::string(language) + " " + key);
            const std::string shown = text(key);
            for (const char* named : {"MESSAGECOMMAND_LIST_TITLE", "APPLICATION_UI_RELOADACCOUNT"})
                EXPECT_NE(shown.find(text(named)), std::string::npos) << text(named) << " in " << shown;
        }
    }
}

} // namespace
} // namespace no_account_texts_test
