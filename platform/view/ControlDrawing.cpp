// How the toolkit's controls and cells draw themselves (their classes' own files hold their
// behaviour): the round plus button, text fields, switches, sliders, and the decorations of table
// cells.
#include "platform/foundation/UnicodeText.h"
#include "platform/view/Button.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/PickerView.h"
#include "platform/view/SearchBar.h"
#include "platform/view/Slider.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TableViewCellEditControl.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace platform {

namespace {

// This is how far a cell's accessory marks stand in from its right edge. It is also how far in
// from its left edge the separator line starts.
constexpr double kCellMargin = 15;

// A white round thumb with a soft shadow, as switches and sliders show.
void drawThumb(GraphicsContext& context, Rect rect, const ColorRef& color) {
    GraphicsStateSaver saver(context);
    // The shadow is offset 2 points down, because y grows downwards, so it falls below the thumb.
    context.setShadow(Size{0, 2}, 3, Color::withWhite(0, 0.25));
    // A null color falls back to white.
    context.setFillColor(color ? color : Color::white());
    context.beginPath();
    context.addEllipseInRect(rect);
    context.fillPath();
}

// Whether the text reads right to left as the renderer lays it out: its first character of a strong
// direction is a right-to-left one (a Persian or Hebrew letter). Digits of every script, Persian ones
// included, have no strong direction, so a text of digits alone reads left to right.
bool startsRightToLeft(const std::string& text) {
    // Malformed bytes come out as replacement characters, which have no strong direction, so the
    // loop passes over them.
    for (const char32_t c : codePointsReadingMalformedAsReplacement(text)) {
        switch (u_charDirection(static_cast<UChar32>(c))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return true;
        case U_LEFT_TO_RIGHT:
            return false;
        // Neutral and weak classes, such as digits, spaces and punctuation, decide nothing, so the
        // next character is tried.
        default:
            break;
        }
    }
    // If the text is empty or has no strong character, it counts as left to right.
    return false;
}

} // namespace

std::string Button::dumpAttributes() const {
    // Only contact-add buttons report an attribute; every other type gives an empty string.
    return buttonType() == ButtonType::ContactAdd ? "type=contactAdd" : std::string();
}

void Button::drawRect(GraphicsContext& context, Rect rect) {
    // Other button types draw nothing here.
    if (buttonType() != ButtonType::ContactAdd)
        return;
    constexpr double kDiameter = 22;
    constexpr double kLine = 1.5;
    // The diameter is 22 points, capped by the room less the line width, so the stroke centred on
    // the circle stays inside `rect`. For a 20×30 rect that is min(22, 18.5, 28.5) = 18.5.
    const double diameter = std::min({kDiameter, rect.width() - kLine, rect.height() - kLine});
    if (diameter <= 0)
        return;
    const Rect circle(rect.midX() - diameter / 2, rect.midY() - diameter / 2, diameter, diameter);
    // A disabled button is grey. An enabled one takes the inherited tint, and if that is null it
    // falls back to the blue below.
    ColorRef color = isEnabled() ? inheritedTintColor() : Color::withWhite(0.56, 1);
    if (!color)
        color = Color::rgba(0, 122 / 255.0, 1, 1);
    GraphicsStateSaver saver(context);
    // The highlighted look is the same drawing at 30% alpha, set inside the saved state.
    if (isHighlighted())
        context.setAlpha(0.3);
    context.setStrokeColor(color);
    context.setLineWidth(kLine);
    context.beginPath();
    context.addEllipseInRect(circle);
    context.strokePath();
    // Each arm of the plus reaches 0.27 of the diameter from the centre. At 22 points that is
    // 5.94, so the cross is about 11.9 points across.
    const double arm = diameter * 0.27;
    context.setLineCap(LineCap::Round);
    context.beginPath();
    context.moveToPoint(circle.midX() - arm, circle.midY());
    context.addLineToPoint(circle.midX() + arm, circle.midY());
    context.moveToPoint(circle.midX(), circle.midY() - arm);
    context.addLineToPoint(circle.midX(), circle.midY() + arm);
    context.strokePath();
}

