// The exchange-rate screen as the customer sees it on a phone, drawn with the real fonts in both
// languages: the code row under its hint, the 28 currency buttons under the chosen currency's name, and
// the send row.
#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Button.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "settings_info/BKExchangeViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

namespace exchange_screen_snapshot_test {
namespace {

// The texts the screen shows, pinned by the test so that the pictures change only when the screen
// does. Each key gives an English and a Persian text, and "EUR" is pinned too, because the chosen
// currency's name is drawn above the buttons.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKExchangeViewController_Title", {"Exchange rates", "نرخ ارز"}},
    {"APPLICATION_UI_CURRENCYNOTFOUND",
     {"Type the code if your currency has no button.",
      "اگر ارز شما دکمه‌ای ندارد، کد آن را بنویسید."}},
    {"APPLICATION_UI_CURRENCYCODE", {"Currency code", "کد ارز"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"EUR", {"Euro", "یورو"}},
};

class ExchangeScreenSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    ExchangeScreenSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(ExchangeScreenSnapshotTest, TheEuroChosen) {
    auto screen = screenFromStoryboard<BKExchangeViewController>();
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    // The table is laid out before its cell is asked for, so that the first row of the currency
    // section already has a cell to return.
    screen->tableView()->layoutIfNeeded();
    const auto cell =
        screen->tableView()->cellForRowAtIndexPath({BKExchangeViewController::kCurrencySection, 0});
    ASSERT_TRUE(cell);
    // Every button in that cell titled "EUR" is tapped. If none is found, nothing is tapped, and
    // the picture then differs from its reference.
    for (const auto& view : cell->contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
            button && button->currentTitle() == "EUR")
            driver.tap(button);
    driver.advance(1);
    // One more tick lets the choice reach the screen before the whole screen is captured and
    // compared with the picture named by the parameter.
    const auto image = platform::snapshotScreen(2);
    ASSERT_TRUE(image);
    render_testing::expectSnapshotMatches(*image, picture().reference);
}

// Two pictures, each a reference name and a language (0 Persian, 1 English). NamedByReference
// names each instance after its reference.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ExchangeScreenSnapshotTest,
                         ::testing::Values(render_testing::ScreenPicture{"exchange_screen_phone_fa", 0},
                                           render_testing::ScreenPicture{"exchange_screen_phone_en", 1}),
                         render_testing::NamedByReference());

} // namespace
} // namespace exchange_screen_snapshot_test
