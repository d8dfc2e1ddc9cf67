/*
 * Shows a custom alert panel with a title, a message, text fields and buttons, in a window of its
 * own above the status bar, with an optional darkening overlay. Content calls mark the layout
 * dirty. layoutSubviews then runs layoutComponents, which sizes the panel's height to its content,
 * fills the layout_ rectangles that drawRect paints from, and centres and turns the panel to the
 * status-bar orientation. show and hide both go through animateWithTypeShowCompletionBlock, which
 * builds a list of timed steps for the chosen style, sets up or fades the overlay window, and
 * chains the steps through runAnimationSteps. A show ends in alertViewDidShow; a hide ends in
 * cleanup, which removes the window and hands key status back. Notification observers follow
 * orientation and keyboard changes, and button taps go to block_.
 */
#include "ui/VXStyledAlertView.h"

#include "core/BKAppDelegate.h"
#include "platform/foundation/Log.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/Snapshot.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/AlertPanel.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "ui/BKTheme.h"
#include "ui/UIImageImageEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using platform::AffineTransform;
using platform::Color;
using platform::ColorRef;
using platform::Rect;
using platform::Size;
using platform::Transform3D;
using platform::View;

// The width and height of the panel before it sizes itself to its content.
constexpr double kDefaultWidth = 280;
// Text fields are placed kTextFieldPitch (30) apart, but each one reserves kTextFieldRowHeight
// (37) of height. Example: two fields reserve 74 points and sit at offsets 0 and 30, each 29
// points tall.
constexpr double kDefaultHeight = 180;
constexpr double kContentMargin = 15;
constexpr double kTextInset = 6;
constexpr double kTextGap = 8;
constexpr double kButtonHeight = 44;
constexpr double kButtonSpacing = 1;
constexpr double kTextFieldHeight = 29;
constexpr double kTextFieldPitch = 30;
constexpr double kTextFieldRowHeight = 37;
// The panel is drawn this far inside the view's bounds, and the button band is placed against the
// same inset.
constexpr double kPanelInset = 7;
// How long the platform takes to turn its interface on a phone, and the time the alert takes on a
// tablet.
constexpr double kPhoneRotationDuration = 0.3;
// A tablet turn takes 0.4 s and a phone turn 0.3 s. A turn above kWideTurn doubles these to 0.8 s
// and 0.6 s.
constexpr double kPadRotationDuration = 0.4;
// A turn wider than this (a little over a right angle) takes twice as long.
constexpr float kWideTurn = 1.581f;
constexpr double kKeyboardMoveDuration = 0.2;
constexpr double kOverlayFadeDuration = 0.15;
// The perspective of the flips: one over the eye's distance of 500 points.
constexpr double kFlipPerspective = -0.002;
constexpr double kFlipZPosition = 100;

ColorRef textGrey() {
    return Color::rgb255(68, 68, 68);
}

double radians(double degrees) {
    // Example: 90 degrees gives pi / 2.
    return degrees * std::numbers::pi / 180.0;
}

// Gives the key status back to the application's own window, when the application has one.
void makeApplicationWindowKey() {
    // The cast gives null when the application delegate is not a BKAppDelegate, and then nothing
    // changes.
    auto delegate = std::dynamic_pointer_cast<BKAppDelegate>(platform::Application::shared().delegate());
    if (!delegate)
        return;
    const auto& window = delegate->window();
    // A hidden application window is left as it is rather than being made key.
    if (window && !window->isHidden())
        window->makeKeyAndVisible();
}

} // namespace

// --- Creation ------------------------------------------------------------------------------------

VXStyledAlertView::VXStyledAlertView(Rect) : View(defaultFrame()) {
    // The rectangle passed in is not used: every alert starts at defaultFrame, centred on the
    // screen. The style defaults are set here, before the title and message constructors fill in
    // their text.
    initialize();
}

VXStyledAlertView::VXStyledAlertView(std::string title, std::string message) : VXStyledAlertView(Rect()) {
    title_ = std::move(title);
    message_ = std::move(message);
}

VXStyledAlertView::VXStyledAlertView(std::string title, std::string message,
                                     std::optional<std::string> cancelButtonTitle,
                                     std::vector<std::string> otherButtonTitles)
    : VXStyledAlertView(std::move(title), std::move(message)) {
    // The button titles are held until didMake, because making a button needs self(), and self()
    // only works once View::make has given the alert an owning shared_ptr.
    pendingCancelTitle_ = std::move(cancelButtonTitle);
    pendingOtherTitles_ = std::move(otherButtonTitles);
}

VXStyledAlertView::~VXStyledAlertView() = default;

std::shared_ptr<VXStyledAlertView> VXStyledAlertView::dialogWithTitleMessage(std::string title,
                                                                             std::string message) {
    // View::make runs didMake after construction, so the observers and the content view exist
    // before the caller gets the alert.
    return View::make<VXStyledAlertView>(std::move(title), std::move(message));
}

Rect VXStyledAlertView::defaultFrame() {
    // Example: a 320 x 568 screen gives an origin of (20, 194) and a size of 280 x 180; integral
    // then rounds to whole points.
    const Rect screen = platform::Application::screenBounds();
    return Rect((screen.width() - kDefaultWidth) / 2, (screen.height() - kDefaultHeight) / 2, kDefaultWidth,
                kDefaultHeight)
        .integral();
}

std::shared_ptr<VXStyledAlertView> VXStyledAlertView::self() {
    // Valid only while a shared_ptr owns the alert, so this must not be called from a constructor.
    return std::static_pointer_cast<VXStyledAlertView>(shared_from_this());
}

void VXStyledAlertView::initialize() {
    backgroundColor_ = Color::rgb255(239, 239, 244);
    backgroundGradation_ = 0.01;
    strokeColor_ = VXStyledAlertDeepBlue();
    strokeWidth_ = 3;
    cornerRadius_ = 6;
    titleFont_ = BKLanguageFont();
    titleColor_ = textGrey();
    titleShadowColor_ = textGrey();
    titleShadowOffset_ = Size{0, -1};
    messageFont_ = BKLanguageFont();
    messageColor_ = textGrey();
    messageShadowColor_ = textGrey();
    messageShadowOffset_ = Size{0, 0};
    buttonBackgroundColor_ = Color::withWhite(0.35, 1);
    // The gradient reads backgroundColor_ and backgroundGradation_, so both must be set before
    // this call. The keyline and hatch colours are not set here; only setBackgroundColor sets
    // them.
    updateBackgroundGradient();
    animationType_ = VXStyledAlertAnimationDefault;
    buttons_.clear();
    textFields_.clear();
    // The view is not opaque, because drawRect paints only a rounded panel inside the inset and
    // leaves the rest of the bounds clear.
    setOpaque(false);
    setAlpha(1);
    darkenBackground_ = true;
    blurBackground_ = false;
    hasLaidOut_ = false;
}