TextStyle TextField::textStyle() const {
    TextStyle style;
    style.font = font();
    style.alignment = textAlignment();
    // Being edited, a text wider than its room scrolls so that its end, where the caret stands, stays
    // in sight: it lies against the room's edge on the side its line ends.
    if (isEditing()) {
        // Suppose the room is 100 points wide and a left-to-right text measures 140 while editing.
        // The alignment becomes Right, so the end and the caret sit at the right edge and the
        // start is clipped at the left.
        const std::string shown = displayedText();
        if (!shown.empty() &&
            TextMetrics::shared().measure(shown, font(), 0, 1).width > currentTextRect().width())
            style.alignment = startsRightToLeft(shown) ? TextAlignment::Left : TextAlignment::Right;
    }
    style.numberOfLines = 1;
    // While editing, the text is clipped rather than truncated, so no ellipsis takes the place of
    // the part scrolled out of sight.
    style.lineBreakMode = isEditing() ? LineBreakMode::Clip : LineBreakMode::TruncateTail;
    style.verticalAlignment = TextVerticalAlignment::Center;
    // A placeholder never scrolls, so it shrinks whenever it is too wide, as the text does when the
    // field is told to.
    const bool shrinks = displayedText().empty() || (adjustsFontSizeToFitWidth() && !isEditing());
    if (shrinks && font().pointSize > 0)
        style.minimumScaleFactor = minimumFontSize() > 0 ? std::min(1.0, minimumFontSize() / font().pointSize)
                                                         : kDefaultMinimumScaleFactor;
    return style;
}

ColorRef TextField::shownTextColor() const {
    // An empty text shows the placeholder, in its own color or a light grey.
    if (displayedText().empty())
        return placeholderColor() ? placeholderColor() : Color::withWhite(0.7, 1);
    return textColor() ? textColor() : Color::black();
}

void TextField::drawRect(GraphicsContext& context, Rect rect) {
    switch (borderStyle()) {
    case TextBorderStyle::None:
        break;
    case TextBorderStyle::Line:
        context.setStrokeColor(Color::black());
        context.setLineWidth(1);
        // The 0.5 inset puts a 1-point stroke, centred on the path, wholly inside the rect.
        context.strokeRect(rect.insetBy(0.5, 0.5));
        break;
    case TextBorderStyle::Bezel:
        context.setStrokeColor(Color::withWhite(0.55, 1));
        context.setLineWidth(1);
        context.strokeRect(rect.insetBy(0.5, 0.5));
        context.setFillColor(Color::withWhite(0.3, 1));
        // This is a darker 1-point line along the top edge of the bezel.
        context.fillRect(Rect(rect.minX(), rect.minY(), rect.width(), 1));
        break;
    case TextBorderStyle::RoundedRect:
        context.setFillColor(Color::white());
        context.beginPath();
        // The same rounded path is filled white first, then stroked with a half-point grey
        // outline.
        context.addRoundedRect(rect.insetBy(0.25, 0.25), 5);
        context.fillPath();
        context.setStrokeColor(Color::withWhite(0.8, 1));
        context.setLineWidth(0.5);
        context.beginPath();
        context.addRoundedRect(rect.insetBy(0.25, 0.25), 5);
        context.strokePath();
        break;
    }

    const Rect area = currentTextRect();
    TextStyle style = textStyle();
    style.color = shownTextColor();
    const std::string shown = displayedText();
    // An empty text draws the placeholder instead, in the color chosen by shownTextColor.
    context.drawText(shown.empty() ? placeholder() : shown, area, style);
    if (!isEditing())
        return;
    // The caret after the text's end: the line's right edge when it reads left to right, its left edge
    // when it reads right to left.
    const double width = std::min(area.width(), TextMetrics::shared().measure(shown, font(), 0, 1).width);
    const bool rightToLeft = startsRightToLeft(shown);
    double lineLeft = area.minX();
    switch (textAlignment()) {
    case TextAlignment::Center:
        lineLeft = area.midX() - width / 2;
        break;
    case TextAlignment::Right:
        lineLeft = area.maxX() - width;
        break;
    case TextAlignment::Natural:
    case TextAlignment::Justified:
        lineLeft = rightToLeft ? area.maxX() - width : area.minX();
        break;
    case TextAlignment::Left:
        break;
    }
    const double x = rightToLeft ? lineLeft : lineLeft + width;
    // The caret is 1.2 times the point size, capped by the area's height. A 17-point font gives
    // 20.4 points, drawn as a 2-point-wide bar centred vertically.
    const double caretHeight = std::min(area.height(), font().pointSize * 1.2);
    context.setFillColor(inheritedTintColor());
    context.fillRect(Rect(x, area.midY() - caretHeight / 2, 2, caretHeight));
}

