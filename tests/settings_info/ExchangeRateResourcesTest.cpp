// What the exchange-rate command and the local bank's answer to it look up by name ships in both string
// tables: the rates' template with its ten values, the refusal, the title and the name of every offered
// currency.
#include "platform/foundation/StringsFile.h"
#include "settings_info/BKExchangeRates.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace exchange_rate_resources_test {
namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

std::size_t placeholdersIn(const std::string& text) {
    std::size_t count = 0;
    for (auto at = text.find("%@"); at != std::string::npos; at = text.find("%@", at + 2))
        ++count;
    return count;
}

TEST(ExchangeRateResourcesTest, TheTemplateTheRefusalAndEveryCurrencyAreInBothTables) {
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        const auto textOf = [&](std::string_view key) {
            const auto found = table.entries.find(std::string(key));
            return found == table.entries.end() ? std::string() : found->second;
        };
        EXPECT_EQ(placeholdersIn(textOf("cur.a")), 10u) << language;
        EXPECT_FALSE(textOf("cur.unknown").empty()) << language;
        EXPECT_FALSE(textOf("MESSAGECOMMAND_CUR_TITLE").empty()) << language;
        for (const auto code : kBKExchangeCurrencyCodes) {
            const std::string name = textOf(code);
            EXPECT_FALSE(name.empty()) << language << " " << code;
            EXPECT_EQ(placeholdersIn(name), 0u) << language << " " << code;
        }
    }
}

} // namespace
} // namespace exchange_rate_resources_test