void VXStyledAlertView::didMake() {
    // The handlers capture a weak reference, so the notification center never keeps the alert
    // alive. A handler that fires after the alert is gone does nothing. The returned tokens are
    // kept in observers_.
    std::weak_ptr<VXStyledAlertView> weak = self();
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto observe = [&](const char* name,
                             void (VXStyledAlertView::*handler)(const platform::Notification&)) {
        observers_.push_back(
            center.addObserver(name, nullptr, [weak, handler](const platform::Notification& n) {
                if (auto alert = weak.lock())
                    ((*alert).*handler)(n);
            }));
    };
    observe(platform::DeviceOrientationDidChangeNotification, &VXStyledAlertView::deviceOrientationChanged);
    observe(platform::KeyboardWillShowNotification, &VXStyledAlertView::keyboardWillShow);
    observe(platform::KeyboardWillHideNotification, &VXStyledAlertView::keyboardWillHide);
    build();

    // The cancel button is added first and so gets index 0, unless a stacked layout later moves it
    // to the end.
    if (pendingCancelTitle_) {
        const auto index = addButtonWithTitle(*pendingCancelTitle_);
        cancelButton_ = buttons_[static_cast<std::size_t>(index)];
        // Style 1 marks the cancel button; setButtonBackgroundColor checks it to pick the cancel
        // colour.
        cancelButton_->setButtonStyle(1);
    }
    for (const auto& title : pendingOtherTitles_)
        addButtonWithTitle(title);
    // The held titles are cleared once they have turned into buttons.
    pendingCancelTitle_.reset();
    pendingOtherTitles_.clear();
}

void VXStyledAlertView::build() {
    // The content view is made only once, so calling build again does not add a second one.
    if (!contentView_) {
        contentView_ = View::make<View>(Rect());
        contentView_->setAutoresizingMask(platform::AutoresizingFlexibleWidth |
                                          platform::AutoresizingFlexibleHeight);
        addSubview(contentView_);
    }
    // The shadow lives on the layer, outside the drawn panel.
    layer().setShadowColor(Color::black());
    layer().setShadowOpacity(0.8);
    layer().setShadowOffset(Size{0, 1});
    layer().setShadowRadius(5);
}

// --- Content -------------------------------------------------------------------------------------

void VXStyledAlertView::setTitle(std::string title) {
    title_ = std::move(title);
    // invalidateLayout is used rather than setNeedsLayout alone, because layoutSubviews skips a
    // pass when the layout is settled and the size has not changed.
    invalidateLayout();
    setNeedsDisplay();
}

void VXStyledAlertView::setMessage(std::string message) {
    message_ = std::move(message);
    invalidateLayout();
    setNeedsDisplay();
}

std::int64_t VXStyledAlertView::addButtonWithTitle(const std::string& title) {
    // This frame is only a starting size; layoutComponents sets the real frame.
    auto button = View::make<VXStyledAlertViewButton>(Rect(0, 0, bounds().width(), kButtonHeight));
    button->setTitleForState(title, platform::ControlStateNormal);
    std::weak_ptr<VXStyledAlertView> weak = self();
    // Each button is owned by the alert, so its action holds the alert weakly.
    button->addTarget(
        [weak](platform::Control& sender) {
            if (auto alert = weak.lock())
                alert->buttonTapped(sender);
        },
        platform::ControlEventTouchUpInside);
    button->titleLabel()->setFont(BKLanguageFont());
    // The cancel button also gets this colour here; its style is only set after it has been added.
    if (buttonBackgroundColor_)
        button->setBackgroundColor(buttonBackgroundColor_);
    buttons_.push_back(button);
    invalidateLayout();
    // Example: the first button added returns 0, the second returns 1.
    return static_cast<std::int64_t>(buttons_.size()) - 1;
}

std::shared_ptr<VXStyledAlertViewButton> VXStyledAlertView::buttonAtIndex(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(buttons_.size()))
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void VXStyledAlertView::addTextFieldWithPlaceholderSecure(const std::string& placeholder, bool secure) {
    // Every earlier field switches to the Next key and the newest one gets Done, which matches how
    // textFieldShouldReturn moves focus.
    for (auto& field : textFields_)
        field->setReturnKeyType(platform::ReturnKeyType::Next);
    // The 200-point width is a placeholder; layoutComponents sets the real frame.
    auto field = View::make<VXStyledAlertViewTextField>(Rect(0, 0, 200, kTextFieldHeight));
    field->setReturnKeyType(platform::ReturnKeyType::Done);
    field->setPlaceholder(placeholder);
    field->setSecureTextEntry(secure);
    field->setFont(messageFont_);
    field->setTextColor(Color::black());
    field->setContentVerticalAlignment(platform::ContentVerticalAlignment::Center);
    field->setDelegate(self());
    textFields_.push_back(field);
    invalidateLayout();
}

std::string VXStyledAlertView::textForTextFieldAtIndex(std::int64_t index) const {
    // An index out of range gives an empty string.
    if (index < 0 || index >= static_cast<std::int64_t>(textFields_.size()))
        return {};
    return textFields_[static_cast<std::size_t>(index)]->text();
}

void VXStyledAlertView::buttonTapped(const platform::Control& sender) {
    // The handler may hide the alert and drop its last owner; this reference keeps the alert alive
    // until the handler returns.
    auto keep = self();
    // The tapped button is found by identity. A control that is not one of this alert's buttons is
    // ignored.
    const auto it = std::find_if(buttons_.begin(), buttons_.end(),
                                 [&](const auto& button) { return button.get() == &sender; });
    if (it == buttons_.end())
        return;
    // Taps that arrive before buttonsAnswerFrom_, which show sets to now plus
    // kAlertTapGuardDuration, are ignored.
    if (platform::RunLoop::main().now() < buttonsAnswerFrom_)
        return;
    // The index is the button's place in buttons_ now. A stacked layout can change that place
    // after the button was added.
    const auto index = static_cast<std::int64_t>(it - buttons_.begin());
    if (block_) {
        const auto handler = block_; // the handler may replace itself
        handler(index, *this);
    } else if (buttons_.size() == 1) {
        hide();
    }
}

// --- Showing and hiding ----------------------------------------------------------------------------