void Switch::drawRect(GraphicsContext& context, Rect rect) {
    // The track is at most FixedSize, centred vertically and aligned to the rect's left edge.
    const double height = std::min(rect.height(), FixedSize.height);
    const Rect track(rect.minX(), rect.midY() - height / 2, std::min(rect.width(), FixedSize.width), height);
    // A radius of half the height gives fully round ends.
    const double radius = track.height() / 2;
    if (isOn()) {
        // When on, the track is filled with the on-tint, or green if that is null.
        context.setFillColor(onTintColor() ? onTintColor() : Color::rgb255(76, 217, 100));
        context.beginPath();
        context.addRoundedRect(track, radius);
        context.fillPath();
    } else {
        context.setFillColor(Color::white());
        context.beginPath();
        context.addRoundedRect(track, radius);
        context.fillPath();
        context.setStrokeColor(Color::withWhite(0.88, 1));
        context.setLineWidth(1.5);
        context.beginPath();
        // The inset of 0.75 is half the 1.5-point line, so the outline stays inside the track. The
        // radius shrinks by the same amount so the curves stay concentric.
        context.addRoundedRect(track.insetBy(0.75, 0.75), radius - 0.75);
        context.strokePath();
    }
    // The thumb sits 2 points inside the track on each side. A 31-point track, for example, gives
    // a 27-point thumb at its right end when on and its left end when off.
    const double thumb = track.height() - 4;
    const double x = isOn() ? track.maxX() - 2 - thumb : track.minX() + 2;
    drawThumb(context, Rect(x, track.minY() + 2, thumb, thumb), thumbTintColor());
    // A disabled switch gets a half-transparent white veil over the whole track, drawn after the
    // thumb so it dims that too.
    if (!isEnabled()) {
        context.setFillColor(Color::withWhite(1, 0.5));
        context.beginPath();
        context.addRoundedRect(track, radius);
        context.fillPath();
    }
}

void Slider::drawRect(GraphicsContext& context, Rect rect) {
    constexpr double thumb = kThumbSize;
    // The track's ends are inset by half a thumb, so a thumb centred at either end still lies
    // inside the rect.
    const double left = rect.minX() + thumb / 2, right = rect.maxX() - thumb / 2;
    const double x = thumbCentreForValue(value()).x;
    const double y = rect.midY();
    context.setLineWidth(2);
    context.setLineCap(LineCap::Round);
    context.setStrokeColor(Color::withWhite(0.72, 1));
    context.beginPath();
    context.moveToPoint(x, y);
    // The grey part runs from the thumb to the right end. Using std::max keeps it from running
    // backwards when x passes `right`. The tinted part from the left end is drawn next, over it.
    context.addLineToPoint(std::max(x, right), y);
    context.strokePath();
    context.setStrokeColor(isEnabled() ? inheritedTintColor() : Color::withWhite(0.6, 1));
    context.beginPath();
    context.moveToPoint(left, y);
    context.addLineToPoint(x, y);
    context.strokePath();
    // The white thumb is centred on the value's point on the track.
    drawThumb(context, Rect(x - thumb / 2, y - thumb / 2, thumb, thumb), Color::white());
}

