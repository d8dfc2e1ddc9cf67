// Account kinds are named from the string tables under keys of their own: the bare two-digit keys
// name the currencies' fractional units in the Persian table, and an account of kind "01" must not
// read as "cent".
#include "core/BKAccountKindName.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace account_kind_name_test {
namespace {

TEST(AccountKindNameTest, KindsHaveTheirOwnNamesInBothLanguagesAndAnUnknownKindShowsItsCode) {
    testing_support::TestEnvironment env;
    auto& utility = BKUtility::sharedUtility();
    const struct {
        int language;
        const char* code;
        const char* name;
    } cases[] = {
        {1, "01", "Current account"},
        {1, "02", "Short-term deposit"},
        {1, "03", "Savings account"},
        {1, "07", "07"},
        {1, "", ""},
        {0, "01", "حساب جاری"},
        {0, "03", "حساب پس‌انداز"},
        {0, "07", "07"},
    };
    for (const auto& c : cases) {
        utility.setLanguage(c.language);
        EXPECT_EQ(BKAccountKindName(c.code), c.name) << c.language << " " << c.code;
    }
    utility.setLanguage(0);
    EXPECT_EQ(BKLocalizedString("01"), "سنت") << "the currency's fractional unit keeps its key";
}

} // namespace
} // namespace account_kind_name_test
