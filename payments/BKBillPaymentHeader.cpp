#include "payments/BKBillPaymentHeader.h"

#include "core/BKLocalization.h"
#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHintTop = 10;
constexpr double kHintHeight = 60;
constexpr int kHintLines = 3;
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 35;
constexpr double kButtonCornerRadius = 3;
// The picture sits a little above the title's middle line, with room between it and the title.
constexpr double kImageRaise = 5;
constexpr double kImageTitleGap = 8;
constexpr double kButtonBottomMargin = 15;

// The height of the hint's lines.
double hintLines(double width) {
    return BKBandCaptionHeight(width, BKLocalizedString("APPLICATION_UI_ENTERBILLINFO"), kHintLines);
}

// How high the hint is: its box, where its lines centred in it keep kBKHeaderCaptionGap off the button
// below the box, or else its lines' own height.
double hintHeight(double width) {
    const double lines = hintLines(width);
    return (kHintHeight + lines) / 2 + kBKHeaderCaptionGap <= kHintHeight ? kHintHeight : lines;
}

// Where the button stands: below the hint's box, or that gap below its lines where they need more.
double buttonTop(double width) {
    return kHintTop + std::max(kHintHeight, hintLines(width) + kBKHeaderCaptionGap);
}

} // namespace

double BKBillPaymentHeaderHeight(double width) {
    return std::ceil(buttonTop(width) + kButtonHeight + kButtonBottomMargin);
}

std::shared_ptr<platform::View> BKBillPaymentHeaderView(double width, std::function<void()> openScanner) {
    auto band =
        platform::View::make<platform::View>(platform::Rect(0, 0, width, BKBillPaymentHeaderHeight(width)));

    auto hint = platform::View::make<platform::Label>(BKBandCaptionFrame(width, kHintTop, hintHeight(width)));
    hint->setNumberOfLines(kHintLines);
    hint->setAdjustsFontSizeToFitWidth(true);
    hint->setTextAlignment(platform::TextAlignment::Center);
    hint->setTextColor(BKThemeTextColor());
    hint->setBackgroundColor(platform::Color::clear());
    hint->setFont(BKLanguageFont());
    hint->setText(BKLocalizedString("APPLICATION_UI_ENTERBILLINFO"));
    band->addSubview(hint);

    auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
    button->setFrame(
        platform::Rect((width - kButtonWidth) / 2, buttonTop(width), kButtonWidth, kButtonHeight));
    button->setBackgroundColor(platform::Color::rgb255(240, 240, 240));
    button->layer().setBorderWidth(1);
    button->layer().setBorderColor(platform::Color::rgb255(230, 230, 230));
    button->layer().setCornerRadius(kButtonCornerRadius);
    button->setImageForState(platform::Image::named("barcode.png"), platform::ControlStateNormal);
    platform::EdgeInsets raised;
    raised.top = -kImageRaise;
    raised.bottom = kImageRaise;
    raised.right = kImageTitleGap;
    button->setImageEdgeInsets(raised);
    platform::EdgeInsets apart;
    apart.left = kImageTitleGap;
    button->setTitleEdgeInsets(apart);
    button->setTitleForState(BKLocalizedString("APPLICATION_UI_BARCODEREADER"), platform::ControlStateNormal);
    button->setTitleColorForState(platform::Color::black(), platform::ControlStateNormal);
    button->titleLabel()->setFont(BKLanguageFont());
    button->addTarget([openScanner = std::move(openScanner)](auto&&...) { openScanner(); },
                      platform::ControlEventTouchUpInside);
    band->addSubview(button);
    return band;
}