void VXStyledAlertView::show() {
    // The plain show and hide use the stored type. The WithAnimation variants store the type
    // first, so a later plain hide uses the same style.
    animateWithTypeShowCompletionBlock(animationType_, true, {});
}

void VXStyledAlertView::showWithCompletionBlock(CompletionBlock completion) {
    animateWithTypeShowCompletionBlock(animationType_, true, std::move(completion));
}

void VXStyledAlertView::showWithAnimation(VXStyledAlertAnimation type) {
    animationType_ = type;
    animateWithTypeShowCompletionBlock(type, true, {});
}

void VXStyledAlertView::showWithAnimationCompletionBlock(VXStyledAlertAnimation type,
                                                         CompletionBlock completion) {
    animationType_ = type;
    animateWithTypeShowCompletionBlock(type, true, std::move(completion));
}

void VXStyledAlertView::hide() {
    animateWithTypeShowCompletionBlock(animationType_, false, {});
}

void VXStyledAlertView::hideWithCompletionBlock(CompletionBlock completion) {
    animateWithTypeShowCompletionBlock(animationType_, false, std::move(completion));
}

void VXStyledAlertView::hideWithAnimation(VXStyledAlertAnimation type) {
    animationType_ = type;
    animateWithTypeShowCompletionBlock(type, false, {});
}

void VXStyledAlertView::hideWithAnimationCompletionBlock(VXStyledAlertAnimation type,
                                                         CompletionBlock completion) {
    animationType_ = type;
    animateWithTypeShowCompletionBlock(type, false, std::move(completion));
}

void VXStyledAlertView::showOverlay(bool show) {
    if (!show) {
        // Hiding fades the overlay out. The completion then drops the blurred background view if
        // the alert still exists. The window itself is removed later, in cleanup.
        std::weak_ptr<VXStyledAlertView> weak = self();
        auto overlay = overlay_;
        View::animateWithDuration(
            kOverlayFadeDuration, 0, platform::AnimationOptionNone,
            [&] {
                if (overlay)
                    overlay->setAlpha(0);
            },
            [weak](bool) {
                if (auto alert = weak.lock())
                    alert->blurredBackgroundView_.reset();
            });
        return;
    }

    // Each show makes a new window one level above the status bar.
    auto window = platform::Window::create(platform::Application::screenBounds());
    window->setWindowLevel(platform::Window::LevelStatusBar + 1);
    window->setOpaque(false);
    std::shared_ptr<VXStyledAlertWindowOverlay> overlay;
    // Adding the alert and its first layout happen without animation, so the frames jump straight
    // to their final places.
    View::performWithoutAnimation([&] {
        // The overlay is only made when the background is to be darkened. It starts transparent
        // and fades in once the window shows.
        if (darkenBackground_) {
            overlay = View::make<VXStyledAlertWindowOverlay>(window->bounds());
            overlay->setOpaque(false);
            overlay->setAlertView(self());
            overlay->setAlpha(0);
            overlay_ = overlay;
            window->addSubview(overlay);
        }
        window->addSubview(self());
        // A new window lays the alert out afresh, before the show animation starts from its final
        // frame; its first layout there turns it at once.
        hasLaidOut_ = false;
        invalidateLayout();
        layoutIfNeeded();
    });

    // The window shows on the next turn of the main queue, once the alert is in it. The queued block
    // keeps the window alive until then; from then on the application does.
    std::weak_ptr<VXStyledAlertView> weak = self();
    platform::DispatchQueue::mainQueue().async([weak, window, overlay] {
        auto alert = weak.lock();
        if (!alert || alert->superview() != window)
            return; // hidden meanwhile
        window->makeKeyAndVisible();
        // The overlay fades in over 0.15 s, after the window has become key.
        View::animateWithDuration(kOverlayFadeDuration, 0, platform::AnimationOptionNone,
                                  [&] {
                                      if (overlay)
                                          overlay->setAlpha(1);
                                  },
                                  {});
    });
}

void VXStyledAlertView::runAnimationSteps(std::shared_ptr<std::vector<AnimationStep>> steps,
                                          std::size_t index, std::function<void()> done) {
    // Each step's completion starts the next one, and after the last step `done` runs. An empty
    // list runs `done` at once.
    if (index >= steps->size()) {
        if (done)
            done();
        return;
    }
    const AnimationStep& step = (*steps)[index];
    View::animateWithDuration(
        step.duration, 0, step.options, step.changes,
        [steps, index, done = std::move(done)](bool) { runAnimationSteps(steps, index + 1, done); });
}

void VXStyledAlertView::animateLayerTransform(const Transform3D& to, double duration) {
    // The layer's 3-D transform is set to its final value first, and an explicit "transform"
    // animation then draws the way from the old value to the new one.
    auto animation = platform::LayerAnimation::basic("transform");
    animation->fromValue = layer().transform();
    animation->toValue = to;
    animation->duration = duration;
    animation->timing = platform::AnimationCurve::EaseInOut;
    layer().setTransform(to);
    layer().addAnimation(animation, "transform");
}

