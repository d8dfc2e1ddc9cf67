// Every text the inbox looks up ships in both string tables: a title for each command whose replies
// are archived, so no stored reply of this version shows as unknown, and the screen's own texts.
#include "app/BKApplicationAssembly.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace inbox_resources_test {
namespace {

// Both string tables are read from this directory, which the ROVANTA_RESOURCES_DIR definition
// fixes when the test is built.
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

TEST(InboxResourcesTest, EveryArchivedCommandAndEveryInboxTextHasATitleInBothTables) {
    // Runs before the shared registry is read below, so the class names walked are those of the
    // assembled application.
    BKAssembleApplication();
    // Texts the inbox shows whatever command a row came from; a title key for each archived
    // command is appended below.
    std::vector<std::string> keys = {"MESSAGECOMMAND_UNKNOWN_TITLE",
                                     "auth.error",
                                     "session.invalid",
                                     "APPLICATION_UI_ALLTYPE",
                                     "APPLICATION_UI_BALANCETYPE",
                                     "APPLICATION_UI_BILLS",
                                     "APPLICATION_UI_TRANSFERMESSAGE",
                                     "APPLICATION_UI_BOUGHTSIMMESSAGE",
                                     "APPLICATION_UI_OTHERTYPE",
                                     "APPLICATION_UI_MESSAGETYPE",
                                     "APPLICATION_UI_DELETE",
                                     "APPLICATION_UI_SHARE",
                                     "APPLICATION_UI_OK",
                                     "APPLICATION_UI_ATTENTION_MSG",
                                     "604555"};
    const auto& registry = BKServiceRegistry::shared();
    // Each registered class name must give a command; a missing one stops the test at once instead
    // of skipping a title.
    for (const auto& name : registry.classNames()) {
        const auto command = registry.serviceForClassName(name);
        ASSERT_TRUE(command) << name;
        const std::string word = command->commandName();
        // Replies read bare are never archived.
        const auto& facts = command->facts();
        // The title key is built from the first three characters, so a word shorter than three has
        // no key to check and is passed over.
        if (!facts.archiving.isArchived() || facts.reading == BKReplyReading::Bare || word.size() < 3)
            continue;
        // For the word "bal" the key becomes "MESSAGECOMMAND_BAL_TITLE". A longer word gives only
        // its first three characters, in upper case. The cast to unsigned char keeps bytes above
        // 127 from reaching toupper as negative values.
        std::string upper;
        for (const char c : word.substr(0, 3))
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        keys.push_back("MESSAGECOMMAND_" + upper + "_TITLE");
    }
    // Only presence is checked, not a non-empty text. Two commands sharing a word add the same key
    // twice, which just checks it twice.
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& key : keys)
            EXPECT_TRUE(table.entries.contains(key)) << language << " " << key;
    }
}

} // namespace
} // namespace inbox_resources_test
