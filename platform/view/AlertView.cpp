#include "platform/view/AlertView.h"

#include "platform/foundation/Text.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/TextField.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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

// A line is never lower than its font's size, and no character that takes room on a line is narrower than
// this part of an em (the thin and hair spaces aside).
constexpr double kNarrowestCharacterEms = 0.2;

// How many characters (UTF-16 units) of a message a box of `width` by `height` can show at most: as many
// lines as its height holds and one more, each with as many of the narrowest characters as its width holds,
// one more and its line end.
std::size_t showableCharacters(const Font& font, double width, double height) {
    const double size = std::max(font.pointSize, 1.0);
    const double lines = std::floor(std::max(0.0, height) / size) + 1;
    const double perLine = std::floor(std::max(0.0, width) / (kNarrowestCharacterEms * size)) + 2;
    return static_cast<std::size_t>(lines * perLine);
}

// The first `characters` of `message`, read from no more of it than they can take: a UTF-16 unit takes at
// most three bytes.
std::string showableHead(std::string_view message, std::size_t characters) {
    const std::string_view bytes = message.substr(0, 3 * (characters + 2));
    return bytes.size() == message.size() && bytes.size() <= characters
               ? std::string(message)
               : utf16Substring(bytes, 0, characters);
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
    messageLabel_->setFont(Font::systemFontOfSize(13));
    setMessage(std::move(message));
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
    return message_;
}

void AlertView::setMessage(std::string message) {
    message_ = std::move(message);
    // Until the alert is laid out for its screen, the label holds what the whole screen could show.
    const Rect screen = Application::screenBounds();
    messageLabel_->setText(
        showableHead(message_, showableCharacters(messageLabel_->font(), kAlertWidth, screen.height())));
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
    const double gap = titleHeight > 0 && !message_.empty() ? kTextGap : 0;
    const double fieldsHeight = (kFieldGap + kFieldHeight) * static_cast<double>(textFields_.size());
    // With text fields the keyboard comes up: the alert sits in the screen above it.
    Rect area = screen;
    if (!textFields_.empty())
        area.size.height = std::max(0.0, screen.height() - Keyboard::height());
    // A message too long for the area is cut so that the fields and buttons stay reachable. Only what the
    // area can show is measured and drawn: laying a text out costs more than its length (a long word is
    // broken anew for every line), and a message of a megabyte would hold the run loop for minutes.
    const double fixed = kTopMargin + titleHeight + gap + fieldsHeight + kButtonsGap + buttonsHeight;
    const double available = area.height() - 2 * kAlertScreenMargin;
    const double room = std::max(0.0, available - fixed);
    messageLabel_->setText(
        showableHead(message_, showableCharacters(messageLabel_->font(), contentWidth, room)));
    const double messageHeight = std::min(textHeight(*messageLabel_, contentWidth), room);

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
