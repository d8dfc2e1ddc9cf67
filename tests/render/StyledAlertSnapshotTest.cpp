/*
 * Renders the styled alert dialog once per language and compares a picture of the screen with a
 * stored reference. Each AlertPicture row drives one test instance. The fixture installs
 * Pango-based text metrics before the body runs and clears them afterwards. The body sets the
 * language, opens a plain window and shows the alert. It then lets the driver advance, types into
 * the field, and snapshots the screen at scale 2.
 */
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Application.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/VXStyledAlertView.h"

#include <gtest/gtest.h>

#include <string>

namespace styled_alert_snapshot_test {
namespace {

// One row of the parameter table. `reference` names both the expected picture and the test
// instance, `language` goes to setLanguage as it stands, and the remaining strings fill the alert
// and its field.
struct AlertPicture {
    const char* reference;
    int language;
    const char* title;
    const char* message;
    const char* cancel;
    const char* save;
    const char* placeholder;
    const char* typed;
};

// The save-a-destination dialog as the customer sees it over a plain screen: title, message, one
// field with a name typed in, the keyboard up, drawn with the real fonts.
class StyledAlertSnapshotTest : public ::testing::TestWithParam<AlertPicture> {
protected:
    // Text measurement has to be installed before any view lays out text, so it is set here, ahead
    // of the test body.
    StyledAlertSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    }
    // Cleared so that tests run after this one do not inherit the Pango metrics.
    ~StyledAlertSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(StyledAlertSnapshotTest, MatchesItsReference) {
    const auto& picture = GetParam();
    BKUtility::sharedUtility().setLanguage(picture.language);
    auto screen = platform::Window::create(platform::Application::screenBounds());
    screen->setBackgroundColor(platform::Color::rgb255(230, 236, 245));
    screen->makeKeyAndVisible();

    auto alert = VXStyledAlertView::dialogWithTitleMessage(picture.title, picture.message);
    alert->addButtonWithTitle(picture.cancel);
    alert->addButtonWithTitle(picture.save);
    alert->addTextFieldWithPlaceholderSecure(picture.placeholder, false);
    alert->showWithAnimation(VXStyledAlertAnimationDefault);
    // The driver runs once before typing, so the alert is shown when the text arrives.
    driver.advance(1);
    driver.type(picture.typed);

    // A null picture stops the test here instead of being dereferenced below.
    const auto image = platform::snapshotScreen(2);
    ASSERT_TRUE(image);
    render_testing::expectSnapshotMatches(*image, picture.reference);
    // The alert is hidden, and the driver runs once more, before the fixture's destructor clears
    // the text metrics.
    alert->hide();
    driver.advance(1);
}

// Instances are named after their reference, for example "styled_alert_fa", so a failing run names
// the picture that differed.
INSTANTIATE_TEST_SUITE_P(
    PersianAndEnglish, StyledAlertSnapshotTest,
    ::testing::Values(AlertPicture{"styled_alert_fa", 0, "ذخیره مقصد", "برای این مقصد یک نام وارد کنید.",
                                   "انصراف", "ذخیره", "نام", "خانه"},
                      AlertPicture{"styled_alert_en", 1, "Save destination",
                                   "Enter a name for this destination.", "Cancel", "Save", "Name", "Home"}),
    [](const ::testing::TestParamInfo<AlertPicture>& info) { return std::string(info.param.reference); });

} // namespace
} // namespace styled_alert_snapshot_test