void VXStyledAlertView::animateWithTypeShowCompletionBlock(VXStyledAlertAnimation type, bool show,
                                                           CompletionBlock completion) {
    auto keep = self();
    const Size screen = platform::Application::screenBounds().size;
    AffineTransform t0 = transform();
    if (show) {
        // A show restarts the tap guard measured from now.
        buttonsAnswerFrom_ =
            platform::RunLoop::main().now() + platform::seconds(platform::kAlertTapGuardDuration);
        currentOrientation_ = platform::statusBarOrientation();
        // Every target below is built on t0, so the whole animation keeps the turn for the current
        // orientation.
        t0 = transformForOrientation(currentOrientation_);
        // The turn lives in the view's transform; the layer's own 3-D transform, which is drawn on
        // top of it, starts flat.
        View::performWithoutAnimation([&] { setTransform(t0); });
        layer().setTransform(Transform3D::identity());
    }
    // On tablets some steps run 1.2 times longer.
    const double kPad = platform::isTablet() ? 1.2 : 1.0;
    const auto scaled = [t0](double s) { return AffineTransform::scale(s, s).concatenating(t0); };
    const auto translated = [t0](double x, double y) {
        return AffineTransform::translation(x, y).concatenating(t0);
    };
    const auto rotated = [t0](double degrees) {
        return AffineTransform::rotation(radians(degrees)).concatenating(t0);
    };
    using platform::AnimationOptionCurveEaseIn;
    using platform::AnimationOptionCurveEaseOut;
    constexpr std::uint32_t kDefaultCurve = platform::AnimationOptionNone;

    auto steps = std::make_shared<std::vector<AnimationStep>>();
    std::function<void()> startState;
    std::function<void()> beforeCleanup;
    // Most styles end a hide with alpha set back to 1; the default style does not.
    bool restoreAlpha = true;

    switch (type) {
    case VXStyledAlertAnimationFade:
        if (show) {
            // Fade: the alert starts invisible at 95% size and reaches full size and full alpha in
            // 0.2 s.
            startState = [keep, scaled] {
                keep->setAlpha(0);
                keep->setTransform(scaled(0.95));
            };
            steps->push_back({0.2, kDefaultCurve, [keep, t0] {
                                  keep->setAlpha(1);
                                  keep->setTransform(t0);
                              }});
        } else {
            steps->push_back({0.2, kDefaultCurve, [keep, scaled] {
                                  keep->setTransform(scaled(0.95));
                                  keep->setAlpha(0);
                              }});
            // The fade hide leaves the alert at 95% size, so the transform goes back to t0 without
            // animation before the alert is removed.
            beforeCleanup = [keep, t0] { View::performWithoutAnimation([&] { keep->setTransform(t0); }); };
        }
        break;

    case VXStyledAlertAnimationFlipHorizontal:
    case VXStyledAlertAnimationFlipVertical: {
        // Horizontal turns about the y axis and vertical turns about the x axis.
        const bool aboutY = type == VXStyledAlertAnimationFlipHorizontal;
        // The horizontal flip lasts longer on every device; the tablet factor does not apply.
        const double kFlip = aboutY ? 1.2 : 1.0;
        Transform3D perspective;
        perspective.m34 = kFlipPerspective;
        const auto turned = [aboutY, perspective](double degrees) {
            return Transform3D::rotation(radians(degrees), aboutY ? 0 : 1, aboutY ? 1 : 0, 0)
                .concatenating(perspective);
        };
        // Each flip step starts a layer animation of the same length as the step and may also
        // change alpha inside the step's animation.
        const auto flipStep = [keep, turned](double duration, double degrees, std::optional<double> alpha) {
            return AnimationStep{duration, kDefaultCurve, [keep, turned, duration, degrees, alpha] {
                                     keep->animateLayerTransform(turned(degrees), duration);
                                     if (alpha)
                                         keep->setAlpha(*alpha);
                                 }};
        };
        // The z position is raised for both showing and hiding.
        layer().setZPosition(kFlipZPosition);
        if (show) {
            startState = [keep, turned] {
                keep->layer().setTransform(turned(70));
                keep->setAlpha(0);
            };
            // The show starts turned 70 degrees and invisible, then swings to -25 while fading in,
            // then to 12, then -8, then flat. The first step takes 0.24 s for a horizontal flip
            // and 0.2 s for a vertical one.
            steps->push_back(flipStep(0.2 * kFlip, -25, 1.0));
            steps->push_back(flipStep(0.13, 12, std::nullopt));
            steps->push_back(flipStep(0.1, -8, std::nullopt));
            steps->push_back(flipStep(0.1, 0, std::nullopt));
        } else {
            startState = [keep, turned] {
                keep->layer().setTransform(turned(0));
                keep->setAlpha(1);
            };
            // The hide tips back 10 degrees, then turns to 70 degrees while fading out.
            steps->push_back(flipStep(0.08, -10, std::nullopt));
            steps->push_back(flipStep(0.17 * kFlip, 70, 0.0));
        }
        break;
    }

    case VXStyledAlertAnimationTumble: {
        // Half the screen height plus the alert's width puts the alert wholly off screen even when
        // turned. Example: a 568-point screen and a 280-point alert give 564.
        const double fall = screen.height / 2 + bounds().width();
        if (show) {
            // The alert starts turned 50 degrees, 20 points to the side and `fall` points up, and
            // drops into place with an ease-out curve.
            startState = [keep, rotated, translated, fall] {
                keep->setTransform(rotated(50).concatenating(translated(20, -fall)));
            };
            steps->push_back(
                {0.4 * kPad, AnimationOptionCurveEaseOut, [keep, t0] { keep->setTransform(t0); }});
        } else {
            // The hide turns the other way and falls the same distance down with an ease-in curve.
            steps->push_back({0.4 * kPad, AnimationOptionCurveEaseIn, [keep, rotated, translated, fall] {
                                  keep->setTransform(rotated(-50).concatenating(translated(20, fall)));
                              }});
        }
        break;
    }

    case VXStyledAlertAnimationSlideLeft:
    case VXStyledAlertAnimationSlideRight: {
        // Example: a 320-point screen gives away = 170. Sliding left starts at +170, overshoots to
        // -10, then settles at 0; sliding right mirrors this.
        const double s = type == VXStyledAlertAnimationSlideLeft ? 1 : -1;
        const double away = screen.width / 2 + 10;
        if (show) {
            startState = [keep, translated, s, away] { keep->setTransform(translated(s * away, 0)); };
            steps->push_back({0.12 * kPad, AnimationOptionCurveEaseOut,
                              [keep, translated, s] { keep->setTransform(translated(-10 * s, 0)); }});
            steps->push_back({0.18, AnimationOptionCurveEaseOut, [keep, t0] { keep->setTransform(t0); }});
        } else {
            // The first step moves right for both directions.
            steps->push_back({0.18, AnimationOptionCurveEaseOut,
                              [keep, translated] { keep->setTransform(translated(10, 0)); }});
            // This step builds on the transform left by the previous step, so the alert moves a
            // further -s * away from its shifted place.
            steps->push_back(
                {0.12 * kPad, AnimationOptionCurveEaseIn, [keep, s, away] {
                     keep->setTransform(
                         AffineTransform::translation(-s * away, 0).concatenating(keep->transform()));
                 }});
        }
        break;
    }

    default: // VXStyledAlertAnimationDefault and any value outside the known ones
        if (show) {
            // The default show goes from invisible at 70% size to 110% while appearing, then to
            // 90%, then to 100%, which takes 0.41 s in all.
            startState = [keep, scaled] {
                keep->setAlpha(0);
                keep->setTransform(scaled(0.7));
            };
            steps->push_back({0.18, kDefaultCurve, [keep, scaled] {
                                  keep->setTransform(scaled(1.1));
                                  keep->setAlpha(1);
                              }});
            steps->push_back({0.13, kDefaultCurve, [keep, scaled] { keep->setTransform(scaled(0.9)); }});
            steps->push_back({0.1, kDefaultCurve, [keep, t0] { keep->setTransform(t0); }});
        } else {
            steps->push_back({0.13, kDefaultCurve, [keep, scaled] { keep->setTransform(scaled(1.1)); }});
            steps->push_back({0.18, kDefaultCurve, [keep, scaled] {
                                  keep->setTransform(scaled(0.7));
                                  keep->setAlpha(0);
                              }});
            // The default hide leaves the alert transparent; the next show starts from 0 anyway.
            restoreAlpha = false;
        }
        break;
    }

    // The window is set up before the start state is applied. Its first layout resets the
    // transforms, and the start state must come after that.
    showOverlay(show);
    if (show) {
        // It stands in front of the screens as an alert does, and a new root takes it away unanswered with
        // its window: what it asks belongs to the screens the new root replaces (the lock).
        std::weak_ptr<VXStyledAlertView> weak = keep;
        // The alert queue can take the alert away; it is then closed with its alpha restored and
        // without its completion.
        platform::AlertQueue::shared().alertShownInPlace(keep, [weak] {
            if (auto alert = weak.lock())
                alert->cleanup(true);
        });
    }
    if (startState)
        View::performWithoutAnimation(startState);

    std::function<void()> done;
    if (show) {
        // A show ends by focusing the first text field and then calling the caller's completion.
        done = [keep, completion = std::move(completion)] {
            keep->alertViewDidShow();
            if (completion)
                completion();
        };
    } else {
        // A hide runs beforeCleanup, then cleanup, then the caller's completion, in that order.
        done = [keep, beforeCleanup = std::move(beforeCleanup), restoreAlpha,
                completion = std::move(completion)] {
            if (beforeCleanup)
                beforeCleanup();
            keep->cleanup(restoreAlpha);
            if (completion)
                completion();
        };
    }
    runAnimationSteps(steps, 0, std::move(done));
}

