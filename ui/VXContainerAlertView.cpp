/*
 * Builds and runs a modal alert: a caller's content view above a row of buttons in a rounded grey
 * panel. show builds the panel and places the alert in the parent view or, turned to the interface
 * orientation, in the first window. It then registers the alert with the alert queue and animates
 * it in. close animates it out, removes it and tells the queue. A button tap goes to the delegate,
 * by default the alert itself, which logs and closes, and then to the callback. The button heights
 * are shared by every alert and set in countScreenSize, so countScreenSize must run before
 * countDialogSize.
 */
#include "ui/VXContainerAlertView.h"

#include "core/UIDeviceOSVersion.h"
#include "platform/foundation/Log.h"
#include "platform/render/ImageContext.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/Label.h"
#include "platform/view/Window.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using platform::AffineTransform;
using platform::Color;
using platform::Rect;
using platform::Size;
using platform::View;

constexpr double kContainerAlertAnimationDuration = 0.2;
constexpr double kContainerAlertCornerRadius = 7;
// How far, in points, the motion effects let the panel's centre move each way.
constexpr double kContainerAlertTiltRange = 10;

// Held once for the whole class: every alert's countScreenSize() sets them.
double gContainerAlertButtonHeight = 0;
double gContainerAlertButtonSpacerHeight = 0;

platform::ColorRef containerAlertGrey(double level) {
    return Color::rgb255(level, level, level);
}

// Orientations 3 and 4 count as landscape: the screen's sides are swapped and the keyboard's width
// stands for its height.
bool isLandscapeForContainerAlert(std::int64_t orientation) {
    return orientation == 3 || orientation == 4;
}

// The turn that makes the alert stand upright in an interface orientation.
double containerAlertAngleFor(std::int64_t orientation) {
    // 2 turns half way round, 3 a quarter and 4 three quarters; any other value leaves the alert
    // unturned.
    switch (orientation) {
    case 2:
        return std::numbers::pi;
    case 3:
        return std::numbers::pi / 2;
    case 4:
        return 3 * std::numbers::pi / 2;
    default:
        return 0;
    }
}

// The panel's face: grey 218 at the top and bottom, 233 in the middle, in rounded corners.
std::shared_ptr<platform::Image> containerAlertPanelFace(Size size) {
    // Drawn at the screen scale and clipped to the rounded rectangle, so the corners outside it
    // stay empty; the three evenly spaced stops run top to bottom down the middle.
    return platform::imageFromDrawing(
        size, platform::DeviceProfile::current().screenScale, [size](platform::GraphicsContext& context) {
            const Rect rect(0, 0, size.width, size.height);
            context.addRoundedRect(rect, kContainerAlertCornerRadius);
            context.clip();
            context.drawLinearGradient(
                platform::LinearGradient::evenlySpaced(
                    {containerAlertGrey(218), containerAlertGrey(233), containerAlertGrey(218)}),
                {rect.midX(), rect.minY()}, {rect.midX(), rect.maxY()});
        });
}

} // namespace

VXContainerAlertView::VXContainerAlertView()
    : View(Rect(0, 0, platform::Application::screenBounds().width(),
                platform::Application::screenBounds().height())) {}

// With a parent, the alert takes the parent's frame and show later adds it to that parent,
// unturned; a null parent leaves the full-screen frame.
VXContainerAlertView::VXContainerAlertView(std::shared_ptr<View> parentView) : VXContainerAlertView() {
    if (parentView) {
        setFrame(parentView->frame());
        parentView_ = std::move(parentView);
    }
}

void VXContainerAlertView::didMake() {
    // The alert is its own delegate until replaced, so by default a button tap logs and closes.
    delegate_ = self();
    // Each observer holds only a weak pointer, so the notification center never keeps the alert
    // alive, and a notification that arrives after the alert is gone does nothing.
    std::weak_ptr<VXContainerAlertView> weak = self();
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto observe = [&](const char* name,
                             void (VXContainerAlertView::*handler)(const platform::Notification&)) {
        observers_.push_back(
            center.addObserver(name, nullptr, [weak, handler](const platform::Notification& n) {
                if (auto alert = weak.lock())
                    ((*alert).*handler)(n);
            }));
    };
    observe(platform::DeviceOrientationDidChangeNotification,
            &VXContainerAlertView::deviceOrientationDidChange);
    observe(platform::KeyboardWillShowNotification, &VXContainerAlertView::keyboardWillShow);
    observe(platform::KeyboardWillHideNotification, &VXContainerAlertView::keyboardWillHide);
}

