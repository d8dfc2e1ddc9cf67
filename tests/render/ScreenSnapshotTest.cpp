#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "tests/render/TestScreens.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace render_testing;

TEST(ScreenSnapshotTest, PersianScreenMatchesItsReference) {
    testing_support::TestEnvironment env;
    auto screen = composeScreen(ScreenLanguage::Persian);
    auto picture = snapshotView(*screen, 2);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Size{320, 568}));
    expectSnapshotMatches(*picture, "persian_screen");
}

TEST(ScreenSnapshotTest, EnglishScreenMatchesItsReference) {
    testing_support::TestEnvironment env;
    auto screen = composeScreen(ScreenLanguage::English);
    auto picture = snapshotView(*screen, 2);
    ASSERT_TRUE(picture);
    expectSnapshotMatches(*picture, "english_screen");
}
