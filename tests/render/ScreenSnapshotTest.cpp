/*
 * Draws screens from composeScreen and composeTableScreen in Persian and English at scale 2 and
 * compares each picture with its stored reference through expectSnapshotMatches. Two tests picture
 * a composed screen view on its own. The other two put the table screen in a key window, show an
 * alert over it, run the loop for a second and picture the whole screen. Text is measured with the
 * Pango metrics for each test's lifetime.
 */
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/AlertView.h"
#include "platform/view/Application.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "tests/render/TestScreens.h"

#include <gtest/gtest.h>

namespace screen_snapshot_test {
namespace {

using namespace platform;
using namespace render_testing;

// Pictures are laid out with the fonts they are drawn with, as the running application does.
class ScreenSnapshotTest : public ::testing::Test {
protected:
    // The shared metrics must be in place before any screen is composed, since its layout measures
    // text through them.
    ScreenSnapshotTest() { TextMetrics::setShared(std::make_shared<PangoTextMetrics>()); }
    // Cleared so that a later test does not keep this test's metrics.
    ~ScreenSnapshotTest() override { TextMetrics::setShared(nullptr); }

    testing_support::TestEnvironment env;
};

TEST_F(ScreenSnapshotTest, PersianScreenMatchesItsReference) {
    auto screen = composeScreen(ScreenLanguage::Persian);
    auto picture = snapshotView(*screen, 2);
    ASSERT_TRUE(picture);
    // Only the Persian pictures also check the size, so the references keep the phone's 320 by
    // 568.
    EXPECT_EQ(picture->size(), (Size{320, 568}));
    expectSnapshotMatches(*picture, "persian_screen");
}

TEST_F(ScreenSnapshotTest, EnglishScreenMatchesItsReference) {
    auto screen = composeScreen(ScreenLanguage::English);
    auto picture = snapshotView(*screen, 2);
    ASSERT_TRUE(picture);
    expectSnapshotMatches(*picture, "english_screen");
}

// The table screen in a window with an alert shown over it, pictured as the whole screen.
std::shared_ptr<Image> tableWithAlert(testing_support::TestEnvironment& env, ScreenLanguage language) {
    auto window = Window::create(Application::screenBounds());
    window->addSubview(composeTableScreen(language));
    window->makeKeyAndVisible();
    const bool persian = language == ScreenLanguage::Persian;
    auto alert = AlertView::create(persian ? "انتقال وجه" : "Transfer",
                                   persian ? "آیا از انتقال ۵۰۰٬۰۰۰ ریال مطمئن هستید؟"
                                           : "Are you sure you want to transfer 500,000 Rials?",
                                   nullptr, persian ? "انصراف" : "Cancel", {persian ? "تایید" : "OK"});
    alert->show();
    // One second of the run loop lets the shown alert be laid out and drawn before the screen is
    // pictured.
    env.runLoop().advance(seconds(1));
    // The whole screen is pictured, not the window alone, so the alert over the table is in the
    // picture.
    return snapshotScreen(2);
}

TEST_F(ScreenSnapshotTest, PersianTableUnderAnAlertMatchesItsReference) {
    auto picture = tableWithAlert(env, ScreenLanguage::Persian);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Size{320, 568}));
    expectSnapshotMatches(*picture, "persian_table_alert");
}

TEST_F(ScreenSnapshotTest, EnglishTableUnderAnAlertMatchesItsReference) {
    auto picture = tableWithAlert(env, ScreenLanguage::English);
    ASSERT_TRUE(picture);
    expectSnapshotMatches(*picture, "english_table_alert");
}

} // namespace
} // namespace screen_snapshot_test