std::shared_ptr<VXContainerAlertView> VXContainerAlertView::self() {
    return std::static_pointer_cast<VXContainerAlertView>(shared_from_this());
}

double VXContainerAlertView::buttonHeight() {
    return gContainerAlertButtonHeight;
}

double VXContainerAlertView::buttonSpacerHeight() {
    return gContainerAlertButtonSpacerHeight;
}

// --- Sizes -----------------------------------------------------------------------------------------

Size VXContainerAlertView::countScreenSize() const {
    // 50 and 1 with buttons, 0 and 0 without, so a panel without buttons is exactly as tall as its
    // content.
    if (!buttonTitles_.empty()) {
        gContainerAlertButtonHeight = 50;
        gContainerAlertButtonSpacerHeight = 1;
    } else {
        gContainerAlertButtonHeight = 0;
        gContainerAlertButtonSpacerHeight = 0;
    }
    const Size screen = platform::Application::screenBounds().size;
    // In landscape the sides swap, so a 320 by 568 screen becomes 568 by 320.
    if (isLandscapeForContainerAlert(platform::statusBarOrientation()))
        return Size{screen.height, screen.width};
    return screen;
}

Size VXContainerAlertView::countDialogSize() const {
    const Size content = containerView_ ? containerView_->frame().size : Size{};
    // A 300 by 150 content view with buttons gives a 300 by 201 dialog; without a content view
    // only the button row's height is left.
    return Size{content.width,
                content.height + gContainerAlertButtonHeight + gContainerAlertButtonSpacerHeight};
}

// --- Building and showing --------------------------------------------------------------------------

std::shared_ptr<View> VXContainerAlertView::createContainerView() {
    // A caller's content view is used as it is; otherwise an empty 300 by 150 one is made.
    if (!containerView_)
        containerView_ = View::make<View>(Rect(0, 0, 300, 150));
    // countScreenSize must come first, because it sets the shared button heights that
    // countDialogSize adds.
    const Size screen = countScreenSize();
    const Size dialog = countDialogSize();
    setFrame(Rect(0, 0, screen.width, screen.height));

    // Centred: on a 320 by 568 screen a 300 by 201 panel sits at 10, 183.5.
    auto panel = View::make<View>(Rect((screen.width - dialog.width) / 2, (screen.height - dialog.height) / 2,
                                       dialog.width, dialog.height));
    // The gradient lies behind everything in the panel, clipped to its rounded corners.
    panel->setBackgroundPatternImage(containerAlertPanelFace(dialog));
    auto& layer = panel->layer();
    layer.setCornerRadius(kContainerAlertCornerRadius);
    layer.setBorderWidth(1);
    layer.setBorderColor(containerAlertGrey(198));
    layer.setShadowColor(Color::black());
    layer.setShadowOpacity(0.1);
    layer.setShadowRadius(12);
    layer.setShadowOffset(Size{-6, -6});

    // One point tall, right above the button row: at y 150 in a 201-high panel, just under a
    // 150-high content. Without buttons it has no height.
    auto separator = View::make<View>(
        Rect(0, dialog.height - gContainerAlertButtonHeight - gContainerAlertButtonSpacerHeight, dialog.width,
             gContainerAlertButtonSpacerHeight));
    separator->setBackgroundColor(containerAlertGrey(198));
    panel->addSubview(separator);
    panel->addSubview(containerView_);
    addButtonsToView(*panel);
    return panel;
}

