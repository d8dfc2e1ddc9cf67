#include "testing/StandInScreen.h"

#include "platform/view/Label.h"
#include "platform/view/View.h"

namespace testing_support {

StandInScreen::StandInScreen(std::string screenClassName) : screenClassName_(std::move(screenClassName)) {
    setTitle(screenClassName_);
}

void StandInScreen::viewDidLoad() {
    const auto bounds = view()->bounds();
    // The label is inset 10 points each side, 40 high and centred vertically: a 320 by 480 view
    // puts it at (10, 220), 300 wide.
    auto label = platform::View::make<platform::Label>(
        platform::Rect(10, bounds.height() / 2 - 20, bounds.width() - 20, 40));
    label->setText(screenClassName_);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    label->setAutoresizingMask(platform::AutoresizingFlexibleWidth | platform::AutoresizingFlexibleTopMargin |
                               platform::AutoresizingFlexibleBottomMargin);
    view()->addSubview(label);
}

bool isStandInScreen(const platform::ViewController& screen) {
    return dynamic_cast<const StandInScreen*>(&screen) != nullptr;
}

} // namespace testing_support
