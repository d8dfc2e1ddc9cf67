// The cardless withdrawal receipt with its QR panel over it, as the customer sees it after asking for a
// code, drawn with the real fonts in both languages.
#include "app/BKApplicationAssembly.h"
#include "cards/BKATMTicketReceiptViewController.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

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

struct Picture {
    const char* reference;
    int language;
};

class ATMTicketReceiptSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    ATMTicketReceiptSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~ATMTicketReceiptSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(ATMTicketReceiptSnapshotTest, WithItsQRPanel) {
    const bool english = GetParam().language == 1;
    auto receipt = std::dynamic_pointer_cast<BKATMTicketReceiptViewController>(
        platform::Storyboard::named(english ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(
                std::string(BKATMTicketReceiptViewController::kIdentifier)));
    ASSERT_TRUE(receipt);
    receipt->setSourceCard("6045551012345670");
    receipt->setAmount("1,500,000");
    receipt->setWithdrawCode("56700002");
    receipt->setExpireTime("1403/06/01");
    receipt->setTransactionDate("14030521 093000");
    driver.showScreen(receipt);
    driver.advance(1);
    receipt->createQRForString();
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture,
                                          std::string("atm_ticket_receipt_qr_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, ATMTicketReceiptSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
