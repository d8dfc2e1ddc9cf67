// How bars and their items draw themselves; NavigationBar.cpp lays them out.
#include "platform/view/BarAppearance.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/TextMetrics.h"

#include <algorithm>

namespace platform {

namespace {

// Thickness of the 30%-black line that separates a bar from the content: along the navigation
// bar's bottom edge and along the toolbar's top edge.
constexpr double kHairline = 0.5;
// Room titleRect reserves at the back button's left for the chevron; drawRect strokes the chevron
// between x 3 and 11, inside this width.
constexpr double kChevronWidth = 16;

// A set tint always wins over the style; with no tint, Black gives a near-black fill and Default a
// near-white one. Toolbar always passes Default, so only its tint changes its fill.
ColorRef barFill(const ColorRef& barTint, BarStyle style) {
    if (barTint)
        return barTint;
    return style == BarStyle::Black ? Color::withWhite(0.11, 1) : Color::withWhite(0.97, 1);
}

// The words of the system items the screens use (the platform draws icons for the others).
std::string systemItemTitle(BarButtonSystemItem item) {
    // Items with no word here reach default and yield "", so shownTitle is empty for them and
    // drawRect draws no text.
    switch (item) {
    case BarButtonSystemItem::Done:
        return "Done";
    case BarButtonSystemItem::Cancel:
        return "Cancel";
    case BarButtonSystemItem::Edit:
        return "Edit";
    case BarButtonSystemItem::Save:
        return "Save";
    case BarButtonSystemItem::Add:
        // titleStyle looks for exactly this "+" of an Add item and enlarges it to 28 points.
        return "+";
    default:
        return {};
    }
}

} // namespace

// Fills rect with the bar colour, then lays the hairline over the bottom kHairline of that same
// rect.
void NavigationBar::drawRect(GraphicsContext& context, Rect rect) {
    context.setFillColor(barFill(barTintColor_, barStyle_));
    context.fillRect(rect);
    context.setFillColor(Color::withWhite(0, 0.3));
    context.fillRect(Rect(rect.minX(), rect.maxY() - kHairline, rect.width(), kHairline));
}

// Same as the navigation bar, but the hairline runs along the top, where the toolbar meets the
// content above it.
void Toolbar::drawRect(GraphicsContext& context, Rect rect) {
    context.setFillColor(barFill(barTintColor_, BarStyle::Default));
    context.fillRect(rect);
    context.setFillColor(Color::withWhite(0, 0.3));
    context.fillRect(Rect(rect.minX(), rect.minY(), rect.width(), kHairline));
}

void BarTitleView::drawRect(GraphicsContext& context, Rect rect) {
    context.drawText(text_, rect, textStyle());
}

// Starts from bold 17-point black. When the superview is a NavigationBar, its title attributes
// replace the font and colour. If there is no colour, a Black-style bar gets white text. Outside a
// navigation bar the defaults stand.
TextStyle BarTitleView::textStyle() const {
    TextStyle style;
    style.font = Font::boldSystemFontOfSize(17);
    style.color = Color::black();
    if (auto bar = std::dynamic_pointer_cast<NavigationBar>(superview())) {
        const auto& attributes = bar->titleTextAttributes();
        if (attributes.font)
            style.font = *attributes.font;
        if (attributes.foregroundColor)
            style.color = attributes.foregroundColor;
        else if (bar->barStyle() == BarStyle::Black)
            style.color = Color::white();
    }
    style.alignment = TextAlignment::Center;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    // A long title in a large font shrinks a little between the bar's buttons; one that would have to
    // shrink below kBarTitleOneLineScale to fit a line wraps to a second line instead (shrinking again as
    // it must, down to the smallest size) before it is truncated, so that it never reads tiny.
    style.minimumScaleFactor = kDefaultMinimumScaleFactor;
    // The text's width on one line at 75% of the font size. With 17 points that is 12.75 points,
    // so text measuring 210 wide in 200-wide bounds does not fit one line.
    Font smallestOnOneLine = style.font;
    smallestOnOneLine.pointSize *= kBarTitleOneLineScale;
    const bool fitsOneLine =
        TextMetrics::shared().measure(text_, smallestOnOneLine, 0, 1).width <= bounds().width();
    // Two lines only when each word fits a line at the smallest size; else one line shrinks further.
    Font smallest = style.font;
    smallest.pointSize *= kDefaultMinimumScaleFactor;
    bool wordsFitLines = true;
    // Splits text_ at spaces. find returns npos after the last space, and min clamps it to size,
    // so the last word runs to the end. Then start = size + 1 stops the loop. For "Hi there", the
    // words are 0..2 and 3..8.
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = std::min(text_.find(' ', start), text_.size());
        if (TextMetrics::shared().measure(text_.substr(start, end - start), smallest, 0, 1).width >
            bounds().width())
            wordsFitLines = false;
        start = end + 1;
    }
    // Two lines only when one line at 75% is too wide and every word fits a line. Otherwise one
    // line, and the minimum scale factor and tail truncation handle the overflow.
    style.numberOfLines = fitsOneLine || !wordsFitLines ? 1 : 2;
    style.verticalAlignment = TextVerticalAlignment::Center;
    return style;
}

