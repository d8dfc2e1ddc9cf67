// What the card commands and screens (the cardless withdrawal and its contact flow too) look up by name
// ships in both string tables.
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace card_resources_test {
namespace {

// ROVANTA_RESOURCES_DIR must be defined by the build as the directory holding the shipped
// resources, and both language tables are read from under it.
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

// Each key with the number of arguments its text takes; the codes the local bank sends take none.
TEST(CardResourcesTest, EveryTextIsInBothTablesWithItsArguments) {
    // Each key is paired with the exact number of "%@" placeholders its text must contain. A key
    // whose text gains or loses a placeholder fails here even though the key is present.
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
        {"BKATMTicketViewController_Title", 0},
        {"BKATMTicketViewController", 0},
        {"BKATMTicketReceiptViewController_Title", 0},
        {"BKATMTicketReceiptViewController", 0},
        {"APPLICATION_UI_ATM_MOBILE", 0},
        {"APPLICATION_UI_SELECTFROMCONTACTLIST", 0},
        {"APPLICATION_UI_FILLBELOWFIELDS", 0},
        {"APPLICATION_UI_MOBILENUMBER", 0},
        {"APPLICATION_UI_AMOUNT", 0},
        {"APPLICATION_UI_CARDNUMBER", 0},
        {"APPLICATION_UI_SECONDCARDPASSWORD", 0},
        {"APPLICATION_UI_MOBILEOWNERNAME", 0},
        {"APPLICATION_UI_CONTACTDOESNOTHAVEANYPHONENUMBER", 0},
        {"APPLICATION_UI_PLEASESELECTMOBILENUMBERFROMLIST", 0},
        {"APPLICATION_UI_PLEASEENTERCARDNUMBER", 0},
        {"APPLICATION_UI_WRONGCARDNUMBER", 0},
        {"APPLICATION_UI_BELONGCARDNUMBER", 1},
        {"APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD", 0},
        {"APPLICATION_UI_CARDNUMBERPASSWORDLENGHT", 0},
        {"APPLICATION_UI_ATM_AMOUNT", 0},
        {"APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER", 0},
        {"APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT", 0},
        {"APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDSTARTSWITH09", 0},
        {"APPLICATION_UI_ATM_HEADER", 1},
        {"APPLICATION_UI_AMOUNT4", 0},
        {"APPLICATION_UI_ATM_CODE", 0},
        {"APPLICATION_UI_ATM_CREDIT_DATE", 0},
        {"APPLICATION_UI_ATM_REQUEST", 0},
        {"APPLICATION_UI_BARCODEREADER", 0},
        {"APPLICATION_UI_ATM_QR", 0},
    };
    // Persian is checked first, then English. Each table is loaded once and reused for every key.
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : keys) {
            const auto found = table.entries.find(key);
            // The ASSERT returns from the whole test. The first missing or empty text therefore
            // also skips the remaining keys and any language not yet checked. The message names
            // the language and the key.
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            std::size_t count = 0;
            // Counts non-overlapping "%@" by resuming the search two characters past each match.
            // For example, "%@ of %@" counts 2 and "%@@" counts 1. Other format specifiers are not
            // counted.
            for (auto at = found->second.find("%@"); at != std::string::npos;
                 at = found->second.find("%@", at + 2))
                ++count;
            // EXPECT rather than ASSERT, so every wrong count in both languages is reported in one
            // run.
            EXPECT_EQ(count, arguments) << language << " " << key;
        }
    }
}

} // namespace
} // namespace card_resources_test
