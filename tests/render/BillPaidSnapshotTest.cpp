// The paid-bills report as the customer opens it, drawn with the real fonts in both languages: the two
// date pickers on today's day under their captions, and the send row.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "payments/BKBillPaidViewController.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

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

struct Picture {
    const char* reference;
    int language;
};

testing_support::TestEnvironment::Options onMordad21() {
    testing_support::TestEnvironment::Options options;
    options.wallStart = platform::Date{kMordad21Of1403};
    return options;
}

class BillPaidSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    BillPaidSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~BillPaidSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env{onMordad21()};
    testing_support::Driver driver{env};
};

TEST_P(BillPaidSnapshotTest, BothDaysOnToday) {
    auto screen = std::dynamic_pointer_cast<BKBillPaidViewController>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(std::string(BKBillPaidViewController::kIdentifier)));
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    screen->tableView()->layoutIfNeeded();
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("bill_paid_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, BillPaidSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
