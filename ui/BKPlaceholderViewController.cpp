#include "ui/BKPlaceholderViewController.h"

#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"

BKPlaceholderViewController::BKPlaceholderViewController(std::string screenClassName, std::string buttonTitle,
                                                         std::function<void()> buttonAction)
    : screenClassName_(std::move(screenClassName)), buttonTitle_(std::move(buttonTitle)),
      buttonAction_(std::move(buttonAction)) {
    setTitle(screenClassName_);
}

void BKPlaceholderViewController::viewDidLoad() {
    const auto bounds = view()->bounds();
    auto label = platform::View::make<platform::Label>(
        platform::Rect(10, bounds.height() / 2 - 20, bounds.width() - 20, 40));
    label->setText(screenClassName_);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    label->setAutoresizingMask(platform::AutoresizingFlexibleWidth | platform::AutoresizingFlexibleTopMargin |
                               platform::AutoresizingFlexibleBottomMargin);
    view()->addSubview(label);
    // Without an action the screen shows the label alone.
    if (!buttonAction_)
        return;
    auto button = platform::Button::buttonWithType(platform::ButtonType::System);
    // The button starts 30 below the middle, so it sits 10 under the label's bottom edge, and it
    // is centred across the width.
    button->setFrame(platform::Rect(bounds.width() / 2 - 80, bounds.height() / 2 + 30, 160, 44));
    button->setTitleForState(buttonTitle_, platform::ControlStateNormal);
    button->setAutoresizingMask(
        platform::AutoresizingFlexibleLeftMargin | platform::AutoresizingFlexibleRightMargin |
        platform::AutoresizingFlexibleTopMargin | platform::AutoresizingFlexibleBottomMargin);
    // The closure holds its own copy of the action, not the controller.
    button->addTarget([action = buttonAction_](platform::Control&) { action(); },
                      platform::ControlEventTouchUpInside);
    view()->addSubview(button);
}
