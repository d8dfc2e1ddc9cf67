// What the bill payment form and its confirmation look up by name ships in both string tables, as
// plain texts (the screens format none of them).
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace bill_screens_resources_test {
namespace {

// The directory holding the shipped string tables, given as a macro when the test is built.
const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

// Each listed key must exist in both the fa and en tables with a non-empty text that holds no "%@"
// placeholder.
TEST(BillScreensResourcesTest, EveryTextIsInBothTables) {
    const char* const keys[] = {
        "BKBillPaymentViewController_Title",
        "BKBillPaymentStepTwoViewController_Title",
        "APPLICATION_UI_ACCOUNTNUMBER",
        "APPLICATION_UI_ACCOUNTPASSWORD",
        "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE",
        "APPLICATION_UI_AMOUNT",
        "APPLICATION_UI_ATTENTION",
        "APPLICATION_UI_ATTENTION1",
        "APPLICATION_UI_BARCODEREADER",
        "APPLICATION_UI_BILLID",
        "APPLICATION_UI_BILLTYPE",
        "APPLICATION_UI_CARDNUMBER",
        "APPLICATION_UI_CARDNUMBERPASSWORDLENGHT",
        "APPLICATION_UI_ENTERBILLINFO",
        "APPLICATION_UI_NOACCOUNT",
        "APPLICATION_UI_NONASCII",
        "APPLICATION_UI_OK",
        "APPLICATION_UI_PAYMENTID",
        "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
        "APPLICATION_UI_PLEASEENTERBILLID",
        "APPLICATION_UI_PLEASEENTERCARDNUMBER",
        "APPLICATION_UI_PLEASEENTERCARDPASSWORD",
        "APPLICATION_UI_PLEASEENTERPAYMENTID",
        "APPLICATION_UI_PLEASESELECTACCOUNT",
        "APPLICATION_UI_SECONDCARDPASSWORD",
        "APPLICATION_UI_SELECTACCOUNT",
        "APPLICATION_UI_SENDDATA",
        "APPLICATION_UI_WRONGBILLID",
        "APPLICATION_UI_WRONGCARDNUMBER",
        "APPLICATION_UI_WRONGPAYMENTID",
        "MESSAGECOMMAND_PG_TITLE",
    };
    // The fa table is checked first, then en; a failure message names the language and the key.
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const char* key : keys) {
            const auto found = table.entries.find(key);
            // ASSERT ends the test at the first missing or empty text, so the next line never
            // reads through an end iterator.
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            // A "%@" left in a text would reach the screen as typed, since nothing fills it in;
            // EXPECT reports every such key rather than stopping at the first.
            EXPECT_EQ(found->second.find("%@"), std::string::npos) << language << " " << key;
        }
    }
}

} // namespace
} // namespace bill_screens_resources_test
