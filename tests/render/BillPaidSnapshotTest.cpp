// The paid-bills report as the customer opens it, drawn with the real fonts in both languages: the two
// date pickers on today's day under their captions, and the send row.
#include "payments/BKBillPaidViewController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bill_paid_snapshot_test {
namespace {

// The texts the screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKBillPaidViewController_Title", {"Paid bills", "قبض‌های پرداخت‌شده"}},
    {"APPLICATION_UI_FROM_DATE", {"From", "از تاریخ"}},
    {"APPLICATION_UI_TO_DATE", {"To", "تا تاریخ"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

// 2024-08-11 09:30 UTC: 21 Mordad 1403.
constexpr double kMordad21Of1403 = 1'723'368'600;

testing_support::TestEnvironment::Options onMordad21() {
    testing_support::TestEnvironment::Options options;
    options.wallStart = platform::Date{kMordad21Of1403};
    return options;
}

class BillPaidSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    BillPaidSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts, onMordad21()) {}
};

TEST_P(BillPaidSnapshotTest, BothDaysOnToday) {
    auto screen = screenFromStoryboard<BKBillPaidViewController>();
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    screen->tableView()->layoutIfNeeded();
    driver.advance(1);
    expectScreenMatches("bill_paid");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, BillPaidSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace bill_paid_snapshot_test