void VXStyledAlertView::alertViewDidShow() {
    // Focusing the first field brings up the keyboard, and keyboardWillShow then moves the alert
    // up.
    if (!textFields_.empty())
        textFields_.front()->becomeFirstResponder();
}

void VXStyledAlertView::cleanup(bool restoreAlpha) {
    // The field is unfocused first, so the keyboard goes away before the alert leaves its window.
    if (auto focused = focusedTextField())
        focused->resignFirstResponder();
    if (restoreAlpha)
        View::performWithoutAnimation([&] { setAlpha(1); });
    // The window is read before removeFromSuperview, because after that this->window() no longer
    // gives it.
    auto window = this->window();
    if (overlay_)
        overlay_->removeFromSuperview();
    removeFromSuperview();
    // The queue is told before the window is hidden.
    platform::AlertQueue::shared().alertInPlaceClosed(*this);
    if (window) {
        window->setHidden(true);
        platform::Application::shared().windowWasHidden(window.get());
    }
    // Key status goes back to the application's window if it has one.
    makeApplicationWindowKey();
}

// --- Orientation and keyboard ----------------------------------------------------------------------

AffineTransform VXStyledAlertView::transformForOrientation(std::int64_t orientation) {
    // Code 2 gives a half turn, 3 a quarter turn one way and 4 a quarter turn the other way. Every
    // other code, 1 included, gives no turn.
    switch (orientation) {
    case 2:
        return AffineTransform::rotation(std::numbers::pi);
    case 3:
        return AffineTransform::rotation(std::numbers::pi / 2);
    case 4:
        return AffineTransform::rotation(-std::numbers::pi / 2);
    default:
        return AffineTransform::identity();
    }
}

void VXStyledAlertView::deviceOrientationChanged(const platform::Notification&) {
    const std::int64_t orientation = platform::statusBarOrientation();
    // A notification that leaves the status-bar orientation unchanged is ignored.
    if (orientation == currentOrientation_)
        return;
    currentOrientation_ = orientation;
    reposition();
}

void VXStyledAlertView::reposition() {
    const AffineTransform target = transformForOrientation(currentOrientation_);
    const AffineTransform current = transform();
    if (current == target)
        return; // nothing to turn
    // Before the first layout the turn is applied at once, without animation.
    if (!hasLaidOut_) {
        View::performWithoutAnimation([&] { setTransform(target); });
        return;
    }
    // The angle comes from the rotation columns (a, c) of the two transforms. Example: from
    // identity to pi the dot product is -1 and the angle is pi, so the time doubles; from identity
    // to pi / 2 the angle is about 1.5708, below kWideTurn, so it does not.
    const float dot = static_cast<float>(current.a * target.a + current.c * target.c);
    const float lengths =
        static_cast<float>(std::hypot(current.a, current.c) * std::hypot(target.a, target.c));
    // The clamp keeps rounding error from pushing acos beyond its domain. A zero-length transform
    // counts as no turn.
    const float angle = lengths > 0 ? std::acos(std::clamp(dot / lengths, -1.0f, 1.0f)) : 0.0f;
    double duration = platform::isTablet() ? kPadRotationDuration : kPhoneRotationDuration;
    if (angle > kWideTurn)
        duration *= 2;
    View::animateWithDuration(duration, [&] { setTransform(target); });
}

void VXStyledAlertView::keyboardWillShow(const platform::Notification& notification) {
    adjustToKeyboardBounds(notification.rectForKey(platform::KeyboardFrameEndUserInfoKey));
}

void VXStyledAlertView::keyboardWillHide(const platform::Notification&) {
    adjustToKeyboardBounds(Rect());
}

void VXStyledAlertView::adjustToKeyboardBounds(Rect keyboardBounds) {
    const Rect screen = platform::Application::screenBounds();
    const Rect frame = this->frame();
    // The alert is centred in the height the keyboard leaves free. Example: a 568-point screen, a
    // 216-point keyboard and a 200-point alert give y = 76. Hiding passes an empty rect, which
    // centres the alert on the full screen.
    const double y = (screen.height() - keyboardBounds.height() - frame.height()) / 2;
    // A negative origin is logged and still applied.
    if (y < 0) {
        char line[96];
        std::snprintf(line, sizeof line, "warning: dialog is clipped, origin negative (%f)", y);
        platform::log(line);
    }
    // Starting from the current state lets a move that begins during another animation continue
    // from where the alert is now.
    View::animateWithDuration(kKeyboardMoveDuration, 0, platform::AnimationOptionBeginFromCurrentState,
                              [&] { setFrame(Rect(frame.origin.x, y, frame.width(), frame.height())); }, {});
}

// --- Text fields -----------------------------------------------------------------------------------

void VXStyledAlertView::textFieldDidBeginEditing(platform::TextField& field) {
    for (const auto& own : textFields_) {
        // Only this alert's own fields are tracked; editing any other field leaves
        // focusedTextField_ unchanged.
        if (own.get() == &field)
            focusedTextField_ = own;
    }
}

