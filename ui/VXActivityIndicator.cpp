#include "ui/VXActivityIndicator.h"

#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Application.h"
#include "platform/view/Layer.h"
#include "platform/view/Window.h"
#include "ui/UIImageImageEffects.h"

#include <limits>
#include <utility>

namespace {

constexpr double kRingSide = 10.0;

} // namespace

VXActivityIndicator::VXActivityIndicator() = default;

VXActivityIndicator::VXActivityIndicator(platform::Rect frame) : View(frame) {}

void VXActivityIndicator::startAnimating() {
    const platform::Rect screen = platform::Application::screenBounds();
    setFrame(platform::Rect{0, 0, screen.size.width, screen.size.height});

    // The layer model has no sublayers, so the ring is a small view that only draws its border.
    if (ring_)
        ring_->removeFromSuperview();
    ring_ = platform::View::make(platform::Rect{
        (screen.size.width - kRingSide) * 0.5, (screen.size.height - kRingSide) * 0.5, kRingSide, kRingSide});
    ring_->setUserInteractionEnabled(false);
    ring_->setOpaque(false);
    ring_->setBackgroundColor(platform::Color::clear());
    ring_->layer().setBorderColor(styleColor_);
    ring_->layer().setBorderWidth(1.0);
    ring_->layer().setCornerRadius(kRingSide / 2);
    addSubview(ring_);

    auto pulse = platform::LayerAnimation::basic("transform.scale");
    pulse->fromValue = 1.0;
    pulse->toValue = 3.0;
    pulse->duration = 1.0;
    pulse->timing = platform::AnimationCurve::EaseInOut;
    pulse->removedOnCompletion = false;
    pulse->autoreverses = true;
    pulse->repeatCount = std::numeric_limits<double>::infinity();
    ring_->layer().addAnimation(pulse, "");

    setBackgroundPatternImage(getBlurredImage());

    // Not the key window: a command sent from an alert's button starts while the alert's own window
    // is key, and that window goes with the alert.
    if (auto window = platform::Application::shared().mainWindow())
        window->addSubview(std::static_pointer_cast<platform::View>(shared_from_this()));
}

void VXActivityIndicator::stopAnimating() {
    removeFromSuperview();
    // The blurred picture is as big as the screen and nothing shows it any more.
    setBackgroundPatternImage(nullptr);
}

std::shared_ptr<platform::Image> VXActivityIndicator::getBlurredImage() const {
    auto window = platform::Application::shared().mainWindow();
    if (!window)
        return nullptr;
    auto snapshot = platform::snapshotView(*window, 1.0);
    if (!snapshot)
        return nullptr;
    switch (blurEffect_) {
    case 0:
        return applyLightEffect(*snapshot);
    case 1:
        return applyExtraLightEffect(*snapshot);
    case 2:
        return applyDarkEffect(*snapshot);
    case 3:
        // Handed over: the snapshot goes once stretched, before the blur works beside the result.
        return applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
            std::move(snapshot), 1.5, platform::Color::withWhite(1.0, 0.3), 1.8, nullptr);
    default:
        return snapshot;
    }
}
