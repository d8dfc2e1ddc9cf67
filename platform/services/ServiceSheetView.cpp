/*
 * Builds the sheet a service presents, and translates the sheet's fixed words. The constructor
 * styles a clear backdrop and a rounded white panel. didMake then puts the panel, the optional
 * content and the two buttons into the view tree, and layoutSubviews sizes them on each layout
 * pass. Button titles go through serviceSheetWord when the buttons are made, so callers pass
 * English titles.
 */
#include "platform/services/ServiceSheetView.h"

#include "platform/foundation/InterfaceLanguage.h"
#include "platform/view/Button.h"
#include "platform/view/Color.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct SheetWord {
    std::string_view english;
    std::string_view persian;
};
constexpr std::array<SheetWord, 4> kSheetWords = {{
    {"Save", "ذخیره"},
    {"Cancel", "انصراف"},
    {"Send", "ارسال"},
    {"To:", "به:"},
}};

constexpr double kMaxPanelWidth = 400;
constexpr double kMaxPanelHeight = 320;
constexpr double kServiceSheetMargin = 12;
constexpr double kServiceSheetButtonHeight = 44;

std::shared_ptr<Button> sheetButton(const std::string& title) {
    auto button = Button::buttonWithType(ButtonType::System);
    // The title is translated once, here, so a later change of interface language does not retitle
    // a sheet that already exists.
    button->setTitleForState(serviceSheetWord(title), ControlStateNormal);
    return button;
}

} // namespace

std::string serviceSheetWord(std::string_view english) {
    // Any interface language that begins with "fa" ("fa", "fa-IR") looks the word up in the table.
    // A word outside the table, or any other language, comes back unchanged.
    if (interfaceLanguage().rfind("fa", 0) == 0) {
        for (const auto& word : kSheetWords) {
            if (word.english == english)
                return std::string(word.persian);
        }
    }
    return std::string(english);
}

TextAlignment serviceSheetTextAlignment() {
    return interfaceIsRightToLeft() ? TextAlignment::Right : TextAlignment::Left;
}

ServiceSheetView::ServiceSheetView(Rect frame, std::shared_ptr<View> content, const std::string& actionTitle,
                                   const std::string& cancelTitle)
    : View(frame), panel_(View::make<View>()), content_(std::move(content)),
      actionButton_(sheetButton(actionTitle)), cancelButton_(sheetButton(cancelTitle)) {
    setBackgroundColor(Color::clear());
    setOpaque(false);
    // With both flexible flags the backdrop follows its superview's size, so layoutSubviews runs
    // again and the panel stays at the bottom.
    setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    panel_->setBackgroundColor(Color::white());
    panel_->layer().setCornerRadius(8);
    // Clipping keeps the content and buttons inside the rounded corners.
    panel_->setClipsToBounds(true);
}

void ServiceSheetView::didMake() {
    addSubview(panel_);
    // The content is added before the buttons, so the buttons sit above it where they overlap.
    if (content_)
        panel_->addSubview(content_);
    panel_->addSubview(actionButton_);
    panel_->addSubview(cancelButton_);
}

void ServiceSheetView::layoutSubviews() {
    const Rect b = bounds();
    const double width = std::min(b.width(), kMaxPanelWidth);
    const double height = std::min(b.height(), kMaxPanelHeight);
    // Example: bounds of 1024 x 768 give a 400 x 320 panel at x 312, y 448, centred and flush with
    // the bottom edge.
    panel_->setFrame(Rect(b.midX() - width / 2, b.maxY() - height, width, height));
    // The two buttons stack at the panel's bottom. With a height of 320 they start at 232, and the
    // content gets 376 x 208 at (12, 12). The max calls keep the content's size at zero rather
    // than negative in a short panel.
    const double buttonsTop = height - 2 * kServiceSheetButtonHeight;
    if (content_)
        content_->setFrame(Rect(kServiceSheetMargin, kServiceSheetMargin,
                                std::max(0.0, width - 2 * kServiceSheetMargin),
                                std::max(0.0, buttonsTop - 2 * kServiceSheetMargin)));
    actionButton_->setFrame(Rect(0, buttonsTop, width, kServiceSheetButtonHeight));
    cancelButton_->setFrame(
        Rect(0, buttonsTop + kServiceSheetButtonHeight, width, kServiceSheetButtonHeight));
}

} // namespace platform
