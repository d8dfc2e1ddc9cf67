// Handing a screen on: a picture of it to the share sheet, a text to the message composer, each in a
// popover on a tablet; and the tile footers of the receipts.
#include "tests/ui/ScreenTestSupport.h"

#include "platform/media/Image.h"
#include "platform/render/JpegCodec.h"
#include "platform/services/ActivityTypes.h"
#include "platform/view/Control.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/PopoverController.h"
#include "platform/view/PopoverView.h"
#include "platform/view/TableView.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/RecordingShareSheets.h"
#include "ui/BKActionTileFooter.h"
#include "ui/BKScreenSharing.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <array>

namespace screen_sharing_test {
namespace {

using platform::MessageComposeResult;
using platform::Rect;

// A table screen that shares itself as the receipts do and closes its composer as they do.
class SharingScreen : public ProbeTableScreen, public platform::MessageComposeViewControllerDelegate {
public:
    // Every result is routed to BKCloseFinishedComposer, so the cancelled, sent and failed endings
    // all take the same closing path, which the composer test checks one by one.
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& composer,
                                                         MessageComposeResult result) override {
        BKCloseFinishedComposer(composer, result);
    }
    // Built from the screen itself, so the sharing helper lives exactly as long as the screen that
    // owns it.
    BKScreenSharing sharing{*this};
};

// Only the device profile differs from the default options; both fixtures below build their
// environment through this.
testing_support::TestEnvironment::Options onDevice(platform::DeviceProfile device) {
    testing_support::TestEnvironment::Options options;
    options.device = std::move(device);
    return options;
}

class ScreenSharingTest : public ScreenTest {
protected:
    // Phone unless a subclass passes another profile; the screen is shown here, so every test
    // starts with it already on display.
    explicit ScreenSharingTest(platform::DeviceProfile device = platform::DeviceProfile::phone())
        : ScreenTest(onDevice(std::move(device))) {
        driver.showScreen(screen);
    }

    // The screen goes along with the body; since the screen is a
    // MessageComposeViewControllerDelegate, its override above is the only shown code that closes
    // a composer.
    void sendText(std::string body) { screen->sharing.sendText(std::move(body), screen); }

    // Member initializers run before the constructor body, so the screen and both recorders
    // already exist when showScreen is called and record everything presented during the test.
    std::shared_ptr<SharingScreen> screen = platform::ViewController::make<SharingScreen>();
    testing_support::RecordingShareSheets sheets;
    testing_support::RecordingMessageComposers composers;
};

class TabletScreenSharingTest : public ScreenSharingTest {
protected:
    TabletScreenSharingTest() : ScreenSharingTest(platform::DeviceProfile::tablet()) {}

