// At every font size the settings offer, in English and in Persian, every screen shows each of its
// texts whole (on one line, or wrapped or shrunk into its frame, never far below the sizes offered) and
// no two of its texts cross; so does every screen on a tablet at its largest size. Screens are reached as
// a customer reaches them: pushed over the screen before, by a customer on the first run and by a
// returning one, with the bars' fonts the application sets at launch. At the largest size the longest
// numbers are typed into every form's bank-number fields, and every screen shows her a way back. Texts are
// laid out with the real fonts, as the window draws them.
#include "platform/services/DeviceProfile.h"
#include "tests/app/TextFitTestSupport.h"

#include <gtest/gtest.h>

namespace text_fit_every_screen_test {
namespace {

using TextFitEveryScreenTest = text_fit_test_support::TextFitTest;

TEST_F(TextFitEveryScreenTest, EveryScreenShowsItsTextsWholeAndApartAtEveryFontSize) {
    const auto sizes = offeredFontSizes();
    ASSERT_EQ(sizes.size(), 4u);
    expectEveryScreenWholeAndApart(sizes, "");
}

// The same on a tablet, whose screens lay their texts out in more room and at larger sizes: at the largest
// size, where the texts have the least room, so that the sweep costs a quarter of the phone's.
class TextFitEveryScreenOnATabletTest : public TextFitEveryScreenTest {
protected:
    TextFitEveryScreenOnATabletTest() : TextFitEveryScreenTest(platform::DeviceProfile::tablet()) {}
};

TEST_F(TextFitEveryScreenOnATabletTest, EveryScreenShowsItsTextsWholeAndApartAtTheLargestFontSize) {
    expectEveryScreenWholeAndApart({largestOfferedSize}, " on a tablet");
}

} // namespace
} // namespace text_fit_every_screen_test
