// The transfer receipt as the customer sees it after a transfer from a card to an account, drawn with
// the real fonts in both languages.
#include "app/BKApplicationAssembly.h"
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
#include "transfers/BKTransferReceiptTableViewController.h"

#include <gtest/gtest.h>

#include <string>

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
    {"APPLICATION_UI_ACCOUNTTYPE", {"Account type", "نوع حساب"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_SMS", {"SMS", "پیامک"}},
    {"APPLICATION_UI_SAVE", {"Save", "ذخیره"}},
};

struct Picture {
    const char* reference;
    int language;
};

class TransferReceiptSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    TransferReceiptSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~TransferReceiptSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(TransferReceiptSnapshotTest, CardToAccount) {
    const bool english = GetParam().language == 1;
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(
        platform::Storyboard::named(english ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier("transferReceiptTableViewController"));
    ASSERT_TRUE(receipt);
    receipt->setSrcTransferType(BKTransferReceiptTableViewController::kCard);
    receipt->setSource("6045551012345670");
    receipt->setDestTransferType(BKTransferReceiptTableViewController::kAccount);
    receipt->setDestination("0100987654002");
    receipt->setOwnerName(english ? "Reza Karimi" : "رضا کریمی");
    receipt->setAmount("1,250,000");
    receipt->setTraceNo("445566");
    receipt->setTime("1404/12/11 12:30");
    driver.showScreen(receipt);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("transfer_receipt_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferReceiptSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
