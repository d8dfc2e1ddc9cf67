/*
 * Builds and removes the inbox's reading panel. initialHeight and limit size it from the screen
 * and the text's length, and show lays out a title, an uneditable text box and two buttons inside
 * it. show then fits the panel's height to the box, centres the panel a little above the screen's
 * middle, and adds a dimming view and then the panel to the container. close finds both again by
 * kPanelTag and kDimmingTag, so show and close need only the same container between them.
 */
#include "settings_info/BKMessageReadingPanel.h"

#include "core/BKLocalization.h"
#include "core/BKReadableColor.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Button.h"
#include "platform/view/Color.h"
#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/TextView.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BKMessageReadingPanel {

namespace {

constexpr double kMargin = 15;
constexpr double kTitleTop = 10;
constexpr double kTitleHeight = 30;
constexpr double kBodyTop = 40;
constexpr double kTitleToTextGap = 4;
constexpr double kButtonHeight = 50;
constexpr double kCornerRadius = 5;
// Texts this long make the panel start taller, by a line for each 40 characters.
constexpr std::size_t kLongText = 160;
constexpr std::size_t kCharactersPerLine = 40;
constexpr double kLineHeight = 14;

// The language's font at the utility's font size plus `extra` points; the title asks for 2 points
// more than the body.
platform::Font panelFont(double extra) {
    return platform::Font::fontWithNameSize(std::string(BKLanguageFontName()),
                                            static_cast<double>(BKUtility::sharedUtility().FontSize()) +
                                                extra);
}

std::shared_ptr<platform::Button> panelButton(std::string_view titleKey, platform::Rect frame,
                                              std::function<void()> action) {
    auto button = platform::Button::buttonWithType(platform::ButtonType::System);
    button->setFrame(frame);
    button->setTitleForState(BKLocalizedString(titleKey), platform::ControlStateNormal);
    button->setBackgroundColor(platform::Color::white());
    button->layer().setCornerRadius(kCornerRadius);
    // The action is moved into the handler, and the sender is not passed on to it.
    button->addTarget([action = std::move(action)](platform::Control&) { action(); },
                      platform::ControlEventTouchUpInside);
    return button;
}

} // namespace

double limit(platform::Size screen) {
    // Example: a screen 812.5 high gives 712.
    return std::trunc(screen.height - 100);
}

double initialHeight(platform::Size screen, std::size_t characters, bool tablet) {
    // A phone screen 900 high with a 200-character text: 300, plus 14 × (200 / 40 = 5) = 70, so
    // 370, which stays under limit()'s 800.
    double height = tablet ? screen.height / 4 : screen.height / 3;
    if (characters >= kLongText)
        height += kLineHeight * static_cast<double>(characters / kCharactersPerLine);
    return std::min(height, limit(screen));
}

std::shared_ptr<platform::View> show(platform::View& container, platform::Rect screenFrame,
                                     const std::string& text, bool tablet, std::function<void()> onClose,
                                     std::function<void()> onShare) {
    const platform::Size screen = screenFrame.size;
    // Two thirds of the screen, plus 70 points on a phone: a screen 375 wide gives 250 + 70 = 320.
    const double width = 2 * screen.width / 3 + (tablet ? 0 : 70);
    const double height = initialHeight(screen, platform::utf16Length(text), tablet);

    auto panel = platform::View::make<platform::View>(platform::Rect(0, 0, width, height));
    // Opaque: the list's rows behind would show through the title.
    panel->setBackgroundColor(platform::Color::rgb255(12, 0, 240));
    panel->layer().setCornerRadius(kCornerRadius);
    panel->setTag(kPanelTag);

    // A title too wide for one line in a large font wraps, and the panel grows by the lines it adds; the
    // text's box keeps a gap below the title's lines, which would otherwise touch it.
    const std::string titleText =
        platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ATTENTION_MSG"), {BKOwnBankName()});
    // The title's measured height at its width, rounded up; it is a height in points, not a count
    // of lines.
    const double titleLines = std::ceil(
        platform::TextMetrics::shared().measure(titleText, panelFont(2), width - 2 * kMargin, 0).height);
    const double titleHeight = std::max(kTitleHeight, titleLines);
    // The text box moves down only by what the title takes beyond the box's 40-point top: a
    // measured 44 gives 10 + 44 + 4 − 40 = 18.
    const double extra = std::max(0.0, kTitleTop + titleLines + kTitleToTextGap - kBodyTop);
    auto title = platform::View::make<platform::Label>(
        platform::Rect(kMargin, kTitleTop, width - 2 * kMargin, titleHeight));
    title->setNumberOfLines(0);
    // The panel's blue is fixed, and dark: the title reads in white on it.
    title->setTextColor(BKReadableTextColor(platform::Color::black(), panel->backgroundColor()));
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setBackgroundColor(platform::Color::clear());
    title->setFont(panelFont(2));
    title->setText(titleText);
    panel->addSubview(title);

    auto body = platform::View::make<platform::TextView>(
        platform::Rect(kMargin, kBodyTop + extra, width - 2 * kMargin, height - kBodyTop - 10));
    body->setEditable(false);
    body->setTextColor(platform::Color::black());
    body->setBackgroundColor(platform::Color::white());
    body->setTextAlignment(platform::TextAlignment::Center);
    body->setFont(panelFont(0));
    body->layer().setCornerRadius(kCornerRadius);
    body->setText(text);
    body->sizeToFit();
    // The box's fitted height, made whole and capped at limit() less 60 and less the title's
    // extra; beyond the cap the text view scrolls.
    const double bodyHeight = std::min(std::trunc(body->frame().height()), limit(screen) - 60 - extra);
    body->setFrame(platform::Rect(kMargin, kBodyTop + extra, std::trunc(width - 2 * kMargin), bodyHeight));
    panel->addSubview(body);

    // The two buttons sit side by side: the left one runs from 5 to half, the right one from half
    // + 5 to width − 5.
    const double half = (width - 10) / 2;
    const double buttonTop = bodyHeight + 50 + extra;
    panel->addSubview(panelButton("APPLICATION_UI_OK", platform::Rect(5, buttonTop, half - 5, kButtonHeight),
                                  std::move(onClose)));
    panel->addSubview(panelButton("APPLICATION_UI_SHARE",
                                  platform::Rect(half + 5, buttonTop, half, kButtonHeight),
                                  std::move(onShare)));

    // The box ends at 40 + extra + bodyHeight, and the 50-high buttons start 10 below it. That
    // leaves 15 under them, so the panel is bodyHeight + extra + 115 in all.
    const double finalHeight = bodyHeight + kTitleHeight + extra + 85;
    const double centreY = screenFrame.origin.y + screen.height / 2;
    // The panel is centred across the screen and stands 20 points above the screen's vertical
    // centre.
    panel->setFrame(platform::Rect(screenFrame.origin.x + (screen.width - width) / 2,
                                   centreY - finalHeight / 2 - 20, width, finalHeight));

    auto dimming = platform::View::make<platform::View>(container.bounds());
    dimming->setBackgroundColor(platform::Color::rgba(0, 0, 0, 0.5));
    dimming->setTag(kDimmingTag);
    // The dimming view goes in first and covers the whole container; the panel goes in after it
    // and sits above it.
    container.addSubview(dimming);
    container.addSubview(panel);
    return panel;
}

void close(platform::View& container) {
    // Each tag's view is taken out if it is found and passed over if not, so close does nothing
    // when no panel is shown.
    for (const auto tag : {kPanelTag, kDimmingTag}) {
        if (auto view = container.viewWithTag(tag))
            view->removeFromSuperview();
    }
}

} // namespace BKMessageReadingPanel
