/*
 * Lays out the tile button's round well and title label once the button is made, and runs its
 * touch ripple. A touch reaches startRipple through beginTrackingWithTouch. startRipple puts a
 * fresh ring view over the well, animates it, and names the button as the animation's delegate,
 * whose stop callback takes the ring away again. circlelayer_ is the state the two share; each
 * ripple removes the ring before it, so at most one ring stands at a time.
 */
#include "ui/VXButton.h"

#include "platform/view/ImageView.h"
#include "platform/view/Label.h"

namespace {
constexpr double kWellSize = 70;
constexpr double kWellTop = 10;

// Centres a 70-point square 10 points below the top: a 100-wide button gets its well at x 15, y
// 10.
platform::Rect wellFrame(double width) {
    return platform::Rect((width - kWellSize) * 0.5, kWellTop, kWellSize, kWellSize);
}
} // namespace

VXButton::VXButton(platform::Rect frame) : platform::Control(frame) {}

void VXButton::didMake() {
    const double w = bounds().width();
    const double h = bounds().height();
    const auto wellColor = platform::Color::rgb255(212, 62, 55);

    imageView_ = platform::View::make<platform::ImageView>(wellFrame(w));
    imageView_->setBackgroundColor(wellColor);
    // Half the side as the corner radius makes the well a circle.
    imageView_->layer().setCornerRadius(kWellSize / 2);
    addSubview(imageView_);

    // The label spans the full width and is 30 high, so it ends 10 points above the bottom edge.
    titleLable_ = platform::View::make<platform::Label>(platform::Rect(0, h - 40, w, 30));
    titleLable_->setTextAlignment(platform::TextAlignment::Center);
    titleLable_->setNumberOfLines(0);
    titleLable_->setTextColor(wellColor);
    addSubview(titleLable_);
}

std::string VXButton::dumpAttributes() const {
    return "text=\"" + title_ + "\"";
}

void VXButton::setTitle(std::string title) {
    title_ = std::move(title);
    if (titleLable_)
        titleLable_->setText(title_);
}

bool VXButton::beginTrackingWithTouch(const platform::Touch&) {
    if (showAnimation_)
        startRipple();
    return true;
}

void VXButton::touchesBegan(const platform::Touch& touch) {
    beginTrackingWithTouch(touch);
    platform::Control::touchesBegan(touch);
}

void VXButton::startRipple() {
    // The ring of an earlier ripple goes first, so a quick second touch restarts the ripple
    // instead of stacking rings.
    if (circlelayer_) {
        circlelayer_->removeFromSuperview();
        circlelayer_.reset();
    }
    auto ring = platform::View::make(wellFrame(bounds().width()));
    ring->setUserInteractionEnabled(false);
    ring->layer().setCornerRadius(kWellSize / 2);
    ring->layer().setBorderColor(imageView_ ? imageView_->backgroundColor() : nullptr);
    ring->layer().setBorderWidth(2);
    addSubview(ring);
    circlelayer_ = ring;

    auto scale = platform::LayerAnimation::basic("transform.scale");
    scale->fromValue = 1.0;
    scale->toValue = 1.5;
    scale->duration = 1.0;
    scale->timing = platform::AnimationCurve::EaseInOut;
    auto opacity = platform::LayerAnimation::basic("opacity");
    opacity->fromValue = 1.0;
    opacity->toValue = 0.0;
    opacity->duration = 1.0;
    opacity->timing = platform::AnimationCurve::EaseInOut;
    auto group = platform::LayerAnimation::group({scale, opacity});
    group->duration = 1.0;
    // The faded end state stays after the animation finishes, and the ring only goes when the
    // delegate removes it.
    group->removedOnCompletion = false;
    group->delegate = std::static_pointer_cast<VXButton>(shared_from_this());
    ring->layer().addAnimation(group, "");
}

void VXButton::animationDidStopFinished(const platform::LayerAnimation&, bool) {
    if (circlelayer_) {
        circlelayer_->removeFromSuperview();
        circlelayer_.reset();
    }
}
