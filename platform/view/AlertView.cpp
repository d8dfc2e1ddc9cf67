#include "platform/view/AlertView.h"

#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/TextField.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kAlertWidth = 270;
constexpr double kAlertSideMargin = 16;
constexpr double kTopMargin = 20;
constexpr double kTextGap = 4;
constexpr double kButtonsGap = 20;
constexpr double kAlertButtonHeight = 44;
constexpr double kAlertScreenMargin = 20;
constexpr double kAppearingScale = 1.2;
constexpr double kFieldHeight = 29;
constexpr double kFieldGap = 8;

std::shared_ptr<TextField> makeField(bool secure, ReturnKeyType returnKey) {
    auto field = View::make<TextField>();
    field->setSecureTextEntry(secure);
    field->setReturnKeyType(returnKey);
    field->setFont(Font::systemFontOfSize(13));
    field->setBorderStyle(TextBorderStyle::Line);
    field->setBackgroundColor(Color::white());
    field->setAutocorrectionType(AutocorrectionType::No);
    field->setAutocapitalizationType(AutocapitalizationType::None);
    return field;
}

double textHeight(const Label& label, double width) {
    if (label.text().empty())
        return 0;
    return label.sizeThatFits(Size{width, 0}).height;
}

} // namespace

std::shared_ptr<AlertView> AlertView::create(std::string title, std::string message,
                                             const std::shared_ptr<AlertViewDelegate>& delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles) {
    auto alert = View::make<AlertView>(std::move(title), std::move(message));
    alert->setDelegate(delegate);
    if (!cancelButtonTitle.empty())
        alert->setCancelButtonIndex(alert->addButtonWithTitle(cancelButtonTitle));
    for (const auto& other : otherButtonTitles)
        alert->addButtonWithTitle(other);
    return alert;
}

AlertView::AlertView(std::string title, std::string message)
    : AlertPanel(std::move(title)), messageLabel_(View::make<Label>()) {
    titleLabel()->setFont(Font::boldSystemFontOfSize(17));
    messageLabel_->setText(std::move(message));
    messageLabel_->setFont(Font::systemFontOfSize(13));
    messageLabel_->setTextAlignment(TextAlignment::Center);
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setLineBreakMode(LineBreakMode::WordWrap);
    setBackgroundColor(Color::rgba(0.97, 0.97, 0.97, 1));
    layer().setCornerRadius(12);
    setClipsToBounds(true);
}

void AlertView::didMake() {
    AlertPanel::didMake();
    addSubview(messageLabel_);
}

std::string AlertView::message() const {
    return messageLabel_->text();
}

void AlertView::setMessage(std::string message) {
    messageLabel_->setText(std::move(message));
}

int AlertView::firstOtherButtonIndex() const {
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != cancelButtonIndex())
            return i;
    }
    return -1;
}

void AlertView::setAlertViewStyle(AlertViewStyle style) {
    if (isVisible())
        return;
    for (auto& field : textFields_)
        field->removeFromSuperview();
    textFields_.clear();
    style_ = style;
    switch (style) {
    case AlertViewStyle::Default:
        break;
    case AlertViewStyle::SecureTextInput:
        textFields_.push_back(makeField(true, ReturnKeyType::Done));
        break;
    case AlertViewStyle::PlainTextInput:
        textFields_.push_back(makeField(false, ReturnKeyType::Done));
        break;
    case AlertViewStyle::LoginAndPasswordInput:
        textFields_.push_back(makeField(false, ReturnKeyType::Next));
        textFields_.push_back(makeField(true, ReturnKeyType::Done));
        break;
    }
    const View* above = messageLabel_.get();
    for (auto& field : textFields_) {
        insertSubviewAboveSubview(field, above);
        above = field.get();
    }
}

std::shared_ptr<TextField> AlertView::textFieldAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(textFields_.size()))
        return nullptr;
    return textFields_[static_cast<std::size_t>(index)];
}

void AlertView::show() {
    enqueueForShowing();
}