    // The popover points at half the view's width and a quarter of its height, any arrow allowed.
    void expectPopoverAtTheAnchor(const std::shared_ptr<platform::ViewController>& content) {
        // The popover belongs to the sharing helper, not to the presented content; it is asserted
        // before it is dereferenced.
        const auto& popover = screen->sharing.popover();
        ASSERT_TRUE(popover);
        EXPECT_EQ(popover->contentViewController(), content);
        EXPECT_TRUE(popover->isPopoverVisible());
        ASSERT_TRUE(popover->popoverView());
        const auto view = screen->view();
        const Rect bounds = view->bounds();
        // A zero-size rect at half the width and a quarter of the height, converted to window
        // coordinates; bounds of 768 by 1024 would give the point (384, 256).
        EXPECT_EQ(popover->popoverView()->anchorInWindow(),
                  view->convertRectToView(Rect(bounds.width() / 2, bounds.height() / 4, 0, 0), nullptr));
        EXPECT_EQ(popover->popoverView()->permittedArrowDirections(), platform::PopoverArrowDirectionAny);
        // On a tablet the content appears only in the popover, never also as a modal presentation.
        EXPECT_FALSE(screen->presentedViewController()) << "not modal as well";
    }
};

TEST_F(ScreenSharingTest, TheSheetGetsOneJpegOfTheViewAtTheDeviceScaleAndNoSocialPosting) {
    screen->sharing.sharePicture();
    // The presentation gets one tick before the sheet is inspected.
    driver.advance(1);

    // Exactly one sound plays, and only the picture share was triggered.
    EXPECT_EQ(env.sounds().played().size(), 1u) << "the tap sound";
    auto sheet = sheets.last();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    const auto& item = sheet->activityItems()[0];
    ASSERT_EQ(item.kind, platform::ActivityItem::Kind::JpegImage);
    // Decoding proves the payload is a real JPEG, not just bytes tagged as one.
    const auto picture = platform::decodeJPEG(item.jpegData);
    ASSERT_TRUE(picture);
    const double scale = platform::DeviceProfile::current().screenScale;
    // Pixel size is points times the device scale, truncated by the cast; 320 by 568 points at
    // scale 2 must decode as 640 by 1136.
    EXPECT_EQ(picture->width, static_cast<int>(screen->view()->bounds().width() * scale));
    EXPECT_EQ(picture->height, static_cast<int>(screen->view()->bounds().height() * scale));
    // Vector equality also checks order, so Facebook must come before Twitter.
    EXPECT_EQ(sheet->excludedActivityTypes(),
              (std::vector<std::string>{platform::UIActivityTypePostToFacebook,
                                        platform::UIActivityTypePostToTwitter}));
    // On a phone the sheet is presented modally and no popover is created.
    EXPECT_EQ(screen->presentedViewController(), sheet) << "modal on a phone";
    EXPECT_FALSE(screen->sharing.popover());
}

TEST_F(ScreenSharingTest, ASheetTintColoursTheSheetsButtonsAndNoneKeepsThePlatforms) {
    const auto tint = platform::Color::rgb255(12, 0, 240);
    screen->sharing.sharePicture(tint);
    driver.advance(1);
    auto tinted = sheets.last();
    ASSERT_TRUE(tinted);
    EXPECT_EQ(tinted->view()->tintColor(), tint);
    // The tinted sheet is dismissed first, so the second share can present a sheet of its own.
    sheets.cancel();
    driver.advance(1);

    screen->sharing.sharePicture();
    driver.advance(1);
    // A fresh sheet is built for each share; an untinted share leaves tintColor unset instead of
    // reusing the earlier tint.
    ASSERT_NE(sheets.last(), tinted);
    EXPECT_FALSE(sheets.last()->view()->tintColor());
}

TEST_F(ScreenSharingTest, ASilentDeviceSharesWithoutTheTap) {
    // This flag lives on the shared utility, not on the screen or the environment.
    BKUtility::sharedUtility().setSilent(true);
    screen->sharing.sharePicture();
    driver.advance(1);
    sheets.cancel();
    driver.advance(1);
    sendText("x");
    // Silence only drops the tap sound; the sheet and the composer are still each created once.
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_EQ(sheets.sheets().size(), 1u);
    EXPECT_EQ(composers.composers().size(), 1u);
}

TEST_F(ScreenSharingTest, TheComposerHasNoRecipientsAndTheBodyAndClosesOnEachEnding) {
    // The same screen is reused for each result, so every pass also checks that the previous
    // composer was closed and a new one can be presented.
    for (const auto result :
         {MessageComposeResult::Cancelled, MessageComposeResult::Sent, MessageComposeResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        sendText("Transfer of 1,000 Rial\nTrace 123");
        driver.advance(1);
        auto composer = composers.last();
        ASSERT_TRUE(composer);
        EXPECT_TRUE(composer->recipients().empty());
        // The body, newline included, reaches the composer unchanged.
        EXPECT_EQ(composer->body(), "Transfer of 1,000 Rial\nTrace 123");
        EXPECT_EQ(screen->presentedViewController(), composer);
        composers.finish(result);
        driver.advance(1);
        EXPECT_FALSE(screen->presentedViewController());
    }
}

TEST_F(TabletScreenSharingTest, TheSheetAndTheComposerShowInAPopoverTheScreenHolds) {
    screen->sharing.sharePicture();
    driver.advance(1);
    expectPopoverAtTheAnchor(sheets.last());
    sheets.cancel();
    driver.advance(1);
    // Cancelling hides the popover but keeps the object, so popover() is still non-null here and
    // again for the composer.
    EXPECT_FALSE(screen->sharing.popover()->isPopoverVisible());

    sendText("body");
    driver.advance(1);
    expectPopoverAtTheAnchor(composers.last());
    composers.finish(MessageComposeResult::Sent);
    driver.advance(1);
    EXPECT_FALSE(screen->sharing.popover()->isPopoverVisible());
}

// --- The footer -------------------------------------------------------------------------------------

struct FooterCase {
    // Chooses the tablet or the phone profile for the environment.
    bool tablet;
    // Expected frame of the middle tile's title label, in the tile's own coordinates.
    Rect middleTitle;
};

class ActionTileFooterTest : public ::testing::TestWithParam<FooterCase> {
protected:
    // GetParam is already usable in a TestWithParam constructor, so the device is chosen before
    // env is built.
    ActionTileFooterTest()
        : env(onDevice(GetParam().tablet ? platform::DeviceProfile::tablet()
                                         : platform::DeviceProfile::phone())) {
        BKUtility::sharedUtility().setLanguage(1);
    }
    testing_support::TestEnvironment env;
};

TEST_P(ActionTileFooterTest, ThreeTilesCentredOnTheBottomEdgeAtFifthsAndHalf) {
    std::vector<int> taps;
    // Only the middle tile passes true as its last field, and only that tile's title frame depends
    // on the device.
    const auto footer = BKMakeActionTileFooter(
        300, {BKActionTile{"share.png", "APPLICATION_UI_SHARE", [&] { taps.push_back(1); }, false},
              BKActionTile{"sms.png", "APPLICATION_UI_SMS", [&] { taps.push_back(2); }, true},
              BKActionTile{"save.png", "APPLICATION_UI_SAVE", [&] { taps.push_back(3); }, false}});
    // The footer is 80 tall while each tile is 120 tall from y 20, so a tile's vertical centre, 20
    // + 60 = 80, sits on the bottom edge.
    EXPECT_EQ(footer->frame(), Rect(0, 0, 300, 80));
    ASSERT_EQ(footer->subviews().size(), 3u);
    // One fifth, one half and four fifths of 300.
    const double centres[] = {60, 150, 240};
    const char* images[] = {"share.png", "sms.png", "save.png"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto tile = std::dynamic_pointer_cast<VXButton>(footer->subviews()[i]);
        ASSERT_TRUE(tile);
        // Tiles are 100 wide, so x is the centre minus 50; a centre of 60 gives x 10.
        EXPECT_EQ(tile->frame(), Rect(centres[i] - 50, 20, 100, 120));
        EXPECT_EQ(tile->tag(), 1);
        ASSERT_TRUE(tile->imageView()->image());
        EXPECT_EQ(tile->imageView()->image()->name(), images[i]);
        EXPECT_EQ(tile->titleLable()->numberOfLines(), 2);
        // Titles overhang the tile by 20 on each side (140 against 100) and start at y 80; on a
        // tablet the middle title starts 20 higher at y 60 and is 90 tall instead of 60.
        EXPECT_EQ(tile->titleLable()->frame(), i == 1 ? GetParam().middleTitle : Rect(-20, 80, 140, 60));
        // Firing touch-up-inside runs the tile's callback; the tap order then proves subview order
        // matches argument order.
        tile->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    }
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 3}));
}