void VXContainerAlertView::addButtonsToView(View& container) {
    if (buttonTitles_.empty())
        return;
    // The buttons split the width evenly, 150 each for two buttons on a 300-wide panel; the early
    // return keeps an empty list from dividing by zero.
    const double width = container.bounds().width() / static_cast<double>(buttonTitles_.size());
    std::weak_ptr<VXContainerAlertView> weak = self();
    for (std::size_t i = 0; i < buttonTitles_.size(); ++i) {
        auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
        button->setFrame(Rect(static_cast<double>(i) * width,
                              container.bounds().height() - gContainerAlertButtonHeight, width,
                              gContainerAlertButtonHeight));
        // The tag carries the index that containerDialogButtonTouchUpInside reads back and passes
        // on.
        button->setTag(static_cast<std::int64_t>(i));
        button->setTitleForState(buttonTitles_[i], platform::ControlStateNormal);
        button->setTitleColorForState(Color::rgba(0, 0.5, 1, 1), platform::ControlStateNormal);
        button->setTitleColorForState(Color::withWhite(0.2, 0.5), platform::ControlStateHighlighted);
        button->titleLabel()->setFont(platform::Font::boldSystemFontOfSize(14));
        button->layer().setCornerRadius(kContainerAlertCornerRadius);
        button->addTarget(
            [weak](platform::Control& sender) {
                if (auto alert = weak.lock())
                    alert->containerDialogButtonTouchUpInside(sender);
            },
            platform::ControlEventTouchUpInside);
        container.addSubview(button);
    }
}

void VXContainerAlertView::applyMotionEffects() {
    if (!iOSVersionIsAtLeast("7.0"))
        return;
    using Axis = VXInterpolatingMotionEffect::Axis;
    // Each entry moves one coordinate of the centre by up to 10 points either way along its tilt
    // axis; the list is cleared on every show.
    dialogMotionEffects_ = {
        {"center.x", Axis::TiltAlongHorizontalAxis, -kContainerAlertTiltRange, kContainerAlertTiltRange},
        {"center.y", Axis::TiltAlongVerticalAxis, -kContainerAlertTiltRange, kContainerAlertTiltRange}};
}

void VXContainerAlertView::show() {
    auto keep = self();
    if (dialogView_)
        dialogView_->removeFromSuperview(); // the panel of an earlier show
    dialogMotionEffects_.clear();
    dialogView_ = createContainerView();
    if (useMotionEffects_)
        applyMotionEffects();

    // The starting state is set without animation, half transparent, 1.3 times larger and with a
    // clear backdrop, so the animation below runs from it.
    View::performWithoutAnimation([&] {
        dialogView_->setAlpha(0.5);
        dialogView_->setTransform(AffineTransform::scale(1.3, 1.3));
        setBackgroundColor(Color::rgba(0, 0, 0, 0));
        addSubview(dialogView_);

        // A parent view is used as it is, with no turn and no recentring.
        if (parentView_) {
            parentView_->addSubview(keep);
            return;
        }
        const auto turn = AffineTransform::rotation(containerAlertAngleFor(platform::statusBarOrientation()));
        setTransform(turn);
        // The turned alert's outline starts at the window's origin, its size kept.
        const Size size = bounds().size;
        // The outline of the turned bounds: a 568 by 320 alert turned a quarter gives 320 by 568,
        // so its centre goes to 160, 284.
        const double outlineWidth = std::fabs(turn.a) * size.width + std::fabs(turn.c) * size.height;
        const double outlineHeight = std::fabs(turn.b) * size.width + std::fabs(turn.d) * size.height;
        setCenter(platform::Point{outlineWidth / 2, outlineHeight / 2});
        const auto windows = platform::Application::shared().windows();
        // With no window the alert is shown nowhere, but it is still registered with the queue.
        if (!windows.empty())
            windows.front()->addSubview(keep);
    });
    // From now on it stands in front of the screens as an alert does, and a new root withdraws it.
    platform::AlertQueue::shared().alertShownInPlace(keep);

    auto dialog = dialogView_;
    // Over 0.2 seconds the backdrop darkens to 40% black while the panel becomes opaque and
    // shrinks back to its own size.
    View::animateWithDuration(kContainerAlertAnimationDuration, 0, platform::AnimationOptionNone,
                              [&] {
                                  setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
                                  dialog->setAlpha(1);
                                  dialog->setTransform(AffineTransform::identity());
                              },
                              {});
}

