// The transfer receipt as the customer sees it after a transfer from a card to an account, drawn with
// the real fonts in both languages.
#include "banking/BKTransferReceiptTableViewController.h"
#include "platform/media/Image.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_receipt_snapshot_test {
namespace {

// The texts the receipt shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferReceiptTableViewController_Title", {"Transfer receipt", "رسید انتقال"}},
    {"APPLICATION_UI_CANCEL", {"Cancel", "انصراف"}},
    {"APPLICATION_UI_RECEIPTDESC", {"Receipt of a transfer at %@", "رسید انتقال وجه در %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"APPLICATION_UI_RECEIPTFROM", {"From", "از"}},
    {"APPLICATION_UI_RECEIPTTO", {"To", "به"}},
    {"APPLICATION_UI_RECEIPTNAME", {"Owner", "به نام"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_RECEIPTTRACE", {"Trace number", "شماره پیگیری"}},
    {"APPLICATION_UI_RECEIPTTIME", {"Time", "زمان"}},
    {"APPLICATION_UI_CARDTYPE", {"Card", "کارت"}},
    {"APPLICATION_UI_ACCOUNTTYPE", {"Account", "حساب"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_SMS", {"SMS", "پیامک"}},
    {"APPLICATION_UI_SAVE", {"Save", "ذخیره"}},
};

class TransferReceiptSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TransferReceiptSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(TransferReceiptSnapshotTest, CardToAccount) {
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(
        fromStoryboard("transferReceiptTableViewController"));
    ASSERT_TRUE(receipt);
    receipt->setSrcTransferType(BKTransferReceiptTableViewController::kCard);
    receipt->setSource("6045551012345670");
    receipt->setDestTransferType(BKTransferReceiptTableViewController::kAccount);
    receipt->setDestination("0100987654002");
    receipt->setOwnerName(english() ? "Reza Karimi" : "رضا کریمی");
    receipt->setAmount("1,250,000");
    receipt->setTraceNo("445566");
    receipt->setTime("1404/12/11 12:30");
    driver.showScreen(receipt);
    driver.advance(1);
    expectScreenMatches("transfer_receipt");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferReceiptSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace transfer_receipt_snapshot_test
