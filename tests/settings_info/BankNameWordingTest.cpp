// The shipped texts that put the bank's name after a word of their own (the version check's answers
// and the first line of the about screen) name the bank once, in both languages.
#include "platform/foundation/Format.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bank_name_wording_test {
namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

TEST(BankNameWordingTest, TheVersionTextsAndTheAboutLineNameTheBankOnce) {
    const struct {
        const char* language;
        const char* bankWord;
    } languages[] = {{"fa", "بانک"}, {"en", "Bank"}};
    for (const auto& language : languages) {
        const auto table = testing_support::shippedStringTable(kResources, language.language).entries;
        const auto text = [&table](const char* key) {
            const auto entry = table.find(key);
            EXPECT_NE(entry, table.end()) << key;
            return entry == table.end() ? std::string() : entry->second;
        };
        const std::string bank = text("604555");
        // As the version check and the about screen fill them.
        const std::vector<std::string> shown = {
            platform::formatTemplate(text("vrs.new"), {"5.96", bank}),
            platform::formatTemplate(text("vrs.current"), {"5.96", bank}),
            text("APPLICTION_UI_APPNAME") + " " + bank,
        };
        for (const auto& line : shown) {
            SCOPED_TRACE(line);
            EXPECT_EQ(occurrences(line, bank), 1u);
            EXPECT_EQ(occurrences(line, language.bankWord), 1u);
        }
    }
}

} // namespace
} // namespace bank_name_wording_test