// A highlighted button draws at 30% alpha. The back button strokes its chevron and then its title;
// an item with an image draws only the centred image and returns; any other item draws its title.
void BarItemView::drawRect(GraphicsContext& context, Rect rect) {
    const TextStyle style = titleStyle();
    if (isHighlighted())
        context.setAlpha(0.3);
    if (isBackButton()) {
        // A chevron pointing back, then the title beside it.
        const double midY = rect.midY();
        context.setStrokeColor(style.color);
        context.setLineWidth(3);
        context.setLineCap(LineCap::Round);
        context.setLineJoin(LineJoin::Round);
        context.beginPath();
        // A left-pointing angle 8 wide and 20 tall, centred vertically and stroked in the title's
        // colour.
        context.moveToPoint(rect.minX() + 11, midY - 10);
        context.addLineToPoint(rect.minX() + 3, midY);
        context.addLineToPoint(rect.minX() + 11, midY + 10);
        context.strokePath();
    } else if (item_ && item_->image()) {
        context.drawImage(item_->image(), rect, ContentMode::Center);
        return;
    }
    context.drawText(shownTitle(), titleRect(), style);
}

// Empty for image items, since drawRect draws the image instead. An item with no title uses its
// system item's word. The back button, which has no item, uses title_.
std::string BarItemView::shownTitle() const {
    if (!isBackButton() && item_ && item_->image())
        return {};
    if (title_.empty() && item_)
        return systemItemTitle(item_->systemItem());
    return title_;
}

Rect BarItemView::titleRect() const {
    const Rect rect = bounds();
    if (!isBackButton())
        return rect;
    return Rect(rect.minX() + kChevronWidth, rect.minY(), std::max(0.0, rect.width() - kChevronWidth),
                rect.height());
}

// Layers the style. The button is enabled only when both the view and its item are. The colour
// starts from the item tint, or else the inherited tint. The shared appearance then overrides font
// and colour, and the item's own attributes override those. Done style bolds the chosen font at
// the same size, and disabled forces grey over everything. For example, item tint red with shared
// colour blue and no item colour gives blue.
TextStyle BarItemView::titleStyle() const {
    const bool enabled = isEnabled() && (!item_ || item_->isEnabled());
    ColorRef color = item_ && item_->tintColor() ? item_->tintColor() : inheritedTintColor();
    Font font = Font::systemFontOfSize(17);
    const TextAttributes& shared = BarAppearance::shared().barButtonItem.titleTextAttributesNormal;
    if (shared.font)
        font = *shared.font;
    if (shared.foregroundColor)
        color = shared.foregroundColor;
    if (item_) {
        if (item_->titleTextAttributes().font)
            font = *item_->titleTextAttributes().font;
        if (item_->titleTextAttributes().foregroundColor)
            color = item_->titleTextAttributes().foregroundColor;
        if (item_->style() == BarButtonItemStyle::Done)
            font = Font::boldSystemFontOfSize(font.pointSize);
    }
    if (!enabled)
        color = Color::withWhite(0.56, 1);
    // Only the "+" word gets 28 points; an Add item given its own title keeps the resolved font.
    if (item_ && item_->systemItem() == BarButtonSystemItem::Add && shownTitle() == "+")
        font.pointSize = 28;
    TextStyle style;
    style.font = font;
    style.color = color;
    // Back titles sit left, beside the chevron; other titles are centred in the button.
    style.alignment = isBackButton() ? TextAlignment::Left : TextAlignment::Center;
    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    style.minimumScaleFactor = 0.6;
    style.verticalAlignment = TextVerticalAlignment::Center;
    return style;
}

} // namespace platform
