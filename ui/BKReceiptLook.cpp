#include "ui/BKReceiptLook.h"

#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/TextStyle.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/BKValueFit.h"

#include <algorithm>
#include <cmath>

namespace {

// A third of the row, a little less: the values hold the longest numbers a receipt shows (a grouped IBAN
// at the phone's largest size) at no less than the smallest size the settings offer.
constexpr double kReceiptCaptionShare = 21.0 / 64;
constexpr double kPhoneValueHeight = 30;
constexpr double kLogoInset = 3;
// A number beside a logo keeps this far off it, beyond the logo's inset, so that its last digit never
// meets the logo's edge.
constexpr double kNumberToLogoGap = 6;
// The kind's name is a note under its caption, a little smaller.
constexpr double kKindFontShare = 0.8;
// How far the lines of a value that wraps keep off its band's top and bottom.
constexpr double kWrappedValuePadding = 4;

// A receipt's value on its band: shown, never edited. A text too wide for its room shrinks as a field's
// does, down to its minimum size; one too wide even at that size wraps at it onto as many lines as it
// needs, in a band made high enough for them.
class ReceiptValueField : public platform::TextField {
public:
    using platform::TextField::TextField;

    void setFitting(BKValueFitting fitting) {
        fitting_ = fitting;
        setNeedsDisplay();
    }

    platform::TextStyle textStyle() const override {
        platform::TextStyle style = platform::TextField::textStyle();
        const std::string shown = displayedText();
        if (isEditing() || shown.empty() || !adjustsFontSizeToFitWidth())
            return style;
        const BKValueFit fit = BKFitValue(shown, font(), currentTextRect().width(), fitting_);
        if (!fit.wraps)
            return style;
        style.font.pointSize = fit.fontSize;
        style.numberOfLines = 0;
        style.lineBreakMode = platform::LineBreakMode::WordWrap;
        style.minimumScaleFactor = 0;
        return style;
    }

private:
    BKValueFitting fitting_ = BKValueFitting::ShrinksThenWraps;
};

// The band's height in a row `rowHeight` high, as the cell is made.
double valueBandHeight(double rowHeight) {
    return std::min(platform::isTablet() ? 2 * kPhoneValueHeight : kPhoneValueHeight,
                    rowHeight - 2 * kBKCaptionRowInset);
}

bool english() {
    return BKUtility::sharedUtility().Language() == 1;
}

// The caption column of a cell `width` wide.
platform::Rect captionColumn(double width, double rowHeight) {
    return BKCaptionAndValueColumns(width, kReceiptCaptionShare).captionFrame(rowHeight);
}

// The kind's name under its caption.
platform::Font kindFont() {
    return platform::Font::fontWithNameSize(std::string(BKLanguageFontName()),
                                            kKindFontShare *
                                                static_cast<double>(BKUtility::sharedUtility().FontSize()));
}

} // namespace

platform::ColorRef BKReceiptCaptionColor() {
    return BKThemeTextColor();
}

platform::ColorRef BKReceiptValueBackgroundColor() {
    return platform::Color::rgb255(232, 243, 255);
}

platform::ColorRef BKReceiptHeaderTextColor() {
    return BKThemeTextColor();
}

