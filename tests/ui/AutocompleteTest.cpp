/*
 * Tests the autocomplete manager, which proposes the rest of a saved number whose type matches the
 * field's autocomplete type and which begins with the typed prefix. Before each test the fixture
 * hands the store to the shared utility and saves four entries, two of them cards in a fixed
 * order.
 */
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/view/View.h"
#include "testing/TestEnvironment.h"
#include "ui/BKAutocompleteManager.h"
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace autocomplete_test {
namespace {

// The application's store in a fresh data folder, handed to the settings as at launch, holding saved
// entries in the order they were saved.
class AutocompleteTest : public ::testing::Test {
protected:
    AutocompleteTest() {
        // The store must be set before the saves below, because they go through the same shared
        // utility.
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        save("4411", NumberStorage::Card);
        // Saved after 4411, so an empty prefix or "4" proposes 4411, while "55" reaches 5590.
        save("5590", NumberStorage::Card);
        save("5512", NumberStorage::AccountNumber);
        save("AB77", NumberStorage::Bill);
    }

    static void save(const std::string& number, std::int16_t type) {
        BKUtility::sharedUtility().saveUsedNumberWithType(number, type);
    }

    testing_support::TestEnvironment env;
    // Declared after env, so the app delegate is created once the environment exists.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(AutocompleteTest, ProposesTheRestOfTheFirstSavedNumberOfTheFieldsType) {
    struct Case {
        std::uint64_t type;
        std::string prefix;
        std::string completion;
    };
    // For a Card field "55" gives "90" from 5590, while the same prefix on an account number field
    // gives "12" from 5512.
    const std::vector<Case> cases = {
        {NumberStorage::Card, "55", "90"},
        {NumberStorage::Card, "4", "411"},
        {NumberStorage::Card, "", "4411"},          // the first saved number whole
        {NumberStorage::Card, "4411", ""},          // nothing left to type
        {NumberStorage::Card, "77", ""},            // no saved number begins so
        {NumberStorage::AccountNumber, "55", "12"}, // the field's type decides
        {NumberStorage::Loan, "", ""},              // no saved entry of the type
        {NumberStorage::Bill, "ab", ""},            // case counts
        {NumberStorage::Bill, "AB", "77"},
    };
    auto manager = BKAutocompleteManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " prefix \"" + c.prefix + "\"");
        // Each case gets a fresh field, so one case's type or alignment can't carry over into the
        // next.
        auto field = platform::View::make<VXTextField>();
        field->setAutocompleteType(c.type);
        EXPECT_EQ(manager->textFieldCompletionForPrefixIgnoreCase(*field, c.prefix, true), c.completion);
    }
}

TEST_F(AutocompleteTest, AMatchAlignsTheFieldLeftAndNoMatchLeavesIt) {
    auto manager = BKAutocompleteManager::sharedManager();
    auto field = platform::View::make<VXTextField>();
    field->setTextAlignment(platform::TextAlignment::Right);
    field->setAutocompleteType(NumberStorage::Card);

    // "9" begins no card number, so the empty answer leaves the right alignment as it was.
    EXPECT_EQ(manager->textFieldCompletionForPrefixIgnoreCase(*field, "9", false), "");
    EXPECT_EQ(field->textAlignment(), platform::TextAlignment::Right);
    // "5" matches 5590, the first card that starts that way, and the match switches the field to
    // left alignment.
    EXPECT_EQ(manager->textFieldCompletionForPrefixIgnoreCase(*field, "5", false), "590");
    EXPECT_EQ(field->textAlignment(), platform::TextAlignment::Left);
}

TEST_F(AutocompleteTest, WithoutAStoreNothingIsProposed) {
    // With no store, even the empty prefix, which otherwise proposes a whole number, gives
    // nothing.
    BKUtility::sharedUtility().setManagedObjectContext(nullptr);
    auto field = platform::View::make<VXTextField>();
    EXPECT_EQ(
        BKAutocompleteManager::sharedManager()->textFieldCompletionForPrefixIgnoreCase(*field, "", false),
        "");
}

} // namespace
} // namespace autocomplete_test
