// What the loan commands and the local bank's answers to them look up by name ships in both string
// tables, each template with as many arguments as its command fills.
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace loan_resources_test {
namespace {

// The resource directory is fixed when the test is built, through a macro the build defines, so
// the test reads the same tables the app ships.
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

TEST(LoanResourcesTest, EveryTextIsInBothTablesWithItsArguments) {
    // Each pair is a key and the exact number of arguments its template must take; zero means a
    // plain text with no placeholder, so adding or dropping a placeholder in either table fails
    // the test.
    const std::pair<const char*, std::size_t> keys[] = {
        {"loi.gharzolhasane.karmozd", 3},
        {"loi.a.civilparticipation.lastversion.rovanta", 9},
        {"loi0loan.lastversion.rovanta", 12},
        {"il10loan.lastversion.rovanta", 12},
        {"il2.loan.fee", 3},
        {"il20loan.paid", 3},
        {"loan.unknown", 0},
        {"loan.amount", 0},
        {"loan.balance.insufficient", 0},
        {"acc.unknown", 0},
        {"acc.wrongpassword", 0},
        {"ERR_BAD_FORMAT", 0},
        {"APPLICATION_UI_FACILITY_PREFIX_INTEREST_FREE", 0},
        {"APPLICATION_UI_FACILITY_PREFIX_PRESENTED", 0},
        {"APPLICATION_UI_FACILITY_PREFIX_INSTALLMENT_SALES", 0},
        {"APPLICATION_UI_FACILITY_PREFIX_HIRE_PURCHASE", 0},
        {"APPLICATION_UI_FACILITY_PREFIX_MORABEHE", 0},
        {"APPLICATION_UI_FACILITY_PREFIX_CIVIL_PARTICIPATION", 0},
        {"ln1.a", 4},
        {"lon.a.bal", 3},
        {"ln1.iban.badnumber", 0},
        {"ln1.loan.unknown", 0},
        {"ln1.currency", 0},
        {"lon.token.type", 0},
        {"tn.token.wrong", 0},
    };
    // Both languages go through the same checks, so a key present in one table but missing from
    // the other still fails.
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : keys) {
            const auto found = table.entries.find(key);
            // The assertion stops the test at the first missing or empty entry, so the count below
            // never reads an end iterator; the message names the language and the key.
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            // The count must match exactly, neither more nor fewer, because each command fills
            // exactly that many arguments.
            EXPECT_EQ(testing_support::templateArgumentCount(found->second), arguments)
                << language << " " << key;
        }
    }
}

} // namespace
} // namespace loan_resources_test
