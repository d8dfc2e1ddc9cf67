// The confirmation of a digital-signature transfer as the customer sees it, drawn with the real fonts in
// both languages: the caption, the four summary rows and the send row, with no password asked.
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"
#include "platform/media/Image.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

namespace digital_signature_confirmation_snapshot_test {
namespace {

using Screen = BKDigitalSignatureFundTransferStep2Controller;

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKDigitalSignatureFundTransferStep2Controller_Title",
     {"Confirm signed transfer", "تأیید انتقال امضاشده"}},
    {"APPLICATION_UI_STEP1PART1_DIGITAL",
     {"Check the transfer before you sign it.", "مشخصات انتقال را پیش از امضا بررسی کنید."}},
    {"APPLICATION_UI_ACCOUNTNUMBER", {"Account number", "شماره حساب"}},
    {"APPLICATION_UI_RECEIPTNAME", {"Owner", "به نام"}},
    {"APPLICATION_UI_SIGNEDTRANSFER_TO", {"Transfer to", "انتقال به"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class DigitalSignatureConfirmationSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    DigitalSignatureConfirmationSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(DigitalSignatureConfirmationSnapshotTest, TheInquirysTransfer) {
    auto screen = std::dynamic_pointer_cast<Screen>(BKInstantiateLanguageScreen(Screen::kIdentifier));
    ASSERT_TRUE(screen);
    BKSignedTransferConfirmation values;
    values.AccountCode = "1";
    values.AccountNumber = "0100123456000";
    values.Amount = *BKAmount::fromDigits("2500000");
    values.DestinationAccountNumber = "0100987654002";
    values.tokenOrPin = "2";
    values.destAccountOwner = english() ? "Reza Karimi" : "رضا کریمی";
    screen->setTransfer(std::move(values));
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("digital_signature_confirmation");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, DigitalSignatureConfirmationSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace digital_signature_confirmation_snapshot_test
