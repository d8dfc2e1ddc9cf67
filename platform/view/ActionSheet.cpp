/*
 * Lays out and styles an alert panel as a sheet at the bottom of the screen, and forwards the
 * panel's events to a weakly held delegate. create() adds buttons in index order: destructive,
 * then others, then cancel. layoutForScreen() stacks the title and buttons and records where the
 * sheet rests. applyPresentationState() then moves the frame between that resting place and just
 * below the screen.
 */
#include "platform/view/ActionSheet.h"

#include "platform/view/Button.h"
#include "platform/view/Label.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kScreenMargin = 8;
constexpr double kMaxWidth = 400;
constexpr double kSideMargin = 16;
constexpr double kActionSheetTitleMargin = 14;
constexpr double kActionSheetButtonHeight = 44;
constexpr double kCancelGap = 8;
constexpr double kMinButtonHeight = 20;

} // namespace

std::shared_ptr<ActionSheet> ActionSheet::create(std::string title,
                                                 const std::shared_ptr<ActionSheetDelegate>& delegate,
                                                 const std::string& cancelButtonTitle,
                                                 const std::string& destructiveButtonTitle,
                                                 const std::vector<std::string>& otherButtonTitles) {
    auto sheet = View::make<ActionSheet>(std::move(title));
    sheet->setDelegate(delegate);
    if (!destructiveButtonTitle.empty())
        sheet->setDestructiveButtonIndex(sheet->addButtonWithTitle(destructiveButtonTitle));
    for (const auto& other : otherButtonTitles)
        sheet->addButtonWithTitle(other);
    if (!cancelButtonTitle.empty())
        sheet->setCancelButtonIndex(sheet->addButtonWithTitle(cancelButtonTitle));
    return sheet;
}

ActionSheet::ActionSheet(std::string title) : AlertPanel(std::move(title)) {
    titleLabel()->setFont(Font::systemFontOfSize(13));
    titleLabel()->setTextColor(Color::rgba(0.56, 0.56, 0.58, 1));
    setBackgroundColor(Color::rgba(0.97, 0.97, 0.97, 1));
    layer().setCornerRadius(12);
    setClipsToBounds(true);
}

// Any negative index is stored as -1, meaning none. The buttons are restyled at once so the
// destructive color follows the new index.
void ActionSheet::setDestructiveButtonIndex(int index) {
    destructiveButtonIndex_ = index < 0 ? -1 : index;
    restyleButtons();
}

int ActionSheet::firstOtherButtonIndex() const {
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != cancelButtonIndex() && i != destructiveButtonIndex_)
            return i;
    }
    return -1;
}

void ActionSheet::showInView(const std::shared_ptr<View>& view) {
    shownInView_ = view;
    enqueueForShowing();
}

// The panel's own style is applied first; the button at the destructive index then gets its own
// title color on top.
void ActionSheet::styleButton(Button& button, bool isCancel) const {
    AlertPanel::styleButton(button, isCancel);
    if (buttonAtIndex(destructiveButtonIndex_).get() == &button)
        button.setTitleColorForState(Color::rgb255(255, 59, 48), ControlStateNormal);
}

// Width is the screen less both margins, capped at 400. A 375-wide screen gives min(359, 400) =
// 359, leaving 327 for the title text.
void ActionSheet::layoutForScreen(Rect screen) {
    screen_ = screen;
    const double width = std::min(screen.width() - 2 * kScreenMargin, kMaxWidth);
    const double contentWidth = width - 2 * kSideMargin;

    double y = 0;
    const bool hasTitle = !title().empty();
    titleLabel()->setHidden(!hasTitle);
    if (hasTitle) {
        const double height = titleLabel()->sizeThatFits(Size{contentWidth, 0}).height;
        titleLabel()->setFrame(Rect(kSideMargin, kActionSheetTitleMargin, contentWidth, height));
        y = height + 2 * kActionSheetTitleMargin;
    } else {
        titleLabel()->setFrame(Rect(kSideMargin, 0, contentWidth, 0));
    }

    const auto ordered = buttonsInLayoutOrder();
    const bool hasCancel = buttonAtIndex(cancelButtonIndex()) != nullptr;
    const double cancelGap = hasCancel ? kCancelGap : 0;
    // Many choices get lower buttons rather than buttons beyond the top of the screen.
    const double available = screen.height() - 2 * kScreenMargin - y - cancelGap;
    const double count = static_cast<double>(ordered.size());
    // Example: a 667-high screen with no title and four buttons including cancel leaves 667 - 16 -
    // 8 = 643. Since 643 / 4 exceeds 44, each button is 44. With 40 buttons, 643 / 40 ≈ 16 is
    // raised to 20, and the sheet then extends past the screen.
    const double buttonHeight =
        count > 0 ? std::max(kMinButtonHeight, std::min(kActionSheetButtonHeight, available / count))
                  : kActionSheetButtonHeight;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // The gap goes before the last button in layout order, which is where the cancel button is
        // laid out.
        if (hasCancel && i + 1 == ordered.size())
            y += cancelGap;
        ordered[i]->setFrame(Rect(0, y, width, buttonHeight));
        y += buttonHeight;
    }

    // The sheet's height is the final y, and the sheet is centered and bottom-aligned above the
    // margin. Four 44-high buttons plus the 8 gap give 184, so on a 667-high screen at origin 0 it
    // rests at y = 475.
    restingFrame_ = Rect(screen.midX() - width / 2, screen.maxY() - kScreenMargin - y, width, y);
    setFrame(restingFrame_);
}

void ActionSheet::applyPresentationState(bool shown) {
    Rect frame = restingFrame_;
    // Hidden, its top sits on the screen's bottom edge, just out of view, so going from hidden to
    // shown brings it up from below.
    if (!shown)
        frame.origin.y = screen_.maxY();
    setFrame(frame);
}

// Each send method forwards to the delegate only while the delegate is still alive; once it is
// gone, the event is dropped.
void ActionSheet::sendWillPresent() {
    if (auto d = delegate())
        d->willPresentActionSheet(*this);
}

void ActionSheet::sendDidPresent() {
    if (auto d = delegate())
        d->didPresentActionSheet(*this);
}

void ActionSheet::sendClicked(int buttonIndex) {
    if (auto d = delegate())
        d->actionSheetClickedButtonAtIndex(*this, buttonIndex);
}

void ActionSheet::sendCancel() {
    if (auto d = delegate())
        d->actionSheetCancel(*this);
}

void ActionSheet::sendWillDismiss(int buttonIndex) {
    if (auto d = delegate())
        d->actionSheetWillDismissWithButtonIndex(*this, buttonIndex);
}

void ActionSheet::sendDidDismiss(int buttonIndex) {
    if (auto d = delegate())
        d->actionSheetDidDismissWithButtonIndex(*this, buttonIndex);
}

} // namespace platform
