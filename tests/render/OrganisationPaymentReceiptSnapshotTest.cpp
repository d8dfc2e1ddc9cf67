// The receipt of a payment to an organisation, as the customer sees it after paying with another bank's card,
// drawn with the real fonts in both languages.
#include "payments/BKSpecialPaymentReceiptViewController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace organisation_payment_receipt_snapshot_test {
namespace {

// The texts the receipt shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKSpecialPaymentReceiptViewController_Title", {"Payment receipt", "رسید پرداخت"}},
    {"APPLICATION_UI_RECEIPTDESC_SPECIALPAYMENT",
     {"Receipt of a special payment at %@", "رسید پرداخت ویژه در %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_DATE", {"Date", "تاریخ"}},
    {"APPLICATION_UI_RECEIPTTRACE", {"Trace number", "شماره پیگیری"}},
    {"APPLICATION_UI_SERVICEID", {"Service ID", "شناسه خدمت"}},
    {"APPLICATION_UI_SETTLEMENTID", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_ORG_NAME", {"Organisation", "سازمان"}},
    {"APPLICATION_UI_PAYMENTPIN", {"Payment PIN", "رمز پرداخت"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_ISSUERBANK", {"Card's bank", "بانک صادرکننده"}},
    {"APPLICATION_UI_SHARE_LINE", {"Share receipt", "اشتراک رسید"}},
    {"APPLICATION_UI_SMS_LINE", {"Receipt by SMS", "پیامک رسید"}},
};

struct Picture {
    const char* reference;
    int language;
    const char* orgName;
    const char* bankName;
};

class OrganisationPaymentReceiptSnapshotTest : public render_testing::ScreenSnapshotFixture<Picture> {
protected:
    OrganisationPaymentReceiptSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(OrganisationPaymentReceiptSnapshotTest, PaidWithAnotherBanksCard) {
    auto receipt = std::dynamic_pointer_cast<BKSpecialPaymentReceiptViewController>(
        fromStoryboard(BKSpecialPaymentReceiptScreen::kIdentifier));
    ASSERT_TRUE(receipt);
    BKSpecialPaymentReceipt values;
    values.amount = "1,250,000";
    values.date = "1403/05/07";
    values.trace = "771234";
    values.serviceId = "1234567890";
    values.settlementId = "9876543210";
    values.paymentPin = "8877665544332211";
    values.cardNo = "6037994321";
    values.bankName = GetParam().bankName;
    values.orgName = GetParam().orgName;
    receipt->setReceipt(std::move(values));
    driver.showScreen(receipt);
    driver.advance(1);
    // Scrolled to the end, so that the tiles' titles are in the picture as well.
    auto table = receipt->tableView();
    table->setContentOffset(
        {0, table->contentSize().height + table->contentInset().bottom - table->bounds().height()});
    table->layoutIfNeeded();
    expectScreenMatches("organisation_payment_receipt");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, OrganisationPaymentReceiptSnapshotTest,
                         ::testing::Values(Picture{"fa", 0, "آب شهر", "بانک نمونه"},
                                           Picture{"en", 1, "City Water", "Sample Bank"}),
                         render_testing::NamedByReference());

} // namespace
} // namespace organisation_payment_receipt_snapshot_test
