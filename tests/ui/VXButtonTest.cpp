/*
 * Tests VXButton in a key, visible window, each test with a fresh button framed at (10, 100, 100,
 * 120) and a target that counts touch-up-inside presses. Taps go through the window, so they
 * exercise hit-testing, the action and the ripple ring that circlelayer() exposes, timed by the
 * test environment's run loop.
 */
#include "ui/VXButton.h"
#include "platform/view/Application.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace vx_button_test {
namespace {

using platform::Rect;

class VXButtonTest : public ::testing::Test {
protected:
    VXButtonTest() {
        window = platform::Window::create(platform::Application::screenBounds());
        window->makeKeyAndVisible();
        button = platform::View::make<VXButton>(Rect(10, 100, 100, 120));
        window->addSubview(button);
        button->addTarget([this](platform::Control&) { ++presses; }, platform::ControlEventTouchUpInside);
    }
    // (60, 160) lies inside the button, which spans x 10 to 110 and y 100 to 220.
    void tap() { window->sendTap({60, 160}); }

    testing_support::TestEnvironment env;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<VXButton> button;
    int presses = 0;
};

TEST_F(VXButtonTest, LaysOutTheWellAndTheTitle) {
    // A 70-point well centred in the 100-point width starts at (100 - 70) / 2 = 15, and radius 35,
    // half of 70, makes it round.
    EXPECT_EQ(button->imageView()->frame(), Rect(15, 10, 70, 70));
    EXPECT_EQ(button->imageView()->layer().cornerRadius(), 35);
    EXPECT_EQ(button->titleLable()->frame(), Rect(0, 80, 100, 30));
    button->setTitle("حساب");
    EXPECT_EQ(button->titleLable()->text(), "حساب");
}

TEST_F(VXButtonTest, ATouchRipplesForOneSecondAndStillSendsItsAction) {
    tap();
    EXPECT_EQ(presses, 1);
    auto ring = button->circlelayer();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->frame(), Rect(15, 10, 70, 70));
    EXPECT_TRUE(ring->layer().borderColor()->hasSameComponents(*platform::Color::rgb255(212, 62, 55)));
    auto group = ring->layer().animationForKey("");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->animations.size(), 2u);
    EXPECT_EQ(group->animations[0]->keyPath, "transform.scale");
    EXPECT_EQ(group->animations[1]->keyPath, "opacity");

    // The ring lives exactly one second: still there at 0.99 s, gone at 1.0 s.
    env.runLoop().advance(platform::seconds(0.99));
    EXPECT_TRUE(button->circlelayer());
    env.runLoop().advance(platform::seconds(0.01));
    EXPECT_FALSE(button->circlelayer());
    EXPECT_EQ(button->subviews().size(), 2u);
}

TEST_F(VXButtonTest, ASecondTouchReplacesTheRingAndNoAnimationMeansNoRing) {
    tap();
    auto first = button->circlelayer();
    env.runLoop().advance(platform::seconds(0.5));
    tap();
    EXPECT_NE(button->circlelayer(), first);
    // Three subviews means the two fixed ones plus a single ring, the first one removed by the
    // second tap.
    EXPECT_EQ(button->subviews().size(), 3u) << "never more than one ring";
    env.runLoop().advance(platform::seconds(1));

    button->setShowAnimation(false);
    tap();
    EXPECT_FALSE(button->circlelayer());
    EXPECT_EQ(presses, 3);
}

TEST_F(VXButtonTest, TheRingTakesTheWellColourAtTheMomentOfTheTouch) {
    // A clear well must give the ring a border with alpha 0.
    button->imageView()->setBackgroundColor(platform::Color::clear());
    tap();
    EXPECT_EQ(button->circlelayer()->layer().borderColor()->alpha(), 0);
}

} // namespace
} // namespace vx_button_test
