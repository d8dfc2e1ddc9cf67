// What the transfer receipt asks for by name ships with the application: its texts in both string
// tables, its tiles' images, and the logo of every card the test bank issues.
#include "banking/BKTransferReceiptRows.h"
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/TestBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace transfer_receipt_resources_test {
namespace {

// The resource directory is fixed at build time by a macro; every image and string table below is
// looked up under it, so the tests check the files the build ships.
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

// Each key needs a non-empty value in both the "fa" and "en" tables; a missing key and an empty
// value fail alike, and each failure names its language and key, so one run lists every gap.
TEST(TransferReceiptResourcesTest, EveryTextIsInBothTables) {
    const char* keys[] = {"BKTransferReceiptTableViewController_Title",
                          "APPLICATION_UI_RECEIPTDESC",
                          "604555",
                          "APPLICATION_UI_RECEIPTFROM",
                          "APPLICATION_UI_RECEIPTTO",
                          "APPLICATION_UI_RECEIPTNAME",
                          "APPLICATION_UI_AMOUNT",
                          "APPLICATION_UI_AMOUNT2",
                          "APPLICATION_UI_RECEIPTTRACE",
                          "APPLICATION_UI_RECEIPTTIME",
                          "APPLICATION_UI_CARDTYPE",
                          "APPLICATION_UI_ACCOUNTTYPE",
                          "APPLICATION_UI_SHEBATYPE",
                          "APPLICATION_UI_TASHILATTYPE",
                          "APPLICATION_UI_SHARE",
                          "APPLICATION_UI_SMS",
                          "APPLICATION_UI_SAVE",
                          "APPLICATION_UI_CANCEL",
                          "APPLICATION_UI_ADDAUTOCOMPLETENAME",
                          "APPLICATION_UI_SAME"};
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const std::string key : keys) {
            const auto found = table.entries.find(key);
            // Checking `found != end()` first keeps the empty() test from reading past the end of
            // the map.
            EXPECT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
        }
        // Both are formats of one text.
        for (const std::string format :
             {"APPLICATION_UI_RECEIPTDESC", "APPLICATION_UI_ADDAUTOCOMPLETENAME"}) {
            // A format must also keep its "%@" placeholder; a translation that drops it would
            // still pass the check above but would lose the value the receipt inserts.
            const auto found = table.entries.find(format);
            EXPECT_TRUE(found != table.entries.end() && found->second.find("%@") != std::string::npos)
                << language << " " << format;
        }
    }
}

// Four fixed tile and logo images, then one logo for each card in the test bank's default data,
// named by BKTransferLogoName with kind 0, the card kind.
TEST(TransferReceiptResourcesTest, TheTilesAndEveryCardsLogoAreThere) {
    for (const char* image : {"share.png", "sms.png", "save.png", "604555.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kResources / image)) << image;
    const auto load = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile());
    ASSERT_TRUE(load.ok()) << load.error;
    // An empty card list would let the loop below pass without checking a single logo.
    ASSERT_FALSE(load.data.cards.empty());
    for (const auto& card : load.data.cards) {
        const auto logo = BKTransferLogoName(0, card.number);
        // ASSERT stops here if no logo name is returned, before `*logo` is dereferenced.
        ASSERT_TRUE(logo) << card.number;
        EXPECT_TRUE(std::filesystem::is_regular_file(kResources / *logo)) << card.number;
    }
}

} // namespace
} // namespace transfer_receipt_resources_test
