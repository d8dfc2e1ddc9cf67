#include "platform/view/Application.h"
#include "platform/view/Slider.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slider_drag_test {
namespace {

using namespace platform;

// A slider whose thumb centre runs from x = 34 (value 0) to x = 234 (value 1) along y = 115.
class SliderDragTest : public ::testing::Test {
protected:
    SliderDragTest() : driver(env) {
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
        slider = View::make<Slider>(Rect(20, 100, 228, 30));
        slider->setValue(0.3);
        window->addSubview(slider);
        slider->addTarget(
            [this](Control& sender) { changes.push_back(static_cast<Slider&>(sender).value()); },
            ControlEventValueChanged);
    }
    ~SliderDragTest() override { Application::resetShared(); }

    static Point at(double value) { return {34 + 200 * value, 115}; }

    testing_support::TestEnvironment env;
    testing_support::Driver driver;
    std::shared_ptr<Window> window;
    std::shared_ptr<Slider> slider;
    std::vector<double> changes; // the value each ValueChanged saw
};

TEST_F(SliderDragTest, ContinuousSendsEveryStepOtherwiseOnlyTheValueAtRelease) {
    struct Case {
        bool continuous;
        std::vector<double> path;
        double released;
        std::vector<double> sent;
    };
    const std::vector<Case> cases{
        {true, {0.5, 0.7, 0.9}, 0.9, {0.5, 0.7, 0.9}},
        {false, {0.5, 0.7, 0.9}, 0.9, {0.9}},
        // Past the ends the value stays at the range's end: one change each way.
        {true, {-0.5, -0.2, 1.4, 1.7}, 1, {0, 1}},
        {false, {-0.5, 1.7}, 1, {1}},
        // Back where it began: a slider that is not continuous has nothing to tell.
        {true, {0.8, 0.3}, 0.3, {0.8, 0.3}},
        {false, {0.8, 0.3}, 0.3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.continuous ? "continuous" : "on release") << " to " << c.path.back());
        slider->setValue(0.3);
        slider->setContinuous(c.continuous);
        changes.clear();
        driver.dragSlider(slider, c.path);
        EXPECT_NEAR(slider->value(), c.released, 1e-9);
        ASSERT_EQ(changes.size(), c.sent.size());
        for (std::size_t i = 0; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i], c.sent[i], 1e-9);
        EXPECT_FALSE(slider->isTracking());
    }
}

TEST_F(SliderDragTest, NotContinuousShowsTheValueWhileDraggingAndTellsOnceAtRelease) {
    slider->setContinuous(false);
    auto& application = Application::shared();
    ASSERT_EQ(application.beginTouch(at(0.3)), slider);
    application.moveTouch(at(0.6));
    application.moveTouch({at(0.75).x, 400}); // the finger may leave the slider: it still drags
    EXPECT_TRUE(slider->isTracking());
    EXPECT_NEAR(slider->value(), 0.75, 1e-9);
    EXPECT_TRUE(changes.empty());
    application.endTouch(at(0.5));
    EXPECT_NEAR(slider->value(), 0.5, 1e-9);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 0.5, 1e-9);
}

TEST_F(SliderDragTest, TheThumbKeepsItsGripAndTheTrackBringsTheThumbToTheFinger) {
    auto& application = Application::shared();
    // Taken 10 points right of the thumb's centre: pressing moves nothing, dragging keeps the gap.
    application.beginTouch({at(0.3).x + 10, 115});
    EXPECT_NEAR(slider->value(), 0.3, 1e-9);
    application.moveTouch({at(0.6).x + 10, 115});
    EXPECT_NEAR(slider->value(), 0.6, 1e-9);
    application.endTouch({at(0.6).x + 10, 115});
    // Pressed on the track away from the thumb: the value jumps there at once.
    application.beginTouch(at(0.1));
    EXPECT_NEAR(slider->value(), 0.1, 1e-9);
    application.endTouch(at(0.1));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SliderDragTest, ADisabledSliderDoesNotMove) {
    slider->setEnabled(false);
    driver.dragSlider(slider, {0.9});
    EXPECT_NEAR(slider->value(), 0.3, 1e-9);
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace slider_drag_test
