// The exchange-rate screen as the customer sees it on a phone, drawn with the real fonts in both
// languages: the code row under its hint, the 28 currency buttons under the chosen currency's name, and
// the send row.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Button.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextMetrics.h"
#include "settings_info/BKExchangeViewController.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKExchangeViewController_Title", {"Exchange rates", "نرخ ارز"}},
    {"APPLICATION_UI_CURRENCYNOTFOUND",
     {"Type the code if your currency has no button.",
      "اگر ارز شما دکمه‌ای ندارد، کد آن را بنویسید."}},
    {"APPLICATION_UI_CURRENCYCODE", {"Currency code", "کد ارز"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"EUR", {"Euro", "یورو"}},
};

struct Picture {
    const char* reference;
    int language;
};

class ExchangeScreenSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    ExchangeScreenSnapshotTest() : env({platform::DeviceProfile::phone()}) {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~ExchangeScreenSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(ExchangeScreenSnapshotTest, TheEuroChosen) {
    auto screen = std::dynamic_pointer_cast<BKExchangeViewController>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(std::string(BKExchangeViewController::kIdentifier)));
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    screen->tableView()->layoutIfNeeded();
    const auto cell =
        screen->tableView()->cellForRowAtIndexPath({BKExchangeViewController::kCurrencySection, 0});
    ASSERT_TRUE(cell);
    for (const auto& view : cell->contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
            button && button->currentTitle() == "EUR")
            driver.tap(button);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ExchangeScreenSnapshotTest,
                         ::testing::Values(Picture{"exchange_screen_phone_fa", 0},
                                           Picture{"exchange_screen_phone_en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