void VXStyledAlertView::textFieldDidEndEditing(platform::TextField&) {
    focusedTextField_.reset();
}

bool VXStyledAlertView::textFieldShouldReturn(platform::TextField& field) {
    const auto it = std::find_if(textFields_.begin(), textFields_.end(),
                                 [&](const auto& own) { return own.get() == &field; });
    // Return moves focus to the next field. The last field, or a field this alert does not know,
    // gives up focus instead.
    if (it != textFields_.end() && std::next(it) != textFields_.end())
        (*std::next(it))->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}

// --- Layout ----------------------------------------------------------------------------------------

void VXStyledAlertView::invalidateLayout() {
    // Clearing the settled flag forces a full pass even when the size has not changed.
    layoutSettled_ = false;
    setNeedsLayout();
}

void VXStyledAlertView::layoutSubviews() {
    View::layoutSubviews();
    // Laying out resizes the alert, which asks for another pass. A pass that finds the content and
    // the size as the last one left them has nothing to do, and must not undo a move above the
    // keyboard.
    if (layoutSettled_ && bounds().size == settledSize_)
        return;
    layoutComponents();
    reposition();
    layoutSettled_ = true;
    settledSize_ = bounds().size;
}

double VXStyledAlertView::measuredTextHeight(const std::string& text, const platform::Font& font,
                                             double width) const {
    // Empty text takes no height, and the gap before it is skipped as well.
    if (text.empty())
        return 0;
    return std::ceil(platform::TextMetrics::shared().measure(text, font, width, 0).height);
}

void VXStyledAlertView::layoutComponents() {
    const Rect defaultRect = defaultFrame();
    // The transforms are cleared so the frames below are set on an unturned view; reposition turns
    // it back at the end.
    View::performWithoutAnimation([&] {
        layer().setTransform(Transform3D::identity());
        setTransform(AffineTransform::identity());
    });

    // Example: 280 x 180 inset by 15 gives (15, 15, 250, 150). Only the width is kept, because the
    // height is worked out below.
    const Rect content =
        Rect(0, 0, defaultRect.width(), defaultRect.height()).insetBy(kContentMargin, kContentMargin);
    contentView_->setFrame(content);
    const Rect text = content.insetBy(kTextInset, 0);

    double y = text.minY();
    const double titleHeight = measuredTextHeight(title_, titleFont_, text.width());
    // With a title, the title starts 8 points below the top of the text area, for example at y =
    // 23.
    if (!title_.empty())
        y += kTextGap;
    layout_.titleRect = Rect(text.minX(), y, text.width(), titleHeight);

    const double messageHeight = measuredTextHeight(message_, messageFont_, text.width());
    // The message follows the title with an 8-point gap when there is a message, and with no gap
    // otherwise.
    const double messageTop = layout_.titleRect.maxY() + (message_.empty() ? 0 : kTextGap);
    layout_.messageRect = Rect(text.minX(), messageTop, text.width(), messageHeight);

    const auto n = static_cast<double>(textFields_.size());
    layout_.textFieldsRect =
        Rect(8, layout_.messageRect.maxY(), content.width() - 16, n > 0 ? kTextFieldRowHeight * n : 0);

    const std::size_t count = buttons_.size();
    const auto b = static_cast<double>(count);
    const bool stacked = count >= 3;
    // Three or more buttons are stacked. Example: 3 buttons give 44 * 3 + 2 + 16 = 150; with fewer
    // than 3 the region is 58.
    const double region = stacked ? kButtonHeight * b + (b - 1) + 16 : 58;

    // Example: a title of 20 and a message of 40 with no fields give 91 + 8 + 58 + 15 = 172. Any
    // field adds 5 more.
    const double height = layout_.textFieldsRect.maxY() + 8 + region + kContentMargin + (n > 0 ? 5 : 0);
    // The frame is first set at the origin to get the new bounds; it is centred at the end.
    setFrame(Rect(0, 0, defaultRect.width(), height));
    if (backgroundView_)
        backgroundView_->setFrame(bounds());
    const double w = bounds().width();
    const double h = bounds().height();
    // The button region sits against the bottom. Example: h = 172, region 58, stroke 3 gives y =
    // 172 - 59.5 - 7 = 105.5.
    layout_.buttonRegionRect =
        Rect(kPanelInset, h - (region + strokeWidth_ / 2) - kPanelInset, w - 2 * kPanelInset, region);
    const double buttonTop =
        stacked ? layout_.buttonRegionRect.minY() + 8 : layout_.buttonRegionRect.midY() - kButtonHeight / 2;
    layout_.buttonRect = Rect(content.minX(), buttonTop, content.width(), count > 0 ? kButtonHeight : 0);

    for (std::size_t i = 0; i < textFields_.size(); ++i) {
        auto& field = textFields_[i];
        field->setFrame(Rect(layout_.textFieldsRect.minX(),
                             layout_.textFieldsRect.minY() + kTextFieldPitch * static_cast<double>(i),
                             layout_.textFieldsRect.width(), kTextFieldHeight)
                            .integral());
        field->setAutoresizingMask(platform::AutoresizingFlexibleWidth);
        contentView_->addSubview(field);
    }

    // Stacked, the cancel button goes to the bottom, and its index with it.
    if (stacked && cancelButton_ && buttons_.front() == cancelButton_) {
        // The cancel button is moved only while it is first, so later passes leave the order
        // alone. The indices that taps report change with it.
        buttons_.erase(buttons_.begin());
        buttons_.push_back(cancelButton_);
    }
    const Rect row = layout_.buttonRect;
    // Example: 2 buttons in 250 points are each 124.5 wide, and the second starts 125.5 points
    // after the first.
    const double buttonWidth = stacked ? row.width() : (row.width() - (b - 1)) / b;
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<double>(i);
        const Rect frame = stacked ? Rect(row.minX(), row.minY() + (kButtonHeight + kButtonSpacing) * index,
                                          buttonWidth, row.height())
                                   : Rect(row.minX() + index * (buttonWidth + kButtonSpacing), row.minY(),
                                          buttonWidth, row.height());
        auto& button = buttons_[i];
        button->setFrame(frame.integral());
        button->setAutoresizingMask(platform::AutoresizingFlexibleTopMargin);
        addSubview(button);
    }

    const Rect screen = platform::Application::screenBounds();
    // The panel is centred on the screen using the size set above.
    setFrame(Rect((screen.width() - w) / 2, (screen.height() - h) / 2, w, h).integral());
    // The turn is put back after the transforms were cleared. hasLaidOut_ is still false on the
    // first pass, so that turn happens at once.
    reposition();
    hasLaidOut_ = true;
}

