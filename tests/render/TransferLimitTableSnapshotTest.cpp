// The transfer-limits table of two accounts as the customer sees it, drawn with the real fonts in both
// languages.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "transfers/BKTransferLimitTableViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The texts the table shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferLimitTableViewController_Title", {"Transfer limits", "سقف‌های انتقال"}},
    {"APPLICATION_UI_CANCEL", {"Cancel", "انصراف"}},
    {"APPLICATION_UI_TRANSFER_TO", {"Limits of account %@", "سقف‌های انتقال حساب %@"}},
    {"APPLICATION_UI_AMOUNT_MAX_TRN", {"Maximum in this bank", "سقف درون بانکی"}},
    {"APPLICATION_UI_AMOUNT_AVALABLE_TRN", {"Available in this bank", "مانده درون بانکی"}},
    {"APPLICATION_UI_AMOUNT_MAX_PAYA", {"Maximum to other banks", "سقف بین بانکی"}},
    {"APPLICATION_UI_AMOUNT_AVAILABLE_PAYA", {"Available to other banks", "مانده بین بانکی"}},
    {"APPLICATION_UI_AMOUNT_MAX_TRN_TOKEN", {"Maximum by token", "سقف با توکن"}},
    {"APPLICATION_UI_AMOUNT_AVAILABL_TRN_TOKEN", {"Available by token", "مانده با توکن"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
};

struct Picture {
    const char* reference;
    int language;
};

class TransferLimitTableSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    TransferLimitTableSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~TransferLimitTableSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(TransferLimitTableSnapshotTest, TwoAccounts) {
    const bool english = GetParam().language == 1;
    auto limits = std::dynamic_pointer_cast<BKTransferLimitTableViewController>(
        platform::Storyboard::named(english ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier("transferLimitTableViewController"));
    ASSERT_TRUE(limits);
    limits->setAccNoList({
        {"0100123456000", "5000000", "4200000", "3000000", "2500000", "9000000", "8750000", "", ""},
        {"0100987654002", "1000000", "0", "500000", "500000", "20000000", "1250000", "", ""},
    });
    driver.showScreen(limits);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("transfer_limits_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferLimitTableSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
