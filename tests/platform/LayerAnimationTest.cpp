#include "platform/view/Layer.h"
#include "platform/view/View.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layer_animation_test {
namespace {

using namespace platform;
using Fill = LayerAnimation::FillMode;

struct StopCounter final : LayerAnimationDelegate {
    int stops = 0;
    void animationDidStopFinished(const LayerAnimation&, bool finished) override {
        EXPECT_TRUE(finished);
        ++stops;
    }
};

// The tap ring: a one-second group that grows the ring to one and a half times and fades it out.
std::shared_ptr<LayerAnimation> ring(bool removedOnCompletion, Fill fill) {
    auto scale = LayerAnimation::basic("transform.scale");
    scale->fromValue = 1.0;
    scale->toValue = 1.5;
    scale->duration = 1.0;
    scale->timing = AnimationCurve::EaseInOut;
    auto opacity = LayerAnimation::basic("opacity");
    opacity->fromValue = 1.0;
    opacity->toValue = 0.0;
    opacity->duration = 1.0;
    opacity->timing = AnimationCurve::EaseInOut;
    auto group = LayerAnimation::group({scale, opacity});
    group->duration = 1.0;
    group->removedOnCompletion = removedOnCompletion;
    group->fillMode = fill;
    return group;
}

TEST(LayerAnimation, TheRingShowsItsWayMidwayAndItsEndOnlyWhenKeptAndFilledForwards) {
    struct Case {
        bool removed;
        Fill fill;
        bool keepsEnd; // scale 1.5 and opacity 0 after the end; otherwise the model shows again
    };
    const std::vector<Case> cases{
        {true, Fill::Removed, false},    {true, Fill::Forwards, false}, {true, Fill::Backwards, false},
        {true, Fill::Both, false},       {false, Fill::Removed, false}, {false, Fill::Forwards, true},
        {false, Fill::Backwards, false}, {false, Fill::Both, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "removed " << c.removed << ", fill " << static_cast<int>(c.fill));
        testing_support::TestEnvironment env;
        auto view = View::make<View>(Rect(0, 0, 40, 40));
        auto delegate = std::make_shared<StopCounter>();
        auto animation = ring(c.removed, c.fill);
        animation->delegate = delegate;
        view->layer().addAnimation(animation, "ring");
        Layer& layer = view->layer();

        EXPECT_EQ(layer.presentedNumber("transform.scale"), 1.0);
        EXPECT_EQ(layer.presentedNumber("opacity"), 1.0);
        // A quarter of the way the ease-in-ease-out curve is still slow: less than a quarter done.
        env.runLoop().advance(seconds(0.25));
        const double quarterScale = layer.presentedNumber("transform.scale").value_or(0);
        EXPECT_GT(quarterScale, 1.0);
        EXPECT_LT(quarterScale, 1.125);
        // Halfway the curve is at its middle.
        env.runLoop().advance(seconds(0.25));
        EXPECT_NEAR(layer.presentedNumber("transform.scale").value_or(0), 1.25, 1e-9);
        EXPECT_NEAR(layer.presentedNumber("opacity").value_or(-1), 0.5, 1e-9);
        EXPECT_FALSE(layer.presentedNumber("position"));

        env.runLoop().advance(seconds(0.6));
        EXPECT_EQ(delegate->stops, 1);
        EXPECT_EQ(layer.animationForKey("ring") != nullptr, !c.removed);
        if (c.keepsEnd) {
            EXPECT_EQ(layer.presentedNumber("transform.scale"), 1.5);
            EXPECT_EQ(layer.presentedNumber("opacity"), 0.0);
        } else {
            EXPECT_FALSE(layer.presentedNumber("transform.scale"));
            EXPECT_FALSE(layer.presentedNumber("opacity"));
        }
        env.runLoop().advance(seconds(10));
        EXPECT_EQ(layer.presentedNumber("opacity").has_value(), c.keepsEnd);
    }
}

TEST(LayerAnimation, RepeatsReversesAndTheNewestAnimationShows) {
    testing_support::TestEnvironment env;
    auto view = View::make<View>(Rect(0, 0, 40, 40));
    Layer& layer = view->layer();
    // A pulse that grows and shrinks for ever, on a linear curve.
    auto pulse = LayerAnimation::basic("transform.scale");
    pulse->fromValue = 1.0;
    pulse->toValue = 3.0;
    pulse->duration = 1.0;
    pulse->autoreverses = true;
    pulse->repeatCount = std::numeric_limits<double>::infinity();
    layer.addAnimation(pulse, "pulse");
    env.runLoop().advance(seconds(1.5));
    EXPECT_NEAR(layer.presentedNumber("transform.scale").value_or(0), 2.0, 1e-9);
    env.runLoop().advance(seconds(10.25));
    EXPECT_NEAR(layer.presentedNumber("transform.scale").value_or(0), 1.5, 1e-9);

    // Added later under another key: it shows over the pulse while it runs, then the pulse again.
    auto shrink = LayerAnimation::basic("transform.scale");
    shrink->fromValue = 0.5;
    shrink->toValue = 0.5;
    shrink->duration = 1.0;
    layer.addAnimation(shrink, "a-shrink");
    EXPECT_EQ(layer.presentedNumber("transform.scale"), 0.5);
    env.runLoop().advance(seconds(1.25)); // 13 s in: the pulse at its top
    EXPECT_NEAR(layer.presentedNumber("transform.scale").value_or(0), 3.0, 1e-9);
}

} // namespace
} // namespace layer_animation_test
