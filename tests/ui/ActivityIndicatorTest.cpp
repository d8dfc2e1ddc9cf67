/*
 * Tests a full-screen overlay that, once started, lays itself over the key window, swallows taps,
 * shows a pulsing ring in the middle and takes a picture of the screen behind it as its
 * background. The fixture builds a window with a red background and a button whose taps are
 * counted, so each test can tell whether a tap reached the button or stopped at the overlay.
 * Pictures are checked by sampling one pixel. The last two tests cover an alert window holding key
 * status and no key window at all.
 */
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Layer.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"
#include "ui/VXActivityIndicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace activity_indicator_test {
namespace {

using platform::Application;
using platform::View;

// A phone (320 x 568) with a key window holding one button in the middle.
class ActivityIndicatorTest : public ::testing::Test {
protected:
    // The window spans the screen bounds, and its red background is the colour the picture tests
    // expect to sample.
    ActivityIndicatorTest() {
        window = platform::Window::create(Application::screenBounds());
        window->setBackgroundColor(platform::Color::rgba(1, 0, 0, 1));
        window->makeKeyAndVisible();
        // The button covers x 100 to 220 and y 250 to 310, so the tap point (160, 280) used
        // throughout lands on it.
        button = View::make<platform::Button>(platform::Rect{100, 250, 120, 60});
        button->addTarget([this](platform::Control&) { ++buttonTaps; }, platform::ControlEventTouchUpInside);
        window->addSubview(button);
    }
    // Clears the shared application after each test so the windows made here don't stay on for the
    // next one.
    ~ActivityIndicatorTest() override { Application::resetShared(); }

    // Looks only at the fixture window's direct subviews and compares by address, so an overlay
    // placed on any other window counts as absent.
    bool onWindow(const VXActivityIndicator& overlay) const {
        const auto& subviews = window->subviews();
        return std::any_of(subviews.begin(), subviews.end(),
                           [&](const auto& v) { return v.get() == &overlay; });
    }

    // Members are built before the constructor body runs, so the environment exists before the
    // window is created.
    testing_support::TestEnvironment env;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::Button> button;
    int buttonTaps = 0;
};

TEST_F(ActivityIndicatorTest, DefaultsAreOwnBlurAndBlackRing) {
    auto overlay = View::make<VXActivityIndicator>();
    // 3 is the default blur setting, which the lightening test below relies on.
    EXPECT_EQ(overlay->blurEffect(), 3);
    ASSERT_TRUE(overlay->styleColor());
    EXPECT_TRUE(overlay->styleColor()->hasSameComponents(*platform::Color::black()));
    EXPECT_EQ(overlay->className(), "VXActivityIndicator");
}

TEST_F(ActivityIndicatorTest, StartedOverlayCoversTheWindowAndSwallowsTaps) {
    window->sendTap({160, 280});
    ASSERT_EQ(buttonTaps, 1);

    auto overlay = View::make<VXActivityIndicator>();
    overlay->startAnimating();
    // The frame equals the 320 x 568 screen bounds, so every point of the window lies under the
    // overlay.
    EXPECT_EQ(overlay->frame(), (platform::Rect{0, 0, 320, 568}));
    ASSERT_FALSE(window->subviews().empty());
    // The last subview is the topmost one, which is why taps stop at the overlay.
    EXPECT_EQ(window->subviews().back().get(), overlay.get());
    // (160, 280) lies inside both the button and the ring's frame, yet the hit still goes to the
    // overlay.
    EXPECT_EQ(window->sendTap({160, 280}).get(), overlay.get()); // the ring takes no taps itself
    EXPECT_EQ(window->sendTap({5, 5}).get(), overlay.get());
    EXPECT_EQ(buttonTaps, 1);

    overlay->stopAnimating();
    // Stopping takes the overlay off the window, and the next tap reaches the button again.
    EXPECT_FALSE(onWindow(*overlay));
    window->sendTap({160, 280});
    EXPECT_EQ(buttonTaps, 2);
}

TEST_F(ActivityIndicatorTest, RingSitsInTheMiddleAndPulsesForEver) {
    auto overlay = View::make<VXActivityIndicator>();
    overlay->setStyleColor(platform::Color::orange());
    overlay->startAnimating();
    const auto& ring = overlay->ring();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->superview().get(), overlay.get());
    // The 10-point ring is centred on the screen: 320 / 2 - 5 = 155 and 568 / 2 - 5 = 279.
    EXPECT_EQ(ring->frame(), (platform::Rect{155, 279, 10, 10}));
    EXPECT_EQ(ring->layer().borderWidth(), 1.0);
    // Half the 10-point side, which turns the square layer into a circle.
    EXPECT_EQ(ring->layer().cornerRadius(), 5.0);
    EXPECT_EQ(ring->layer().borderColor(), overlay->styleColor());

    auto pulse = ring->layer().animationForKey("");
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->keyPath, "transform.scale");
    EXPECT_EQ(std::get<double>(pulse->fromValue), 1.0);
    EXPECT_EQ(std::get<double>(pulse->toValue), 3.0);
    EXPECT_EQ(pulse->duration, 1.0);
    EXPECT_EQ(pulse->timing, platform::AnimationCurve::EaseInOut);
    EXPECT_TRUE(pulse->autoreverses);
    EXPECT_FALSE(pulse->removedOnCompletion);
    // Auto-reversal combined with endless repetition gives an infinite active duration.
    EXPECT_TRUE(std::isinf(pulse->activeDuration()));

    // Sixty seconds later the same animation object is still attached, since it is never removed
    // on completion and never finishes.
    env.runLoop().advance(platform::seconds(60));
    EXPECT_EQ(ring->layer().animationForKey(""), pulse);
}

