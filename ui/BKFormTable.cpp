#include "ui/BKFormTable.h"

#include "core/BKIBAN.h"
#include "core/BKUtility.h"
#include "core/UIDeviceOSVersion.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKDigitFields.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr double kHeaderBandHeight = 30;
// A line of caption sits 10 points below the band's top, in the middle of a box that leaves room for a
// second line of a long caption, reaching below the band into the rest of the 50-point header; it
// shrinks when two lines in the settings' font do not fit.
constexpr double kHeaderCaptionHeight = 40;
constexpr double kHeaderCaptionTop = 10 + (30 - kHeaderCaptionHeight) / 2;
constexpr int kHeaderCaptionLines = 2;
constexpr double kCaptionShare = 0.4;
constexpr double kFieldHeight = 40;
// The fixed country code in front of an IBAN's digits, in a column just wide enough for it at the
// largest font size of the settings.
constexpr double kIBANCountryCodeWidth = 24;
// The digits, which a long IBAN draws to the edge of its field, start this far beyond that column, so
// that they never meet the country code's letters.
constexpr double kIBANCountryCodeGap = 3;
// A grouped IBAN (24 digits in six groups) is far wider than a usual value: its row gives the caption
// less room, lets a long caption shrink to half its size, and draws the digits smaller when they
// would not fit otherwise, never below a size that stays easy to read.
constexpr double kIBANCaptionShare = 0.3;
constexpr double kIBANCaptionMinimumScale = 0.5;
constexpr double kIBANMinimumFontSize = 10;

// A caption-and-field row whose caption takes `captionShare` of the room left by the margins.
std::shared_ptr<BKTextFieldCell> makeCaptionAndFieldCell(const std::string& reuseIdentifier, double width,
                                                         double rowHeight, double captionShare) {
    auto cell = platform::View::make<BKTextFieldCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    // The content view takes the cell's size now, so that its subviews follow it to the row's.
    cell->layoutIfNeeded();
    const BKCaptionColumns columns = BKCaptionAndValueColumns(width, captionShare);
    const double fieldHeight = std::min(kFieldHeight, rowHeight);
    auto caption = platform::View::make<platform::Label>(columns.captionFrame(rowHeight));
    auto field = platform::View::make<platform::TextField>(
        platform::Rect(columns.valueX, (rowHeight - fieldHeight) / 2, columns.valueWidth, fieldHeight));
    field->setClearsOnBeginEditing(false);
    // A table whose rows are lower than the cell was made for frames the cell to the row: the caption
    // keeps the row's height, the field its middle.
    caption->setAutoresizingMask(platform::AutoresizingFlexibleHeight);
    field->setAutoresizingMask(platform::AutoresizingFlexibleTopMargin |
                               platform::AutoresizingFlexibleBottomMargin);
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(field);
    cell->setCustomTextLabel(caption);
    cell->setTextValue(field);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->awakeFromNib();
    return cell;
}

} // namespace

platform::KeyboardType BKNumericKeyboardType() {
    return iOSVersionIsAtLeast("10.0") ? platform::KeyboardType::ASCIICapableNumberPad
                                       : platform::KeyboardType::NumberPad;
}

std::shared_ptr<platform::View> BKFormSectionHeaderView(double width, const std::string& text) {
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, kHeaderBandHeight));
    auto caption = platform::View::make<platform::Label>(
        BKBandCaptionFrame(width, kHeaderCaptionTop, kHeaderCaptionHeight));
    caption->setTextColor(platform::Color::rgb255(135, 135, 140));
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setFont(BKLanguageFont());
    caption->setNumberOfLines(kHeaderCaptionLines);
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setText(text);
    band->addSubview(caption);
    return band;
}

void BKStyleSendRow(platform::TableViewCell& cell, const std::string& title) {
    cell.setBackgroundColor(BKUtility::sharedUtility().NavigationBarBarTintColor());
    auto& label = *cell.textLabel();
    label.setText(title);
    label.setTextColor(platform::Color::white());
    label.setBackgroundColor(platform::Color::clear());
    label.setTextAlignment(platform::TextAlignment::Center);
    label.setFont(BKLanguageFont());
}

std::shared_ptr<BKTextFieldCell> BKMakeTextFieldCell(const std::string& reuseIdentifier, double width,
                                                     double rowHeight) {
    return makeCaptionAndFieldCell(reuseIdentifier, width, rowHeight, kCaptionShare);
}

void BKRegisterTextFieldCells(platform::TableView& table, const std::string& reuseIdentifier,
                              double rowHeight) {
    const double width = table.bounds().width();
    table.registerCellFactory(reuseIdentifier, [reuseIdentifier, width, rowHeight] {
        return BKMakeTextFieldCell(reuseIdentifier, width, rowHeight);
    });
}

void BKFillFieldRow(BKTextFieldCell& cell, const BKFieldRow& row,
                    const std::shared_ptr<platform::TextFieldDelegate>& delegate) {
    cell.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    if (auto label = cell.customTextLabel())
        label->setText(row.caption);
    if (auto field = cell.textValue())
        BKFillField(*field, row, delegate);
}

void BKFillField(platform::TextField& field, const BKFieldRow& row,
                 const std::shared_ptr<platform::TextFieldDelegate>& delegate) {
    field.setPlaceholder(row.placeholder.empty() ? row.caption : row.placeholder);
    field.setTag(row.tag);
    field.setDelegate(delegate);
    field.setKeyboardType(row.keyboard);
    BKReadDigitsAsASCII(field, !row.freeText);
    field.setSecureTextEntry(row.secure);
    field.setText(row.text);
}

std::shared_ptr<BKTextFieldCell> BKMakeIBANFieldCell(const std::string& reuseIdentifier, double width) {
    auto cell = makeCaptionAndFieldCell(reuseIdentifier, width, kBKFormRowHeight, kIBANCaptionShare);
    auto field = cell->textValue();
    if (!field)
        return cell;
    if (auto caption = cell->customTextLabel())
        caption->setMinimumScaleFactor(kIBANCaptionMinimumScale);
    field->setAdjustsFontSizeToFitWidth(true);
    field->setMinimumFontSize(kIBANMinimumFontSize);
    // An IBAN reads from the left in both languages: "IR" stands left of the digits.
    const platform::Rect frame = field->frame();
    auto countryCode = platform::View::make<platform::Label>(
        platform::Rect(frame.minX(), 0, kIBANCountryCodeWidth, kBKFormRowHeight));
    countryCode->setAutoresizingMask(platform::AutoresizingFlexibleHeight);
    countryCode->setText(std::string(BKIBAN::kCountryCode));
    countryCode->setFont(BKLanguageFont());
    countryCode->setTextAlignment(platform::TextAlignment::Center);
    field->setFrame(platform::Rect(frame.minX() + kIBANCountryCodeWidth + kIBANCountryCodeGap, frame.minY(),
                                   frame.width() - kIBANCountryCodeWidth - kIBANCountryCodeGap,
                                   frame.height()));
    cell->contentView()->addSubview(countryCode);
    cell->setCustomTextLabel2(countryCode);
    return cell;
}

void BKRegisterIBANFieldCells(platform::TableView& table, const std::string& reuseIdentifier) {
    const double width = table.bounds().width();
    table.registerCellFactory(
        reuseIdentifier, [reuseIdentifier, width] { return BKMakeIBANFieldCell(reuseIdentifier, width); });
}
