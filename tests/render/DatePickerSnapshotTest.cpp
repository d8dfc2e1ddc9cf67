/*
 * Draws the date picker with the real fonts for each language and calendar, and compares each
 * picture with the stored reference named in its parameter. The fixture pins the device and the
 * clock through the test environment, and installs Pango text metrics for the test's lifetime.
 * Each test sets the language and font size on the shared utility before building the picker, then
 * sets its type and mode.
 */
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TextMetrics.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/VXDatePickerView.h"

#include <gtest/gtest.h>

#include <string>

namespace date_picker_snapshot_test {
namespace {

struct PickerPicture {
    const char* reference;
    int language;
    std::int32_t type;
    std::int32_t mode;
};

// The date picker as a holder cell shows it (the storyboard's language font at the settings' size),
// built on 20 March 2024, 09:30 (Persian 1403/1/1), drawn with the real fonts.
class DatePickerSnapshotTest : public ::testing::TestWithParam<PickerPicture> {
protected:
    DatePickerSnapshotTest()
        : env(testing_support::TestEnvironment::Options{platform::DeviceProfile::phone(),
                                                        platform::Date{1'710'927'000}}) {
        // Real glyph measurement, so text widths in the picture follow the fonts actually drawn.
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    }
    // Cleared again so that later tests do not inherit the Pango metrics.
    ~DatePickerSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::TestEnvironment env;
};

TEST_P(DatePickerSnapshotTest, MatchesItsReference) {
    // The language index follows the cases below: 0 for the Persian references and 1 for the
    // English one.
    BKUtility::sharedUtility().setLanguage(GetParam().language);
    BKUtility::sharedUtility().setFontSize(16);
    auto picker = VXDatePickerView::initWithCoder(platform::Rect(0, 0, 320, 216));
    picker->setType(GetParam().type);
    picker->setMode(GetParam().mode);
    const auto picture = platform::snapshotView(*picker, 2);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (platform::Size{320, 216}));
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DatePickerSnapshotTest,
    ::testing::Values(
        PickerPicture{"date_picker_fa", 0, VXDatePickerView::kTypePersian, VXDatePickerView::kModeDate},
        PickerPicture{"date_picker_en", 1, VXDatePickerView::kTypePersian, VXDatePickerView::kModeDate},
        PickerPicture{"date_picker_hijri_time_fa", 0, VXDatePickerView::kTypeIslamic,
                      VXDatePickerView::kModeDateAndTime}),
    [](const ::testing::TestParamInfo<PickerPicture>& info) { return std::string(info.param.reference); });

} // namespace
} // namespace date_picker_snapshot_test
