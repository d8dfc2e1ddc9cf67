// The nearby-branches map as the customer sees it on a phone, drawn with the real fonts in both
// languages, after the first fix among the shipped branches: the base map, the radius's disc, the pins
// within it, the user's mark, the slider with its labels and a tapped branch's address and telephone.
#include "platform/view/Label.h"
#include "platform/view/MapView.h"
#include "settings_info/BKGyroMapViewController.h"
#include "testing/NearbyMapFix.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

namespace nearby_map_snapshot_test {
namespace {

const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKGyroMapViewController_Title", {"Nearby branches", "شعبه‌های نزدیک"}},
    {"APPLICATION_UI_TEL", {"Telephone: %@", "تلفن: %@"}},
};

class NearbyMapSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    NearbyMapSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(NearbyMapSnapshotTest, AfterTheFirstFixWithABranchTapped) {
    auto screen = screenFromStoryboard<BKGyroMapViewController>();
    ASSERT_TRUE(screen);
    testing_support::showNearbyMapAfterFirstFix(driver, screen);
    const auto& map = *screen->rotatingMap();
    ASSERT_FALSE(map.annotations().empty());
    driver.tap(map.viewForAnnotation(map.annotations().back().get()));
    driver.advance(1);
    ASSERT_FALSE(driver.visibleAlert());
    expectScreenMatches("nearby_map");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NearbyMapSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace nearby_map_snapshot_test
