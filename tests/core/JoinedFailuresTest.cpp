// The failures of a form's checks, joined for its one alert: a line each, and every text a form's check
// can give ending as a sentence, so that no two ever read as one.
#include "core/BKJoinedFailures.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace joined_failures_test {
namespace {

TEST(JoinedFailuresTest, EachFailureStandsOnALineOfItsOwnAndEmptyOnesAddNothing) {
    const struct {
        std::initializer_list<std::string_view> failures;
        std::string joined;
    } cases[] = {
        {{}, ""},
        {{"", ""}, ""},
        {{"", "Enter the amount."}, "Enter the amount."},
        {{"Select an account.", "", "Enter the amount."}, "Select an account.\nEnter the amount."},
        // Failures joined before join on as lines of their own.
        {{"Select an account.\nEnter the password.", "Enter the amount."},
         "Select an account.\nEnter the password.\nEnter the amount."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKJoinedFailures(c.failures), c.joined);
        std::string appended;
        for (const auto failure : c.failures)
            BKAppendFailure(appended, failure);
        EXPECT_EQ(appended, c.joined);
    }
}

// The string keys a check of the client names: every key written in a function that answers with a
// check's failure text (...Failure(s), failed...Check(s)), and on any line that appends a failure. Keys of
// texts that are not in the English table (bank prefixes, formats) are left out.
std::map<std::string, std::string> keysNamedByChecks(const std::filesystem::path& sources,
                                                     const std::set<std::string>& knownKeys) {
    static const std::regex checkFunction(
        R"(^std::(string|string_view|optional<std::string>|vector<std::string>) [\w:]*?(Failures?|[Ff]ailed\w*Checks?)\()");
    static const std::regex key(R"re("([A-Za-z][A-Za-z0-9_.]*)")re");
    std::map<std::string, std::string> keys;
    for (const char* folder : {"ui", "core", "onboarding", "accounts", "transfers", "cards", "payments",
                               "mobile_qr_transfers", "cheques_loans_insurance", "settings_info"}) {
        for (const auto& entry : std::filesystem::directory_iterator(sources / folder)) {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream in(entry.path());
            bool inCheck = false;
            for (std::string line; std::getline(in, line);) {
                if (std::regex_search(line, checkFunction) && !line.ends_with(";"))
                    inCheck = true;
                if (inCheck || line.find("BKAppendFailure(") != std::string::npos) {
                    for (std::sregex_iterator it(line.begin(), line.end(), key), end; it != end; ++it)
                        if (knownKeys.count((*it)[1]))
                            keys.emplace((*it)[1], entry.path().filename().string());
                }
                if (line == "}")
                    inCheck = false;
            }
        }
    }
    return keys;
}

TEST(JoinedFailuresTest, EveryTextAFormCheckGivesEndsAsASentenceInBothLanguages) {
    const std::filesystem::path resources = ROVANTA_RESOURCES_DIR;
    std::map<std::string, platform::StringsFileParse> tables;
    for (const char* language : {"en", "fa"}) {
        tables[language] = testing_support::shippedStringTable(resources, language);
        ASSERT_TRUE(tables[language].error.empty()) << tables[language].error;
    }
    std::set<std::string> known;
    for (const auto& [k, value] : tables["en"].entries)
        known.insert(k);
    const auto keys = keysNamedByChecks(resources.parent_path(), known);
    // Enough that the search cannot quietly have found nothing.
    ASSERT_GT(keys.size(), 60u);
    for (const auto& [k, file] : keys) {
        for (const char* language : {"en", "fa"}) {
            const std::string& text = tables[language].entries[k];
            EXPECT_TRUE(text.ends_with('.') || text.ends_with('?') || text.ends_with('!'))
                << k << " (in " << file << ") does not end as a sentence in " << language << ": \"" << text
                << "\"";
        }
    }
}

} // namespace
} // namespace joined_failures_test