// --- Drawing ---------------------------------------------------------------------------------------

void VXStyledAlertView::drawRect(platform::GraphicsContext& context, Rect rect) {
    const Rect panel = bounds().insetBy(kPanelInset, kPanelInset);
    {
        platform::GraphicsStateSaver saver(context);
        context.addRoundedRect(panel, cornerRadius_);
        context.clip();
        // The gradient runs top to bottom and is painted only when both colours are set.
        if (backgroundTopColor_ && backgroundBottomColor_)
            context.drawLinearGradient(
                platform::LinearGradient::evenlySpaced({backgroundTopColor_, backgroundBottomColor_}),
                {panel.midX(), panel.minY()}, {panel.midX(), panel.maxY()});
    }

    // Unset line colours keep the context's stroke colour, as a stroke without a colour does.
    const auto strokeWith = [&](const ColorRef& color) {
        if (color)
            context.setStrokeColor(color);
        context.strokePath();
    };

    const double regionHeight = layout_.buttonRegionRect.height();
    const Rect band(panel.minX(), panel.maxY() - regionHeight, panel.width(), regionHeight);
    {
        platform::GraphicsStateSaver saver(context);
        context.clipToRect(band);
        // The line count comes from the dirty rect: width plus a quarter of its height. Example:
        // 280 x 172 gives 323 diagonals, 4 points apart, clipped to the button band.
        const auto lines = static_cast<long>(std::max(0.0, rect.width() + rect.height() / 4));
        for (long i = 1; i <= lines; ++i) {
            const double reach = 4.0 * static_cast<double>(i);
            context.moveToPoint(reach, 0);
            context.addLineToPoint(0, reach);
        }
        context.setLineWidth(1);
        context.setLineCap(platform::LineCap::Round);
        strokeWith(hatchLineColor_);
    }

    const auto keyline = [&](double y, const ColorRef& color) {
        platform::GraphicsStateSaver saver(context);
        context.translateCTM(0, y);
        context.moveToPoint(panel.minX(), 0);
        context.addLineToPoint(panel.maxX(), 0);
        context.setLineWidth(1);
        strokeWith(color);
    };
    // Two keylines sit 2 and 1 points above the band, dark above light.
    keyline(band.minY() - 2, darkKeylineColor_);
    keyline(band.minY() - 1, lightKeylineColor_);

    {
        platform::GraphicsStateSaver saver(context);
        // An odd line width straddles whole points better half a point further out.
        const bool oddWidth = static_cast<long>(std::abs(strokeWidth_)) % 2 == 1;
        context.addRoundedRect(oddWidth ? panel.insetBy(-0.5, -0.5) : panel, cornerRadius_);
        context.setLineWidth(strokeWidth_);
        context.setStrokeColor(strokeColor_);
        context.strokePath();
    }

    drawTextInRectFontColorShadowColorShadowOffset(context, title_, layout_.titleRect, titleFont_,
                                                   titleColor_, titleShadowColor_, titleShadowOffset_);
    drawTextInRectFontColorShadowColorShadowOffset(context, message_, layout_.messageRect, messageFont_,
                                                   messageColor_, messageShadowColor_, messageShadowOffset_);
}

void VXStyledAlertView::drawTextInRectFontColorShadowColorShadowOffset(
    platform::GraphicsContext& context, const std::string& text, Rect rect, const platform::Font& font,
    const ColorRef& color, const ColorRef& shadowColor, Size shadowOffset) const {
    if (text.empty())
        return;
    platform::GraphicsStateSaver saver(context);
    // A shadow is drawn only with a colour and a non-zero offset, so the message, whose default
    // offset is (0, 0), has none.
    if (shadowColor && !(shadowOffset == Size{0, 0}))
        context.setShadow(shadowOffset, 0, shadowColor);
    platform::TextStyle style;
    style.font = font;
    // An unset text colour draws white.
    style.color = color ? color : Color::white();
    style.alignment = platform::TextAlignment::Center;
    style.lineBreakMode = platform::LineBreakMode::WordWrap;
    context.drawText(text, rect, style);
}

// --- Style -----------------------------------------------------------------------------------------

void VXStyledAlertView::setBackgroundColor(ColorRef color) {
    if (color == backgroundColor_)
        return;
    backgroundColor_ = std::move(color);
    updateBackgroundGradient();
    lightKeylineColor_ = adjustBrightness(backgroundColor_, 1.1);
    darkKeylineColor_ = adjustBrightness(backgroundColor_, 0.85);
    // The hatch lines are orange whatever the background.
    hatchLineColor_ = Color::orange();
    setNeedsDisplay();
}

void VXStyledAlertView::setBackgroundGradation(double gradation) {
    if (gradation == backgroundGradation_)
        return;
    backgroundGradation_ = gradation;
    updateBackgroundGradient();
}

void VXStyledAlertView::updateBackgroundGradient() {
    // The top colour is the background lightened by the gradation; a gradation of zero or less
    // keeps the background as it is.
    backgroundTopColor_ = backgroundGradation_ > 0
                              ? adjustBrightness(backgroundColor_, 1 + backgroundGradation_)
                              : backgroundColor_;
    // The bottom of the gradient is always the deep blue, whatever the background.
    backgroundBottomColor_ = VXStyledAlertDeepBlue();
}

void VXStyledAlertView::setTitleFont(platform::Font font) {
    if (font == titleFont_)
        return;
    titleFont_ = std::move(font);
}

void VXStyledAlertView::setMessageFont(platform::Font font) {
    if (font == messageFont_)
        return;
    messageFont_ = std::move(font);
}

void VXStyledAlertView::setButtonBackgroundColor(ColorRef color) {
    if (color == buttonBackgroundColor_)
        return;
    buttonBackgroundColor_ = color;
    // Until a cancel colour is set, it follows the button colour. Buttons of style 1 take the
    // cancel colour and the others take the new colour.
    if (!cancelButtonBackgroundColor_)
        cancelButtonBackgroundColor_ = color;
    for (auto& button : buttons_)
        button->setBackgroundColor(button->buttonStyle() == 1 ? cancelButtonBackgroundColor_ : color);
}

void VXStyledAlertView::setCancelButtonBackgroundColor(ColorRef color) {
    if (color == cancelButtonBackgroundColor_)
        return;
    cancelButtonBackgroundColor_ = std::move(color);
    if (cancelButton_)
        cancelButton_->setBackgroundColor(cancelButtonBackgroundColor_);
}

