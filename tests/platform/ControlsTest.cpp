/*
 * Tests that a Switch and a Slider send their control events only for the user's own actions: taps
 * and userSetValue. Programmatic setters stay silent, and a disabled control ignores the user. The
 * fixture makes a key, visible window, and `record` logs every ValueChanged and TouchUpInside.
 */
#include "platform/view/Application.h"
#include "platform/view/Slider.h"
#include "platform/view/Switch.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls_test {
namespace {

using namespace platform;

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() {
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
    }
    // The shared application is reset so the next test starts from scratch.
    ~ControlsTest() override { Application::resetShared(); }

    void record(Control& control) {
        control.addTarget([this](Control&) { log.push_back("changed"); }, ControlEventValueChanged);
        control.addTarget([this](Control&) { log.push_back("up-inside"); }, ControlEventTouchUpInside);
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    std::vector<std::string> log;
};

TEST_F(ControlsTest, SwitchFlipsOnATapOnlyAndKeepsItsSize) {
    auto toggle = View::make<Switch>(Rect(100, 100, 200, 200));
    // The switch keeps the requested origin but uses its own 51 x 31 size.
    EXPECT_EQ(toggle->frame(), Rect(100, 100, 51, 31));
    window->addSubview(toggle);
    record(*toggle);

    // A programmatic change sends no event, even when animated.
    toggle->setOn(true, true);
    EXPECT_TRUE(log.empty());

    window->sendTap({110, 110});
    EXPECT_FALSE(toggle->isOn());
    // The tap turns it off again; ValueChanged comes before TouchUpInside.
    EXPECT_EQ(log, (std::vector<std::string>{"changed", "up-inside"}));

    toggle->setEnabled(false);
    window->sendTap({110, 110});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ControlsTest, SliderClampsAndReportsOnlyTheUsersChanges) {
    auto slider = View::make<Slider>(Rect(0, 0, 200, 30));
    slider->setMinimumValue(10);
    slider->setMaximumValue(20);
    // The value starts clamped to the new minimum.
    EXPECT_EQ(slider->value(), 10);
    record(*slider);

    slider->setValue(15);
    // 99 is clamped to 20, which changes the value from 15, so it returns true.
    EXPECT_TRUE(slider->userSetValue(99));
    EXPECT_FALSE(slider->userSetValue(25)); // still the maximum: no change
    // NaN counts as a change and leaves the value at the minimum, 10, as the final check shows.
    EXPECT_TRUE(slider->userSetValue(std::nan("")));
    slider->setEnabled(false);
    EXPECT_FALSE(slider->userSetValue(12));

    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"changed", "changed"}));
}

} // namespace
} // namespace controls_test
