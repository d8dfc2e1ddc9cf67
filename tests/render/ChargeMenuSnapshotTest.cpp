// The charge services menu as the customer sees it, drawn with the real fonts in both languages on a
// phone and a tablet: four full-size tiles in two rows.
#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace charge_menu_snapshot_test {
namespace {

// The texts the menu shows, fixed by the test so that the pictures change only when the menu does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKChargeServiceViewController_Title", {"Charge services", "خدمات شارژ"}},
    {"MESSAGECOMMAND_SCI_TITLE", {"Last charges", "آخرین شارژها"}},
    {"MESSAGECOMMAND_SCD_TITLE", {"Charges by day", "شارژهای یک روز"}},
    {"MESSAGECOMMAND_TCC_TITLE", {"Top-up", "شارژ مستقیم"}},
    {"MESSAGECOMMAND_SCCC_TITLE", {"Buy charge", "خرید شارژ"}},
};

struct Picture {
    const char* reference;
    platform::DeviceProfile device;
    int language;
    double scale;
};

class ChargeMenuSnapshotTest : public render_testing::ScreenSnapshotFixture<Picture> {
protected:
    ChargeMenuSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts, {GetParam().device}) {}
};

TEST_P(ChargeMenuSnapshotTest, FourTiles) {
    auto menu = BKScreenCatalog::make("BKChargeServiceViewController");
    ASSERT_TRUE(menu);
    driver.showScreen(menu);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(GetParam().scale);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), GetParam().device.screenSize);
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

// Tablets are pictured at one pixel a point to keep the references small.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndTablet, ChargeMenuSnapshotTest,
    ::testing::Values(Picture{"charge_menu_phone_fa", platform::DeviceProfile::phone(), 0, 2},
                      Picture{"charge_menu_phone_en", platform::DeviceProfile::phone(), 1, 2},
                      Picture{"charge_menu_tablet_fa", platform::DeviceProfile::tablet(), 0, 1},
                      Picture{"charge_menu_tablet_en", platform::DeviceProfile::tablet(), 1, 1}),
    render_testing::NamedByReference());

} // namespace
} // namespace charge_menu_snapshot_test