std::shared_ptr<BKTextFieldCell> BKMakeReceiptCell(double width, double rowHeight, BKReceiptCellParts parts) {
    // The band (and the logo on it) never reaches past the row's insets: a row lower than the device's
    // band takes a lower band rather than one that spills into the rows beside it.
    const double valueHeight = valueBandHeight(rowHeight);
    auto cell = platform::View::make<BKTextFieldCell>(platform::TableViewCellStyle::Default,
                                                      std::string(kBKReceiptCellIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    // The content view takes the cell's size now, so that its subviews follow it to the row's.
    cell->layoutIfNeeded();
    const BKCaptionColumns columns = BKCaptionAndValueColumns(width, kReceiptCaptionShare);
    const platform::Rect column = captionColumn(width, rowHeight);
    const double valueWidth = columns.valueWidth;
    const double valueX = columns.valueX;
    auto caption = platform::View::make<platform::Label>(column);
    caption->setAutoresizingMask(platform::AutoresizingFlexibleHeight);
    auto value = platform::View::make<ReceiptValueField>(
        platform::Rect(valueX, (rowHeight - valueHeight) / 2, valueWidth, valueHeight));
    value->setAutoresizingMask(platform::AutoresizingFlexibleHeight);
    value->setUserInteractionEnabled(false);
    value->setBackgroundColor(BKReceiptValueBackgroundColor());
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(value);
    cell->setCustomTextLabel(caption);
    cell->setTextValue(value);
    if (parts == BKReceiptCellParts::WithKindAndLogo) {
        auto kind = platform::View::make<platform::Label>(column);
        kind->setHidden(true);
        cell->contentView()->addSubview(kind);
        cell->setCustomTextLabel2(kind);
        // The logo stands at the end of the band away from where the value's text begins.
        const double side = valueHeight - 2 * kLogoInset;
        const double logoX = english() ? valueX + valueWidth - kLogoInset - side : valueX + kLogoInset;
        auto logo = platform::View::make<platform::ImageView>(
            platform::Rect(logoX, (rowHeight - side) / 2, side, side));
        logo->setContentMode(platform::ContentMode::ScaleAspectFit);
        logo->setAutoresizingMask(platform::AutoresizingFlexibleTopMargin |
                                  platform::AutoresizingFlexibleBottomMargin);
        cell->contentView()->addSubview(logo);
        cell->setBankIconImageView(logo);
    }
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->awakeFromNib();
    return cell;
}

void BKFitReceiptValue(BKTextFieldCell& cell, BKValueFitting fitting) {
    auto value = cell.textValue();
    if (!value)
        return;
    if (auto* shown = dynamic_cast<ReceiptValueField*>(value.get()))
        shown->setFitting(fitting);
    const platform::Font font = BKLanguageFont();
    value->setFont(font);
    value->setAdjustsFontSizeToFitWidth(true);
    value->setMinimumFontSize(font.pointSize * BKSmallestOfferedScale(font));
}

double BKReceiptValueRowHeight(double width, double rowHeight, const std::string& value, bool besideLogo,
                               BKValueFitting fitting) {
    const double band = valueBandHeight(rowHeight);
    // A logo's square and its insets, and the gap the number keeps off it (BKShowReceiptKind).
    const double logoRoom = besideLogo ? band + kNumberToLogoGap : 0;
    const double room = BKCaptionAndValueColumns(width, kReceiptCaptionShare).valueWidth - logoRoom;
    const BKValueFit fit = BKFitValue(value, BKLanguageFont(), room, fitting);
    if (!fit.wraps)
        return rowHeight;
    // The band grows with the row, which keeps its margins above and below it.
    return std::max(rowHeight, std::ceil(fit.height + 2 * kWrappedValuePadding + rowHeight - band));
}

void BKShowReceiptKind(BKTextFieldCell& cell, const std::string* kindName,
                       const std::shared_ptr<platform::Image>& logo) {
    auto caption = cell.customTextLabel();
    auto kind = cell.customTextLabel2();
    auto icon = cell.bankIconImageView();
    if (icon)
        icon->setImage(logo);
    // The value's text stops before the logo: an empty overlay as wide as the logo, its insets and a gap
    // stands at the logo's end of the band, so a long number shrinks or ends beside it, never under it
    // nor against it.
    if (auto value = cell.textValue(); value && icon) {
        std::shared_ptr<platform::View> room;
        if (logo) {
            const double roomWidth = icon->frame().width() + 2 * kLogoInset + kNumberToLogoGap;
            room = platform::View::make<platform::View>(
                platform::Rect(0, 0, roomWidth, value->bounds().height()));
            room->setUserInteractionEnabled(false);
        }
        if (english()) {
            value->setRightView(room);
            value->setRightViewMode(platform::TextFieldViewMode::Always);
        } else {
            value->setLeftView(room);
            value->setLeftViewMode(platform::TextFieldViewMode::Always);
        }
    }
    const double height = cell.bounds().height();
    for (const auto& centred : {std::static_pointer_cast<platform::View>(cell.textValue()),
                                std::static_pointer_cast<platform::View>(icon)}) {
        if (centred) {
            const platform::Rect frame = centred->frame();
            centred->setFrame(
                platform::Rect(frame.origin.x, (height - frame.height()) / 2, frame.width(), frame.height()));
        }
    }
    if (!caption || !kind)
        return;
    const platform::Rect column = captionColumn(cell.bounds().width(), height);
    // Without a name to show under it the caption keeps the column's full height, where it need not
    // shrink to half a row.
    const bool showsKind = kindName && !kindName->empty();
    kind->setHidden(!showsKind);
    if (!showsKind) {
        caption->setFrame(column);
        kind->setText({});
        return;
    }
    const double half = column.height() / 2;
    caption->setFrame(platform::Rect(column.origin.x, column.origin.y, column.width(), half));
    kind->setFrame(platform::Rect(column.origin.x, column.origin.y + half, column.width(), half));
    kind->setText(*kindName);
    kind->setTextColor(BKReceiptCaptionColor());
    kind->setFont(kindFont());
}

double BKReceiptKindRowHeight(double width, double rowHeight, const std::string& caption,
                              const std::string& kindName) {
    // The caption and the kind's name share the column's height half and half. Each half holds its line
    // at the smallest size the settings offer (or its own, when smaller): the row keeps its height where
    // the two may shrink to that size, and grows only where they would go below it.
    const platform::Rect column = captionColumn(width, rowHeight);
    const auto& metrics = platform::TextMetrics::shared();
    const double smallest = static_cast<double>(BKOfferedFontSizes().front());
    const auto readable = [smallest](platform::Font font) {
        font.pointSize = std::min(font.pointSize, smallest);
        return font;
    };
    const double line =
        std::max(metrics.measure(caption, readable(BKLanguageFont()), column.width(), 1).height,
                 metrics.measure(kindName, readable(kindFont()), column.width(), 1).height);
    return std::max(rowHeight, std::ceil(2 * line + rowHeight - column.height()));
}

std::shared_ptr<platform::View> BKMakeReceiptHeader(platform::Rect viewFrame, platform::Rect labelFrame,
                                                    std::string text, double fontSize, int lines) {
    auto header = platform::View::make<platform::View>(viewFrame);
    auto label = platform::View::make<platform::Label>(labelFrame);
    label->setNumberOfLines(lines);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(BKReceiptHeaderTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(platform::Font::fontWithNameSize(std::string(BKLanguageFontName()), fontSize));
    label->setText(std::move(text));
    header->addSubview(label);
    return header;
}