void TableViewCell::drawRect(GraphicsContext& context, Rect rect) {
    // The grey selection ground shows while the cell is selected or highlighted, unless its
    // selection style is None.
    if ((isSelected() || isHighlighted()) && selectionStyle() != TableViewCellSelectionStyle::None) {
        context.setFillColor(Color::withWhite(0.85, 1));
        context.fillRect(rect);
    }
    const double midY = rect.midY();
    const double right = rect.maxX() - kCellMargin;
    // A custom accessory view replaces any drawn accessory type.
    if (!accessoryView()) {
        switch (accessoryType()) {
        case TableViewCellAccessoryType::None:
            break;
        case TableViewCellAccessoryType::DisclosureIndicator:
            // A chevron pointing onwards.
            context.setStrokeColor(Color::withWhite(0.78, 1));
            context.setLineWidth(2);
            context.setLineCap(LineCap::Round);
            context.setLineJoin(LineJoin::Round);
            context.beginPath();
            // The chevron is 7 points wide and 13 tall, with its tip on the margin line.
            context.moveToPoint(right - 7, midY - 6.5);
            context.addLineToPoint(right, midY);
            context.addLineToPoint(right - 7, midY + 6.5);
            context.strokePath();
            break;
        case TableViewCellAccessoryType::Checkmark:
            context.setStrokeColor(inheritedTintColor());
            context.setLineWidth(2);
            context.setLineCap(LineCap::Round);
            context.setLineJoin(LineJoin::Round);
            context.beginPath();
            // The checkmark spans 13 points, dipping 5 points below the middle and ending 6 points
            // above it.
            context.moveToPoint(right - 13, midY);
            context.addLineToPoint(right - 8, midY + 5);
            context.addLineToPoint(right, midY - 6);
            context.strokePath();
            break;
        case TableViewCellAccessoryType::DetailDisclosureButton: {
            // An "i" in a ring.
            const ColorRef tint = inheritedTintColor();
            context.setStrokeColor(tint);
            context.setLineWidth(1);
            context.beginPath();
            // The ring is 22 points across and ends at the margin. Inside it, a 2×9 stem and a
            // 2.5-point dot above the stem form the "i".
            context.addEllipseInRect(Rect(right - 22, midY - 11, 22, 22));
            context.strokePath();
            context.setFillColor(tint);
            context.fillRect(Rect(right - 12, midY - 3, 2, 9));
            context.beginPath();
            context.addEllipseInRect(Rect(right - 12.25, midY - 7.5, 2.5, 2.5));
            context.fillPath();
            break;
        }
        }
    }
    // A separator is drawn only in a TableView whose style isn't None and whose color isn't null.
    // It is a half-point line at the bottom, from the margin to the right edge.
    auto table = std::dynamic_pointer_cast<TableView>(superview());
    if (table && table->separatorStyle() != TableViewCellSeparatorStyle::None && table->separatorColor()) {
        context.setFillColor(table->separatorColor());
        context.fillRect(Rect(rect.minX() + kCellMargin, rect.maxY() - 0.5, rect.width() - kCellMargin, 0.5));
    }
}

void TableViewCellEditControl::drawRect(GraphicsContext& context, Rect rect) {
    // A red disc with a white bar, lying while the row is only marked, upright while its delete
    // confirmation shows.
    constexpr double kDiameter = 22;
    // The disc is filled, not stroked, so unlike the plus button it needs no room kept for a line.
    const double diameter = std::min({kDiameter, rect.width(), rect.height()});
    if (diameter <= 0)
        return;
    const Rect disc(rect.midX() - diameter / 2, rect.midY() - diameter / 2, diameter, diameter);
    context.setFillColor(TableViewCellDeleteConfirmationButton::deleteColor());
    context.beginPath();
    context.addEllipseInRect(disc);
    context.fillPath();
    // At 22 points the bar is 13.2 long and 2.5 thick.
    const double arm = diameter * 0.3;
    const double half = 1.25;
    context.setFillColor(Color::white());
    // The bar stands upright while the confirmation shows and lies flat otherwise.
    context.fillRect(isShowingConfirmation()
                         ? Rect(disc.midX() - half, disc.midY() - arm, 2 * half, 2 * arm)
                         : Rect(disc.midX() - arm, disc.midY() - half, 2 * arm, 2 * half));
}

void PickerView::drawRect(GraphicsContext& context, Rect) {
    // The selection band: two hairlines above and below the middle row, across every wheel.
    if (!showsSelectionIndicator() || numberOfComponents() == 0)
        return;
    // Every wheel's band uses the row height of component 0.
    const double rowHeight = rowSizeForComponent(0).height;
    // The band is centred in the bounds. For example, bounds 216 high with 32-point rows give
    // lines at 92 and 124, each spanning the full width.
    const double top = bounds().height() / 2 - rowHeight / 2;
    context.setStrokeColor(Color::withWhite(0.78, 1));
    context.setLineWidth(0.5);
    for (const double y : {top, top + rowHeight}) {
        context.beginPath();
        context.moveToPoint(0, y);
        context.addLineToPoint(bounds().width(), y);
        context.strokePath();
    }
}

void SearchBar::drawRect(GraphicsContext& context, Rect) {
    // The bar's grey ground behind its field, with a hairline at the bottom.
    context.setFillColor(Color::rgb255(201, 201, 206));
    // The whole bounds are filled, whatever rect is passed in.
    context.fillRect(bounds());
    context.setFillColor(Color::withWhite(0.7, 1));
    context.fillRect(Rect(0, bounds().height() - 0.5, bounds().width(), 0.5));
}

} // namespace platform
