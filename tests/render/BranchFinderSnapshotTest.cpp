// The branch finder as the customer sees it on a phone, drawn with the real fonts in both languages: as
// it opens, on the region of the shipped branches; and after finding a branch, the code and the round
// Go button, the hint, the map with the branch's pin in the middle, and the branch's address and
// telephone under it.
#include "platform/render/Snapshot.h"
#include "settings_info/BKMapViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/VXButton.h"
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

namespace branch_finder_snapshot_test {
namespace {

const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKMapViewController_Title", {"Branch finder", "یافتن شعبه"}},
    {"APPLICATION_UI_MAPDESC",
     {"Type a branch code and tap the search button.", "کد شعبه را بنویسید و دکمه جستجو را بزنید."}},
};

class BranchFinderSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    BranchFinderSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(BranchFinderSnapshotTest, TheBranchOfCodeTwelveFound) {
    auto screen = screenFromStoryboard<BKMapViewController>();
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    testing_support::typeKeyByKey(driver, screen->branchCode(), "12");
    driver.tap(screen->buttonGo());
    driver.advance(2);
    ASSERT_EQ(screen->mapView()->annotations().size(), 1u);
    expectScreenMatches("branch_finder_phone");
}

// Before any search: the map on the region of the shipped branches, its degree labels apart.
TEST_P(BranchFinderSnapshotTest, OpensOnTheBranchesRegion) {
    auto screen = screenFromStoryboard<BKMapViewController>();
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("branch_finder_open");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BranchFinderSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace branch_finder_snapshot_test
