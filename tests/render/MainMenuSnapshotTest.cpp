#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/BKMainViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace main_menu_snapshot_test {
namespace {

struct MenuPicture {
    const char* reference;
    platform::DeviceProfile device;
    int language;
    double scale;
    // The settings' font size; 0 leaves the device's default.
    std::int64_t fontSize = 0;
};

// The main menu as the customer sees it after login, laid out and drawn with the real fonts.
class MainMenuSnapshotTest : public ::testing::TestWithParam<MenuPicture> {
protected:
    MainMenuSnapshotTest() : env({GetParam().device}) {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    }
    ~MainMenuSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(MainMenuSnapshotTest, MatchesItsReference) {
    BKUtility::sharedUtility().setLanguage(GetParam().language);
    if (GetParam().fontSize > 0)
        BKUtility::sharedUtility().setFontSize(GetParam().fontSize);
    auto menu = platform::ViewController::make<BKMainViewController>();
    menu->setDoNotUpdateAccInBackground(true);
    driver.showScreen(menu);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(GetParam().scale);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), GetParam().device.screenSize);
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

// Tablets are pictured at one pixel a point to keep the references small.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndTablet, MainMenuSnapshotTest,
    ::testing::Values(
        MenuPicture{"main_menu_phone_fa", platform::DeviceProfile::phone(), 0, 2},
        MenuPicture{"main_menu_phone_en", platform::DeviceProfile::phone(), 1, 2},
        // The largest size the theme screen offers on a phone: titles wrap or shrink
        // within their column.
        MenuPicture{"main_menu_phone_largest_font_fa", platform::DeviceProfile::phone(), 0, 2, 20},
        MenuPicture{"main_menu_phone_largest_font_en", platform::DeviceProfile::phone(), 1, 2, 20},
        MenuPicture{"main_menu_tablet_fa", platform::DeviceProfile::tablet(), 0, 1},
        MenuPicture{"main_menu_tablet_en", platform::DeviceProfile::tablet(), 1, 1}),
    [](const ::testing::TestParamInfo<MenuPicture>& info) { return std::string(info.param.reference); });

} // namespace
} // namespace main_menu_snapshot_test