void VXStyledAlertView::setButtonStrokeColor(ColorRef color) {
    if (color == buttonStrokeColor_)
        return;
    buttonStrokeColor_ = std::move(color);
    for (auto& button : buttons_)
        button->setStrokeColor(buttonStrokeColor_);
}

void VXStyledAlertView::setTitleTextAttributes(const VXTextAttributes& attributes) {
    // Only the attributes that are present are applied; the rest keep their values.
    if (attributes.font)
        titleFont_ = *attributes.font;
    if (attributes.textColor)
        titleColor_ = attributes.textColor;
    if (attributes.textShadowColor)
        titleShadowColor_ = attributes.textShadowColor;
    if (attributes.textShadowOffset)
        titleShadowOffset_ = *attributes.textShadowOffset;
    setNeedsDisplay();
}

void VXStyledAlertView::setMessageTextAttributes(const VXTextAttributes& attributes) {
    if (attributes.font)
        messageFont_ = *attributes.font;
    if (attributes.textColor)
        messageColor_ = attributes.textColor;
    setNeedsDisplay();
}

void VXStyledAlertView::setTextFieldTextAttributes(const VXTextAttributes& attributes) {
    for (auto& field : textFields_) {
        if (attributes.font)
            field->setFont(*attributes.font);
        if (attributes.textColor)
            field->setTextColor(attributes.textColor);
    }
}

namespace {

// The title's font and shadow offset belong to its label; its colours to the button's state.
void applyButtonTextAttributes(VXStyledAlertViewButton& button, const VXTextAttributes& attributes,
                               std::uint32_t state) {
    if (attributes.font)
        button.titleLabel()->setFont(*attributes.font);
    if (attributes.textColor)
        button.setTitleColorForState(attributes.textColor, state);
    if (attributes.textShadowColor)
        button.setTitleShadowColorForState(attributes.textShadowColor, state);
    if (attributes.textShadowOffset)
        button.titleLabel()->setShadowOffset(*attributes.textShadowOffset);
}

} // namespace

void VXStyledAlertView::setButtonTextAttributesForState(const VXTextAttributes& attributes,
                                                        std::uint32_t state) {
    for (auto& button : buttons_)
        applyButtonTextAttributes(*button, attributes, state);
}

void VXStyledAlertView::setCancelButtonTextAttributesForState(const VXTextAttributes& attributes,
                                                              std::uint32_t state) {
    if (cancelButton_)
        applyButtonTextAttributes(*cancelButton_, attributes, state);
}

void VXStyledAlertView::setTextAttributesForLabel(const VXTextAttributes& attributes,
                                                  platform::Label& label) {
    if (attributes.font)
        label.setFont(*attributes.font);
    if (attributes.textColor)
        label.setTextColor(attributes.textColor);
    if (attributes.textShadowColor)
        label.setShadowColor(attributes.textShadowColor);
    if (attributes.textShadowOffset)
        label.setShadowOffset(*attributes.textShadowOffset);
}

std::shared_ptr<platform::ImageView> VXStyledAlertView::blurredBackground() const {
    // Without a key window, or if the snapshot fails, there is no blurred view.
    auto key = platform::Application::shared().keyWindow();
    if (!key)
        return nullptr;
    auto picture = screenshot(*key);
    if (!picture)
        return nullptr;
    const Size size = key->bounds().size;
    auto view = View::make<platform::ImageView>(Rect(0, 0, size.width, size.height));
    // A blur of 0.08 gives a box of 4, which is bumped to 5.
    view->setImage(boxblurImageWithBlur(*picture, 0.08));
    return view;
}

// --- Helpers ---------------------------------------------------------------------------------------

ColorRef adjustBrightness(const ColorRef& color, double factor) {
    // A null colour stays null.
    if (!color)
        return nullptr;
    const double change = factor - 1;
    double white = 0;
    double alpha = 0;
    // Grey colours change their white level and other colours their brightness, clamped to 0 to 1.
    // Example: a factor of 0.85 lowers the value by 0.15.
    if (color->getWhite(white, alpha))
        return Color::withWhite(std::clamp(white + change, 0.0, 1.0), alpha);
    const auto hsba = color->hsba();
    return Color::withHueSaturationBrightness(hsba.hue, hsba.saturation,
                                              std::clamp(hsba.brightness + change, 0.0, 1.0), hsba.alpha);
}

std::shared_ptr<platform::Image> screenshot(View& view) {
    // The view is captured at scale 1, then encoded as JPEG at full quality and decoded back into
    // a new buffer. Any failure along the way gives null.
    auto picture = platform::snapshotView(view, 1.0);
    if (!picture || !picture->pixels())
        return nullptr;
    const auto jpeg = platform::encodeJPEG(*picture->pixels(), 1.0);
    auto decoded = platform::decodeJPEG(jpeg);
    if (!decoded)
        return nullptr;
    return std::make_shared<platform::Image>(
        "screenshot", std::make_shared<const platform::PixelBuffer>(std::move(*decoded)), 1.0);
}

int boxblurBoxSize(double blur) {
    // Example: 0.08 gives 4, which becomes 5; 0 gives 0, which becomes 1; any value outside 0 to 1
    // gives 25. The box size is always odd.
    int box = blur >= 0 && blur <= 1 ? static_cast<int>(blur * 50) : 25;
    if (box % 2 == 0)
        ++box;
    return box;
}

std::shared_ptr<platform::Image> boxblurImageWithBlur(const platform::Image& image, double blur) {
    std::optional<platform::PixelBuffer> pixels;
    // The pixels come from the image itself, or else from the file at its path.
    if (image.pixels())
        pixels = *image.pixels();
    else if (!image.path().empty())
        pixels = platform::readImageFile(image.path());
    if (!pixels || pixels->isEmpty()) {
        platform::log("No pixelbuffer");
        // Nothing to average: the picture comes out as an empty, opaque bitmap of the image's size.
        const double scale = image.scale() > 0 ? image.scale() : 1.0;
        pixels = platform::PixelBuffer(static_cast<int>(std::lround(image.size().width * scale)),
                                       static_cast<int>(std::lround(image.size().height * scale)));
        if (pixels->isEmpty())
            return nullptr;
    } else {
        // The box blur runs only on pixels that were actually read.
        image_effects::boxConvolve(*pixels, boxblurBoxSize(blur));
    }
    // The bitmap has no alpha: its colour bytes stand as they are, fully opaque.
    for (auto& pixel : pixels->pixels)
        pixel |= 0xFF000000u;
    // The result keeps the source image's name and scale.
    return std::make_shared<platform::Image>(
        image.name(), std::make_shared<const platform::PixelBuffer>(std::move(*pixels)), image.scale());
}
