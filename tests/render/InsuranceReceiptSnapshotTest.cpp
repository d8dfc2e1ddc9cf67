// The insurance premium receipt as the customer sees it after paying, drawn with the real fonts in both
// languages.
#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace insurance_receipt_snapshot_test {
namespace {

// The texts the receipt shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKInsurancePayoutReceiptTableViewController_Title", {"Insurance receipt", "رسید بیمه"}},
    {"APPLICATION_UI_INSURANCE_RECEIPT_DESC",
     {"Receipt of an insurance premium paid at %@", "رسید پرداخت حق بیمه در %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"APPLICATION_UI_RECEIPTFROM", {"From", "از"}},
    {"APPLICATION_UI_ACCOUNTTYPE", {"Account", "حساب"}},
    {"APPLICATION_UI_RECEIPTTO", {"To", "به"}},
    {"APPLICATION_UI_INSURANCE_IS", {"Insurance: %@", "بیمه: %@"}},
    {"APPLICATION_UI_INSURANCE_ID", {"Insurance ID", "شناسه بیمه"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_RECEIPTTRACE", {"Trace number", "شماره پیگیری"}},
    {"APPLICATION_UI_RECEIPTTIME", {"Time", "زمان"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_SMS", {"SMS", "پیامک"}},
    {"APPLICATION_UI_CANCEL", {"Cancel", "انصراف"}},
};

// One picture of the receipt: its reference name, its language (0 Persian, 1 English) and the
// insurance name written in that language.
struct Picture {
    const char* reference;
    int language;
    const char* insuranceName;
};

class InsuranceReceiptSnapshotTest : public render_testing::ScreenSnapshotFixture<Picture> {
protected:
    InsuranceReceiptSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(InsuranceReceiptSnapshotTest, APaidPremium) {
    auto receipt = std::dynamic_pointer_cast<BKInsurancePayoutReceiptTableViewController>(
        fromStoryboard("insurancePayoutReceiptTableViewController"));
    ASSERT_TRUE(receipt);
    // The receipt's values are fixed texts, set before the screen is shown. One tick is then
    // advanced before the picture is compared.
    receipt->setSource("0100123451234");
    receipt->setInsuranceName(GetParam().insuranceName);
    receipt->setInsuranceId("98765");
    receipt->setAmount("1250000");
    receipt->setTime("1403/05/21");
    receipt->setTraceNo("5001");
    driver.showScreen(receipt);
    driver.advance(1);
    expectScreenMatches("insurance_receipt");
}

// Persian is paired with a Persian insurance name and English with an English one, so each receipt
// shows only its own script in that line. Instances are named after the reference.
INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, InsuranceReceiptSnapshotTest,
                         ::testing::Values(Picture{"fa", 0, "بدنه خودرو"}, Picture{"en", 1, "Car body"}),
                         render_testing::NamedByReference());

} // namespace
} // namespace insurance_receipt_snapshot_test