// The colour at the middle of the overlay's background picture, as 0xRRGGBB.
std::uint32_t middleColour(const VXActivityIndicator& overlay) {
    const auto& image = overlay.backgroundPatternImage();
    // The sentinel is larger than 0xFFFFFF, so it can never equal a masked colour, and a missing
    // picture fails every colour check.
    if (!image || !image->pixels())
        return 0xDEADBEEF;
    const auto& pixels = *image->pixels();
    // Samples half the width and a quarter of the height and drops the alpha byte; in a picture
    // 320 wide and 568 high that is (160, 142), above the button, so it reads the window
    // background.
    return pixels.at(pixels.width / 2, pixels.height / 4) & 0xFFFFFFu;
}

TEST_F(ActivityIndicatorTest, EachStartTakesAFreshPictureOfTheScreen) {
    auto first = View::make<VXActivityIndicator>();
    first->setBlurEffect(7); // the picture untreated
    first->startAnimating();
    // Left untreated, the sample equals the red window background.
    EXPECT_EQ(middleColour(*first), 0xFF0000u);
    first->stopAnimating();

    // Turning the window blue shows that the second overlay took a new picture and did not reuse
    // the first one.
    window->setBackgroundColor(platform::Color::rgba(0, 0, 1, 1));
    auto second = View::make<VXActivityIndicator>();
    second->setBlurEffect(7);
    second->startAnimating();
    EXPECT_EQ(middleColour(*second), 0x0000FFu);
    // A stopped overlay keeps no picture: nothing would show it again.
    EXPECT_FALSE(first->backgroundPatternImage());
}

TEST_F(ActivityIndicatorTest, OwnBlurLightensThePicture) {
    auto overlay = View::make<VXActivityIndicator>();
    overlay->startAnimating();
    const auto colour = middleColour(*overlay);
    // Red under white at 0.3: red stays full, green and blue rise to about 77.
    EXPECT_EQ(colour >> 16, 0xFFu);
    // A tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(static_cast<int>((colour >> 8) & 0xFF), 77, 2);
    EXPECT_NEAR(static_cast<int>(colour & 0xFF), 77, 2);
}

TEST_F(ActivityIndicatorTest, TwoStartedOverlaysStayUntilEachIsStopped) {
    auto first = View::make<VXActivityIndicator>();
    auto second = View::make<VXActivityIndicator>();
    first->startAnimating();
    second->startAnimating();
    EXPECT_TRUE(onWindow(*first));
    EXPECT_TRUE(onWindow(*second));
    first->stopAnimating();
    EXPECT_FALSE(onWindow(*first));
    EXPECT_TRUE(onWindow(*second));
    // The second overlay was added last, so it is topmost and still takes the tap.
    EXPECT_EQ(window->sendTap({160, 280}).get(), second.get());
}

// A command sent from an alert's button starts while the alert's window is key; that window leaves
// with the alert, the overlay must stay over the screen.
TEST_F(ActivityIndicatorTest, WhileAnAlertsWindowIsKeyTheOverlayCoversTheApplicationsWindow) {
    auto alertWindow = platform::Window::create(Application::screenBounds());
    alertWindow->setWindowLevel(platform::Window::LevelAlert);
    alertWindow->setBackgroundColor(platform::Color::rgba(0, 1, 0, 1));
    alertWindow->makeKeyAndVisible();
    // The alert window was made key after the fixture's window, so it now holds key status.
    ASSERT_EQ(Application::shared().keyWindow(), alertWindow);

    auto overlay = View::make<VXActivityIndicator>();
    overlay->setBlurEffect(7);
    overlay->startAnimating();
    EXPECT_TRUE(onWindow(*overlay));
    // The overlay went to the fixture's window, not to the key alert window.
    EXPECT_TRUE(alertWindow->subviews().empty());
    EXPECT_EQ(middleColour(*overlay), 0xFF0000u) << "the picture is of the screen, not of the alert";

    alertWindow->setHidden(true);
    // After hiding the alert window, the application is told about it so that it stops treating
    // that window as showing.
    Application::shared().windowWasHidden(alertWindow.get());
    // The tap is routed through the application rather than through a window, and it still ends on
    // the overlay and never reaches the button.
    EXPECT_EQ(Application::shared().sendTap({160, 280}).get(), overlay.get());
    EXPECT_EQ(buttonTaps, 0);
}

TEST_F(ActivityIndicatorTest, WithoutAKeyWindowThereIsNoPictureAndNothingIsShown) {
    // With no window left there is no key window to photograph or to cover.
    Application::resetShared();
    auto overlay = View::make<VXActivityIndicator>();
    EXPECT_FALSE(overlay->getBlurredImage());
    overlay->startAnimating();
    // Starting then adds the overlay nowhere and leaves it with no picture.
    EXPECT_FALSE(overlay->superview());
    EXPECT_FALSE(overlay->backgroundPatternImage());
}

} // namespace
} // namespace activity_indicator_test