TEST_P(ActionTileFooterTest, ASingleTileStandsAtHalfTheWidth) {
    int taps = 0;
    const auto footer = BKMakeSingleActionTileFooter(
        300, BKActionTile{"share.png", "APPLICATION_UI_SHARE", [&] { ++taps; }, false});
    EXPECT_EQ(footer->frame(), Rect(0, 0, 300, 80));
    ASSERT_EQ(footer->subviews().size(), 1u);
    auto tile = std::dynamic_pointer_cast<VXButton>(footer->subviews()[0]);
    ASSERT_TRUE(tile);
    // A centre of 150 minus half the width of 100 gives x 100.
    EXPECT_EQ(tile->frame(), Rect(100, 20, 100, 120));
    EXPECT_EQ(tile->titleLable()->frame(), Rect(-20, 80, 140, 60));
    tile->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
}

// Two tiles stand at the quarters 10 above the bottom edge, or where the outer two of three stand.
// Neither is the middle one: no title is raised on a tablet.
TEST_P(ActionTileFooterTest, TwoTilesStandAtTheQuartersOrTheOuterFifths) {
    // Quarters of 300 are 75 and 225; a top of 10 puts tile centres at y 70, against 20 and y 80
    // for the outer fifths.
    const struct {
        BKTilePairPlacement placement;
        std::array<double, 2> centres;
        double top;
    } cases[] = {{BKTilePairPlacement::Quarters, {75, 225}, 10},
                 {BKTilePairPlacement::OuterFifths, {60, 240}, 20}};
    for (const auto& c : cases) {
        // The two cases differ in top, so it labels which one failed.
        SCOPED_TRACE(c.top);
        std::vector<int> taps;
        const auto footer = BKMakeActionTilePairFooter(
            300,
            {BKActionTile{"share.png", "APPLICATION_UI_SHARE", [&] { taps.push_back(1); }, false},
             BKActionTile{"sms.png", "APPLICATION_UI_SMS", [&] { taps.push_back(2); }, false}},
            c.placement);
        EXPECT_EQ(footer->frame(), Rect(0, 0, 300, 80));
        ASSERT_EQ(footer->subviews().size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            auto tile = std::dynamic_pointer_cast<VXButton>(footer->subviews()[i]);
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->frame(), Rect(c.centres[i] - 50, c.top, 100, 120));
            EXPECT_EQ(tile->tag(), 1);
            EXPECT_EQ(tile->titleLable()->frame(), Rect(-20, 80, 140, 60));
            tile->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
        }
        EXPECT_EQ(taps, (std::vector<int>{1, 2}));
    }
}

// The name generator yields the suffixes Phone and Tablet, which must stay distinct and valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ActionTileFooterTest,
                         ::testing::Values(FooterCase{false, Rect(-20, 80, 140, 60)},
                                           FooterCase{true, Rect(-20, 60, 140, 90)}),
                         [](const ::testing::TestParamInfo<FooterCase>& info) {
                             return std::string(info.param.tablet ? "Tablet" : "Phone");
                         });

} // namespace
} // namespace screen_sharing_test
