// The cardless withdrawal receipt with its QR panel over it, as the customer sees it after asking for a
// code, drawn with the real fonts in both languages.
#include "cards/BKATMTicketReceiptViewController.h"
#include "platform/media/Image.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace atm_ticket_receipt_snapshot_test {
namespace {

// The texts the receipt shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKATMTicketReceiptViewController_Title", {"Withdrawal code", "کد برداشت"}},
    {"APPLICATION_UI_ATM_HEADER",
     {"Cardless withdrawal at the ATMs of %@", "برداشت بدون کارت از خودپردازهای %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_AMOUNT4", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_ATM_CODE", {"Withdrawal code", "کد برداشت"}},
    {"APPLICATION_UI_ATM_CREDIT_DATE", {"Valid until", "معتبر تا"}},
    {"APPLICATION_UI_ATM_REQUEST", {"Requested", "تاریخ درخواست"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_SMS", {"SMS", "پیامک"}},
    {"APPLICATION_UI_BARCODEREADER", {"Barcode", "بارکد"}},
    {"APPLICATION_UI_ATM_QR",
     {"Hold this code to the ATM's reader. Tap anywhere to close it.",
      "این کد را جلوی کدخوان خودپرداز بگیرید. برای بستن، هر جا را لمس کنید."}},
};

class ATMTicketReceiptSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    ATMTicketReceiptSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(ATMTicketReceiptSnapshotTest, WithItsQRPanel) {
    auto receipt = std::dynamic_pointer_cast<BKATMTicketReceiptViewController>(
        fromStoryboard(std::string(BKATMTicketReceiptViewController::kIdentifier)));
    ASSERT_TRUE(receipt);
    receipt->setSourceCard("6045551012345670");
    receipt->setAmount("1,500,000");
    receipt->setWithdrawCode("56700002");
    receipt->setExpireTime("1403/06/01");
    receipt->setTransactionDate("14030521 093000");
    driver.showScreen(receipt);
    driver.advance(1);
    receipt->createQRForString();
    expectScreenMatches("atm_ticket_receipt_qr");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, ATMTicketReceiptSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace atm_ticket_receipt_snapshot_test
