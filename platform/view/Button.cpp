/*
 * Keeps a button's title, colours and images in a map keyed by the exact ControlState bits.
 * Whenever content or state changes, updateContent pushes the values for the current state into
 * subviews that are made lazily. Layout shrinks the bounds to a content rect, then places the
 * image and title side by side as one aligned group. Each of the two is measured against the width
 * the other leaves. State setters and touch handlers defer to Control first, then refresh content
 * or run the tracking hooks around Control's events.
 */
#include "platform/view/Button.h"

#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"

#include <algorithm>

namespace platform {

namespace {

// Point size given to a title label when it is first made; screens may change the font later, and
// updateContent never resets it.
constexpr double DefaultTitleFontSize = 15;

// Widths and heights can go negative when the insets exceed the size, so callers clamp with max(0,
// ...).
Rect inset(Rect r, EdgeInsets insets) {
    return Rect(r.origin.x + insets.left, r.origin.y + insets.top, r.size.width - insets.left - insets.right,
                r.size.height - insets.top - insets.bottom);
}

// The position of a part of length `part` along an area, by alignment; `before` and `after` are the
// lengths of what shares the line with it on either side (the image before the title).
double alignedStart(ContentHorizontalAlignment alignment, double areaStart, double areaLength, double before,
                    double part, double after) {
    // Left and Fill both start right after what precedes the part. Example, area at 10 and 100
    // wide, image 20 and title 40: Left puts the image at 10 and the title at 30; Right puts the
    // title at 110 − 40 = 70 and the image at 110 − 40 − 20 = 50.
    switch (alignment) {
    case ContentHorizontalAlignment::Left:
    case ContentHorizontalAlignment::Fill:
        return areaStart + before;
    case ContentHorizontalAlignment::Right:
        return areaStart + areaLength - after - part;
    case ContentHorizontalAlignment::Center:
        break;
    }
    // Center centres the whole group, then skips what precedes the part: the title starts at 10 +
    // (100 − 60) / 2 + 20 = 50 and the image at 30, so the pair spans 30 to 90.
    return areaStart + (areaLength - (before + part + after)) / 2 + before;
}

// Only Fill changes the part's height, stretching it to the area's full height; the other cases
// move it and keep its height.
void alignVertically(ContentVerticalAlignment alignment, Rect area, Rect& part) {
    switch (alignment) {
    case ContentVerticalAlignment::Top:
        part.origin.y = area.origin.y;
        break;
    case ContentVerticalAlignment::Bottom:
        part.origin.y = area.maxY() - part.size.height;
        break;
    case ContentVerticalAlignment::Fill:
        part.origin.y = area.origin.y;
        part.size.height = area.size.height;
        break;
    case ContentVerticalAlignment::Center:
        part.origin.y = area.origin.y + (area.size.height - part.size.height) / 2;
        break;
    }
}

} // namespace

Button::Button(Rect frame) : Control(frame) {}

// The type is set after construction, so updateContent runs again to pick the title-colour
// default, which depends on the type.
std::shared_ptr<Button> Button::buttonWithType(ButtonType type) {
    auto button = View::make<Button>();
    button->type_ = type;
    button->updateContent();
    return button;
}

// --- Content per state ----------------------------------------------------------------------------

void Button::setTitleForState(std::optional<std::string> title, std::uint32_t state) {
    // Each setter writes into the entry for exactly these state bits, creating it if absent, then
    // refreshes the subviews since the value may be the one now shown.
    contentFor(state).title = std::move(title);
    updateContent();
}

void Button::setTitleColorForState(ColorRef color, std::uint32_t state) {
    contentFor(state).titleColor = std::move(color);
    updateContent();
}

void Button::setTitleShadowColorForState(ColorRef color, std::uint32_t state) {
    contentFor(state).titleShadowColor = std::move(color);
    updateContent();
}

void Button::setImageForState(std::shared_ptr<Image> image, std::uint32_t state) {
    contentFor(state).image = std::move(image);
    updateContent();
}

void Button::setBackgroundImageForState(std::shared_ptr<Image> image, std::uint32_t state) {
    contentFor(state).backgroundImage = std::move(image);
    updateContent();
}

// Falls back only when the exact-state value is empty, field by field: an entry for Selected
// holding only a title still yields the Normal image. Bits are not dropped one at a time, so
// Selected | Highlighted (5) goes straight from key 5 to key 0.
template <class T> T Button::lookUp(std::uint32_t state, T StateContent::*member) const {
    if (auto it = content_.find(state); it != content_.end() && it->second.*member)
        return it->second.*member;
    if (auto it = content_.find(ControlStateNormal); it != content_.end())
        return it->second.*member;
    // Neither entry exists: a default-made value, which is nullopt or null for these fields.
    return T{};
}

std::optional<std::string> Button::titleForState(std::uint32_t state) const {
    return lookUp(state, &StateContent::title);
}

ColorRef Button::titleColorForState(std::uint32_t state) const {
    if (auto color = lookUp(state, &StateContent::titleColor))
        return color;
    // Reached only when neither the state nor Normal set a colour; the fallback then depends on
    // the button type.
    return type_ == ButtonType::System ? Color::rgba(0, 122 / 255.0, 1, 1) : Color::white();
}

ColorRef Button::titleShadowColorForState(std::uint32_t state) const {
    return lookUp(state, &StateContent::titleShadowColor);
}

std::shared_ptr<Image> Button::imageForState(std::uint32_t state) const {
    return lookUp(state, &StateContent::image);
}

std::shared_ptr<Image> Button::backgroundImageForState(std::uint32_t state) const {
    return lookUp(state, &StateContent::backgroundImage);
}

std::uint32_t Button::state() const {
    // Normal is zero, so a button with no flags reports exactly Normal and each flag adds its own
    // bit.
    std::uint32_t bits = ControlStateNormal;
    if (isHighlighted())
        bits |= ControlStateHighlighted;
    if (!isEnabled())
        bits |= ControlStateDisabled;
    if (isSelected())
        bits |= ControlStateSelected;
    return bits;
}

const std::shared_ptr<Label>& Button::titleLabel() {
    // Made once on first request; updateContent then fills its text and colours for the current
    // state.
    if (!titleLabel_) {
        titleLabel_ = View::make<Label>();
        titleLabel_->setFont(Font::systemFontOfSize(DefaultTitleFontSize));
        updateContent();
    }
    return titleLabel_;
}

const std::shared_ptr<ImageView>& Button::imageView() {
    if (!imageView_) {
        imageView_ = View::make<ImageView>();
        updateContent();
    }
    return imageView_;
}

void Button::updateContent() {
    const std::uint32_t now = state();
    const auto title = titleForState(now);
    // A label is made only when some title applies; once made it stays and shows an empty string
    // when the state has no title.
    if (title && !titleLabel_)
        titleLabel();
    if (titleLabel_) {
        titleLabel_->setText(title.value_or(std::string()));
        titleLabel_->setTextColor(titleColorForState(now));
        titleLabel_->setShadowColor(titleShadowColorForState(now));
    }
    auto image = imageForState(now);
    // Made directly rather than through imageView(); like the label, once made it is kept and
    // given a null image rather than removed.
    if (image && !imageView_)
        imageView_ = View::make<ImageView>();
    if (imageView_)
        imageView_->setImage(std::move(image));
    auto background = backgroundImageForState(now);
    if (background && !backgroundView_)
        backgroundView_ = View::make<ImageView>();
    if (backgroundView_)
        backgroundView_->setImage(std::move(background));
    // Re-seats the parts at the bottom of the subview list, since a part made just now is not yet
    // a subview.
    attachInternalViews();
    // Part sizes depend on the new title and image, so both layout and drawing are redone.
    setNeedsLayout();
    setNeedsDisplay();
}

void Button::attachInternalViews() {
    // Back to front: background, image, title; a screen's own subviews stay in front of them.
    const std::shared_ptr<View> parts[] = {backgroundView_, imageView_, titleLabel_};
    // index counts only parts that exist, so present parts take subview slots 0, 1, 2 in order;
    // insertion happens only when the slot holds something else, so repeated calls with everything
    // in place change nothing.
    std::size_t index = 0;
    for (const auto& part : parts) {
        if (!part)
            continue;
        const auto& subs = subviews();
        if (index >= subs.size() || subs[index] != part)
            insertSubviewAtIndex(part, index);
        ++index;
    }
}

// --- Layout ---------------------------------------------------------------------------------------

void Button::setContentEdgeInsets(EdgeInsets insets) {
    // Inset and alignment setters only store and mark layout dirty; frames are recomputed in
    // layoutSubviews.
    contentEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(EdgeInsets insets) {
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(EdgeInsets insets) {
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setContentHorizontalAlignment(ContentHorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    setNeedsLayout();
}

void Button::setContentVerticalAlignment(ContentVerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    setNeedsLayout();
}

Size Button::imageSize() const {
    auto image = currentImage();
    return image ? image->size() : Size{};
}

Size Button::titleSize(double maxWidth) const {
    // An empty or never-made label measures as zero, so an untitled button lays out as image only.
    if (!titleLabel_ || titleLabel_->text().empty())
        return Size{};
    Size size = TextMetrics::shared().measure(titleLabel_->text(), titleLabel_->font(), 0, 1);
    // A negative maxWidth means no limit, as sizeThatFits passes -1.
    if (maxWidth >= 0)
        size.width = std::min(size.width, maxWidth);
    return size;
}

Rect Button::backgroundRectForBounds(Rect bounds) const {
    return bounds;
}

Rect Button::contentRectForBounds(Rect bounds) const {
    return inset(bounds, contentEdgeInsets_);
}

Rect Button::imageRectForContentRect(Rect contentRect) const {
    const Rect area = inset(contentRect, imageEdgeInsets_);
    Size image = imageSize();
    // Clamped to the inset area and never below zero, so a button too small shrinks the image
    // instead of overflowing.
    image.width = std::min(image.width, std::max(0.0, area.size.width));
    image.height = std::min(image.height, std::max(0.0, area.size.height));
    // The title is measured against the content width the image leaves and passed as `after`, so
    // the image lands where the group alignment puts it.
    const double title = titleSize(std::max(0.0, contentRect.size.width - image.width)).width;
    Rect rect(Point{}, image);
    rect.origin.x = alignedStart(horizontalAlignment_, area.origin.x, area.size.width, 0, image.width, title);
    alignVertically(verticalAlignment_, area, rect);
    return rect;
}

Rect Button::titleRectForContentRect(Rect contentRect) const {
    const Rect area = inset(contentRect, titleEdgeInsets_);
    // The image width, capped at the content width, precedes the title; the title may use only
    // what remains of its inset area.
    const double image = std::min(imageSize().width, std::max(0.0, contentRect.size.width));
    const double available = std::max(0.0, area.size.width - image);
    Size title = titleSize(available);
    // Fill stretches the title across all the remaining width instead of its measured width.
    if (horizontalAlignment_ == ContentHorizontalAlignment::Fill)
        title.width = available;
    title.height = std::min(title.height, std::max(0.0, area.size.height));
    Rect rect(Point{}, title);
    rect.origin.x = alignedStart(horizontalAlignment_, area.origin.x, area.size.width, image, title.width, 0);
    alignVertically(verticalAlignment_, area, rect);
    return rect;
}

void Button::layoutSubviews() {
    // The content rect is computed once and shared by image and title; the background takes the
    // whole bounds.
    const Rect content = contentRectForBounds(bounds());
    if (backgroundView_)
        backgroundView_->setFrame(backgroundRectForBounds(bounds()));
    if (imageView_)
        imageView_->setFrame(imageRectForContentRect(content));
    if (titleLabel_)
        titleLabel_->setFrame(titleRectForContentRect(content));
}

// The size passed in is ignored. Example: image 20×20, title 40×18 and insets of 5 on every side
// give 20 + 40 + 10 = 70 by 20 + 10 = 30.
Size Button::sizeThatFits(Size) const {
    const Size image = imageSize();
    const Size title = titleSize(-1);
    Size fit{image.width + title.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
             std::max(image.height, title.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
    if (auto background = currentBackgroundImage()) {
        fit.width = std::max(fit.width, background->size().width);
        fit.height = std::max(fit.height, background->size().height);
    }
    return fit;
}

// --- State ----------------------------------------------------------------------------------------

void Button::setEnabled(bool enabled) {
    // Each state setter lets Control change the flag first, so state() already reports it when
    // updateContent picks the values.
    Control::setEnabled(enabled);
    updateContent();
}

void Button::setSelected(bool selected) {
    Control::setSelected(selected);
    updateContent();
}

void Button::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    updateContent();
}

// --- Touches --------------------------------------------------------------------------------------

void Button::touchesBegan(const Touch& touch) {
    // Returning before Control sees the touch means a disabled button is neither highlighted nor
    // sends touch-down.
    if (!isEnabled())
        return;
    // Keeps the button alive through this call even when an action sent by Control drops every
    // other owner of it.
    auto keep = shared_from_this();
    Control::touchesBegan(touch);
    // Control sends touch-down before the hook runs; what the hook returns only decides whether
    // the end or cancel hook runs later.
    tracking_ = beginTrackingWithTouch(touch);
}

void Button::touchesEnded(const Touch& touch) {
    auto keep = shared_from_this();
    // Cleared before anything else, so it is false during the end hook and the events, and on the
    // disabled path too.
    const bool wasTracking = tracking_;
    tracking_ = false;
    if (!isEnabled()) {
        // Disabled while the finger was down (by a touch-down action): the press ends silently.
        if (isHighlighted())
            setHighlighted(false);
        // Returning before Control::touchesEnded means no touch-up event is sent for this press.
        return;
    }
    // Skipped when beginTrackingWithTouch returned false for this touch.
    if (wasTracking)
        endTrackingWithTouch(touch);
    Control::touchesEnded(touch);
}

void Button::touchesCancelled(const Touch& touch) {
    auto keep = shared_from_this();
    // The cancel hook runs only for a touch the begin hook accepted, before Control handles the
    // cancellation.
    if (tracking_)
        cancelTrackingWithTouch(touch);
    tracking_ = false;
    Control::touchesCancelled(touch);
}

} // namespace platform