void AlertView::layoutForScreen(Rect screen) {
    const double contentWidth = kAlertWidth - 2 * kAlertSideMargin;
    const auto ordered = buttonsInLayoutOrder();
    // Two buttons sit side by side; any other number is stacked, the cancel button at the bottom.
    const bool sideBySide = ordered.size() == 2;
    const double buttonsHeight =
        sideBySide ? kAlertButtonHeight : kAlertButtonHeight * static_cast<double>(ordered.size());

    const double titleHeight = textHeight(*titleLabel(), contentWidth);
    double messageHeight = textHeight(*messageLabel_, contentWidth);
    const double gap = titleHeight > 0 && messageHeight > 0 ? kTextGap : 0;
    const double fieldsHeight = (kFieldGap + kFieldHeight) * static_cast<double>(textFields_.size());
    // With text fields the keyboard comes up: the alert sits in the screen above it.
    Rect area = screen;
    if (!textFields_.empty())
        area.size.height = std::max(0.0, screen.height() - Keyboard::height());
    // A message too long for the area is cut so that the fields and buttons stay reachable.
    const double fixed = kTopMargin + titleHeight + gap + fieldsHeight + kButtonsGap + buttonsHeight;
    const double available = area.height() - 2 * kAlertScreenMargin;
    messageHeight = std::max(0.0, std::min(messageHeight, available - fixed));

    double y = kTopMargin;
    titleLabel()->setFrame(Rect(kAlertSideMargin, y, contentWidth, titleHeight));
    titleLabel()->setHidden(titleHeight == 0);
    y += titleHeight + gap;
    messageLabel_->setFrame(Rect(kAlertSideMargin, y, contentWidth, messageHeight));
    messageLabel_->setHidden(messageHeight == 0);
    y += messageHeight;
    for (auto& field : textFields_) {
        y += kFieldGap;
        field->setFrame(Rect(kAlertSideMargin, y, contentWidth, kFieldHeight));
        y += kFieldHeight;
    }
    y += kButtonsGap;

    if (sideBySide) {
        ordered[0]->setFrame(Rect(0, y, kAlertWidth / 2, kAlertButtonHeight));
        ordered[1]->setFrame(Rect(kAlertWidth / 2, y, kAlertWidth / 2, kAlertButtonHeight));
    } else {
        for (std::size_t i = 0; i < ordered.size(); ++i)
            ordered[i]->setFrame(
                Rect(0, y + kAlertButtonHeight * static_cast<double>(i), kAlertWidth, kAlertButtonHeight));
    }
    const double height = y + buttonsHeight;
    setTransform(AffineTransform::identity());
    setFrame(Rect(area.midX() - kAlertWidth / 2, area.midY() - height / 2, kAlertWidth, height));
}

void AlertView::applyPresentationState(bool shown) {
    setAlpha(shown ? 1 : 0);
    setTransform(shown ? AffineTransform::identity()
                       : AffineTransform::scale(kAppearingScale, kAppearingScale));
}

void AlertView::didAppearInWindow() {
    if (!textFields_.empty())
        textFields_.front()->becomeFirstResponder();
}

void AlertView::sendWillPresent() {
    if (auto d = delegate())
        d->willPresentAlertView(*this);
}

void AlertView::sendDidPresent() {
    if (auto d = delegate())
        d->didPresentAlertView(*this);
}

void AlertView::sendClicked(int buttonIndex) {
    if (auto d = delegate())
        d->alertViewClickedButtonAtIndex(*this, buttonIndex);
}

void AlertView::sendCancel() {
    if (auto d = delegate())
        d->alertViewCancel(*this);
}

void AlertView::sendWillDismiss(int buttonIndex) {
    if (auto d = delegate())
        d->alertViewWillDismissWithButtonIndex(*this, buttonIndex);
}

void AlertView::sendDidDismiss(int buttonIndex) {
    if (auto d = delegate())
        d->alertViewDidDismissWithButtonIndex(*this, buttonIndex);
}

} // namespace platform
