// The confirmation of a digital-signature transfer as the customer sees it, drawn with the real fonts in
// both languages: the caption, the four summary rows and the send row, with no password asked.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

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

struct Picture {
    const char* reference;
    int language;
};

class DigitalSignatureConfirmationSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    DigitalSignatureConfirmationSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~DigitalSignatureConfirmationSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(DigitalSignatureConfirmationSnapshotTest, TheInquirysTransfer) {
    auto screen = std::dynamic_pointer_cast<Screen>(BKInstantiateLanguageScreen(Screen::kIdentifier));
    ASSERT_TRUE(screen);
    BKSignedTransferConfirmation values;
    values.AccountCode = "1";
    values.AccountNumber = "0100123456000";
    values.Amount = "2,500,000";
    values.DestinationAccountNumber = "0100987654002";
    values.tokenOrPin = "2";
    values.destAccountOwner = GetParam().language == 1 ? "Reza Karimi" : "رضا کریمی";
    screen->setTransfer(std::move(values));
    driver.showScreen(screen);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("digital_signature_confirmation_") +
                                                        GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, DigitalSignatureConfirmationSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