void VXContainerAlertView::close() {
    auto keep = self();
    auto dialog = dialogView_;
    AffineTransform shown;
    if (dialog) {
        shown = dialog->transform();
        // The panel starts its way out upright and at its size, as show leaves it.
        View::performWithoutAnimation([&] {
            dialog->setTransform(AffineTransform::identity());
            dialog->setAlpha(1);
        });
    }
    View::animateWithDuration(
        kContainerAlertAnimationDuration, 0, platform::AnimationOptionNone,
        [&] {
            setBackgroundColor(Color::rgba(0, 0, 0, 0));
            if (dialog) {
                // The panel shrinks to 0.6 of the transform it had when close began, so it keeps
                // any turn from an orientation change while it fades.
                dialog->setTransform(shown.concatenating(AffineTransform::scale(0.6, 0.6)));
                dialog->setAlpha(0);
            }
        },
        [keep](bool) {
            const auto subviews = keep->subviews();
            for (const auto& subview : subviews)
                subview->removeFromSuperview();
            keep->removeFromSuperview();
            platform::AlertQueue::shared().alertInPlaceClosed(*keep);
        });
}

// --- Buttons ---------------------------------------------------------------------------------------

void VXContainerAlertView::containerDialogButtonTouchUpInside(platform::Control& sender) {
    // keep holds the alert through both calls, whatever they release. The delegate is called first
    // and then the callback, both with the button's index.
    auto keep = self();
    const std::int64_t index = sender.tag();
    if (auto delegate = this->delegate())
        delegate->containerDialogButtonTouchUpInsideClickedButtonAtIndex(*this, index);
    if (onButtonTouchUpInside_) {
        const auto block = onButtonTouchUpInside_; // the callback may replace itself
        block(*this, index);
    }
}

void VXContainerAlertView::containerDialogButtonTouchUpInsideClickedButtonAtIndex(
    VXContainerAlertView& alertView, std::int64_t buttonIndex) {
    char line[80];
    std::snprintf(line, sizeof line, "Button Clicked! %lld, %lld", static_cast<long long>(buttonIndex),
                  static_cast<long long>(alertView.tag()));
    platform::log(line);
    close();
}

// --- Orientation and keyboard ----------------------------------------------------------------------

void VXContainerAlertView::deviceOrientationDidChange(const platform::Notification&) {
    if (parentView_)
        return;
    const double target = containerAlertAngleFor(platform::statusBarOrientation());
    // The panel turns by the target minus the alert's current turn: an alert shown at a quarter
    // turn and now wanted at a half gets its panel turned a further quarter. The alert's own
    // transform stays as it was.
    const double turn = std::atan2(transform().b, transform().a);
    auto dialog = dialogView_;
    if (!dialog)
        return;
    View::animateWithDuration(kContainerAlertAnimationDuration, 0, platform::AnimationOptionNone,
                              [&] { dialog->setTransform(AffineTransform::rotation(target - turn)); }, {});
}

void VXContainerAlertView::keyboardWillShow(const platform::Notification& notification) {
    const Rect keyboard = notification.rectForKey(platform::KeyboardFrameBeginUserInfoKey);
    moveDialogAboveKeyboard(isLandscapeForContainerAlert(platform::statusBarOrientation())
                                ? keyboard.width()
                                : keyboard.height());
}

void VXContainerAlertView::keyboardWillHide(const platform::Notification&) {
    moveDialogAboveKeyboard(0);
}

// Recentres the panel in the space above the keyboard: a 568-high screen, a 216-high keyboard and
// a 201-high panel give y 75.5. Hiding passes 0, which puts the panel back at 183.5.
void VXContainerAlertView::moveDialogAboveKeyboard(double keyboardHeight) {
    const Size screen = countScreenSize();
    const Size dialog = countDialogSize();
    auto panel = dialogView_;
    if (!panel)
        return;
    View::animateWithDuration(kContainerAlertAnimationDuration, 0, platform::AnimationOptionNone,
                              [&] {
                                  panel->setFrame(Rect((screen.width - dialog.width) / 2,
                                                       (screen.height - keyboardHeight - dialog.height) / 2,
                                                       dialog.width, dialog.height));
                              },
                              {});
}
