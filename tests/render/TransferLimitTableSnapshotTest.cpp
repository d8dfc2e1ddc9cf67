// The transfer-limits table of two accounts as the customer sees it, drawn with the real fonts in both
// languages.
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKTransferLimitTableViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_limit_table_snapshot_test {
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

class TransferLimitTableSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TransferLimitTableSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(TransferLimitTableSnapshotTest, TwoAccounts) {
    auto limits = std::dynamic_pointer_cast<BKTransferLimitTableViewController>(
        fromStoryboard("transferLimitTableViewController"));
    ASSERT_TRUE(limits);
    limits->setAccNoList({
        {"0100123456000", "5000000", "4200000", "3000000", "2500000", "9000000", "8750000", "", ""},
        {"0100987654002", "1000000", "0", "500000", "500000", "20000000", "1250000", "", ""},
    });
    driver.showScreen(limits);
    driver.advance(1);
    expectScreenMatches("transfer_limits");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferLimitTableSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace transfer_limit_table_snapshot_test
