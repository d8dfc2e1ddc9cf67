// What the transfers to a mobile number (their commands, the two steps, the contact flow, the permission
// and the registration of accounts), the signed transfers' screens and the local bank's answers to them
// look up by name ships in both string tables.
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace transfer_to_mobile_resources_test {
namespace {

const std::filesystem::path kResources = ROVANTA_RESOURCES_DIR;

TEST(TransferToMobileResourcesTest, EveryTextIsInBothTablesWithItsArguments) {
    const std::pair<const char*, std::size_t> keys[] = {
        {"tm1.approved", 1},
        {"tm2.a", 7},
        {"j", 0},
        {"k", 0},
        {"p", 0},
        {"TOKEN05", 0},
        {"TOKEN01", 0},
        {"TOKEN10", 0},
        {"TOKEN11", 0},
        {"TOKEN08", 0},
        {"TOKEN09", 0},
        {"tm.mobile.unknown", 0},
        {"tm.dest.unknown", 0},
        {"BKTransferToMobileStepTwoViewController_Title", 0},
        {"BKTransferToMobileStepTwoViewController", 0},
        // The destination picker the second step opens shows this title, not its class name.
        {"BKDestAccSelectViewController_Title", 0},
        {"TOKEN", 0},
        // The second step's caption: the screen fills the amount and the owner into it, which the
        // text names in neither table today.
        {"APPLICATION_UI_STEP1PART1", 0},
        {"BKTransferToMobileViewController_Title", 0},
        {"APPLICATION_UI_ACCOUNTPASSWORD", 0},
        {"APPLICATION_UI_ACCOUNTPASSWORDMUSTBE", 0},
        {"APPLICATION_UI_AMOUNT", 0},
        {"APPLICATION_UI_AMOUNTLENGTH", 0},
        {"APPLICATION_UI_AMOUNTNOTZERO", 0},
        {"APPLICATION_UI_ATTENTION", 0},
        {"APPLICATION_UI_ATTENTION1", 0},
        {"APPLICATION_UI_BELONGSTO", 0},
        {"APPLICATION_UI_CANCEL", 0},
        {"APPLICATION_UI_CONTACTDOESNOTHAVEANYPHONENUMBER", 0},
        {"APPLICATION_UI_DESTINATIONMOBILENUMBER", 0},
        {"APPLICATION_UI_ERRPLEASESELECTACCOUNTFROMDESTACCLIST", 0},
        {"APPLICATION_UI_FILLBELOWFIELD", 0},
        {"APPLICATION_UI_FROMACCOUNTNUMBER", 0},
        {"APPLICATION_UI_MOBILEOWNERNAME", 0},
        {"APPLICATION_UI_NOACCOUNT", 0},
        {"APPLICATION_UI_NONASCII", 0},
        {"APPLICATION_UI_OK", 0},
        {"APPLICATION_UI_OPTIONAL", 0},
        {"APPLICATION_UI_PLEASEENTERAMOUNT", 0},
        {"APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER", 0},
        {"APPLICATION_UI_PLEASEENTERTOKENORPASSWORD", 0},
        {"APPLICATION_UI_PLEASESELECTACCOUNT", 0},
        {"APPLICATION_UI_PLEASESELECTACCOUNTFROMDESTACCLIST", 0},
        {"APPLICATION_UI_PLEASESELECTMOBILENUMBERFROMLIST", 0},
        {"APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE", 0},
        {"APPLICATION_UI_SELECTACCOUNT", 0},
        {"APPLICATION_UI_SELECTFROMCONTACTLIST", 0},
        {"APPLICATION_UI_SELECT_TOKEN_TYPE", 0},
        {"APPLICATION_UI_SENDDATA", 0},
        {"APPLICATION_UI_SENDSMS", 0},
        {"APPLICATION_UI_SETTLEMENTID_OR_DESC", 0},
        {"APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID", 0},
        {"APPLICATION_UI_TOACCOUNTNUMBER", 0},
        {"APPLICATION_UI_TOKEN", 0},
        {"APPLICATION_UI_TOKENLENGTH", 0},
        {"APPLICATION_UI_TRANSFERTOMOBILE", 0},
        // The permission and the registration of the accounts that receive such transfers; the
        // duplicate text is worded over its own key, which it does not show.
        {"MESSAGECOMMAND_TMP_TITLE", 0},
        {"MESSAGECOMMAND_REP_TITLE", 0},
        {"APPLICATION_UI_ACCOUNTNUMBER", 0},
        {"APPLICATION_UI_PLEASEENTERACCOUNT", 0},
        {"APPLICATION_UI_ACCOUNTWRONGNUMBER", 0},
        {"APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD", 0},
        {"APPLICATION_UI_NOCONNECTION_BRIEF", 0},
        {"acc.lif", 0},
        {"acc.unknown", 0},
        {"acc.wrongpassword", 0},
        {"rep.duplicate.mobile.nos", 0},
        {"ERR_NOT_SAVED", 0},
        {"session.invalid", 0},
        {"tmp.done", 0},
        {"tmp.already", 0},
    };
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : keys) {
            const auto found = table.entries.find(key);
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            EXPECT_EQ(testing_support::templateArgumentCount(found->second), arguments)
                << language << " " << key;
        }
    }
}

// The signed transfers' forms and confirmations. The general "transfer to" text is the transfer limits'
// template with the account in it, so these screens caption their destination with a key of their own.
TEST(TransferToMobileResourcesTest, SignedTransferTextsAreInBothTablesWithTheirArguments) {
    const std::pair<const char*, std::size_t> keys[] = {
        {"BKDigitalSignatureFundTransferViewController_Title", 0},
        {"BKDigitalSignatureFundTransferStep2Controller_Title", 0},
        {"BKEnteghalDigaranEmzaDigitalStep1_Title", 0},
        {"BKEnteghalDigaranEmzaDigitalStep2_Title", 0},
        {"APPLICATION_UI_SIGNEDTRANSFER_TO", 0},
        {"APPLICATION_UI_TRANSFER_TO", 1},
        {"APPLICATION_UI_TRANSFER_TO_CAPTION", 0},
        {"APPLICATION_UI_DESTINATIONACCOUNTNUMBER", 0},
        {"APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER", 0},
        {"APPLICATION_UI_ACCUNTMUSTBE", 0},
        {"APPLICATION_UI_ACCOUNTCURRENCY", 0},
        {"APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME", 0},
        {"APPLICATION_UI_STEP1PART1_DIGITAL", 0},
        {"APPLICATION_UI_RECEIPTNAME", 0},
        {"APPLICATION_UI_SETTLEMENTIDNONASCII", 0},
        {"ps1.ok", 2},
        {"pl1.ok", 2},
        {"ps.signature.none", 0},
        {"ps1.signature.none", 0},
        {"tn2.a.bal", 5},
        {"tn20b", 7},
        {"604555.website", 0},
    };
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(kResources, language);
        for (const auto& [key, arguments] : keys) {
            const auto found = table.entries.find(key);
            ASSERT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
            EXPECT_EQ(testing_support::templateArgumentCount(found->second), arguments)
                << language << " " << key;
        }
    }
}

} // namespace
} // namespace transfer_to_mobile_resources_test
