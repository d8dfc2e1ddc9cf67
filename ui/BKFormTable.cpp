#include "ui/BKFormTable.h"

#include "core/BKBarAppearance.h"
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
#include <cmath>
#include <string_view>

namespace {
constexpr double kHeaderBandHeight = 30;
// A line of caption sits 10 points below the band's top, in the middle of a box that leaves room for a
// second line of a long caption, reaching below the band into the rest of the 50-point header; it
// shrinks when two lines in the settings' font do not fit.
constexpr double kHeaderCaptionHeight = 40;
constexpr double kHeaderCaptionTop = 10 + (30 - kHeaderCaptionHeight) / 2;
constexpr double kCaptionShare = 0.4;

// How high the caption of a section header is: its box, where the caption's lines centred in it keep
// kBKHeaderCaptionFootGap off the header's foot, or else the lines' own height, the header growing below.
double headerCaptionHeight(double width, const std::string& text, int lines) {
    const double need = BKBandCaptionHeight(width, text, lines);
    const double centredFoot = kHeaderCaptionTop + (kHeaderCaptionHeight + need) / 2;
    return centredFoot + kBKHeaderCaptionFootGap <= kBKFormSectionHeaderHeight ? kHeaderCaptionHeight : need;
}

} // namespace

platform::KeyboardType BKNumericKeyboardType() {
    return iOSVersionIsAtLeast("10.0") ? platform::KeyboardType::ASCIICapableNumberPad
                                       : platform::KeyboardType::NumberPad;
}

double BKFormSectionHeaderHeight(double width, const std::string& text, int lines) {
    return std::max(
        kBKFormSectionHeaderHeight,
        std::ceil(kHeaderCaptionTop + headerCaptionHeight(width, text, lines) + kBKHeaderCaptionFootGap));
}

std::shared_ptr<platform::View> BKFormSectionHeaderView(double width, const std::string& text, int lines) {
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, kHeaderBandHeight));
    auto caption = platform::View::make<platform::Label>(
        BKBandCaptionFrame(width, kHeaderCaptionTop, headerCaptionHeight(width, text, lines)));
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setFont(BKLanguageFont());
    caption->setNumberOfLines(lines);
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setText(text);
    band->addSubview(caption);
    return band;
}

void BKStyleSendRow(platform::TableViewCell& cell, const std::string& title) {
    cell.setBackgroundColor(BKUtility::sharedUtility().NavigationBarBarTintColor());
    auto& label = *cell.textLabel();
    label.setText(title);
    label.setTextColor(BKBarButtonColor());
    label.setBackgroundColor(platform::Color::clear());
    label.setTextAlignment(platform::TextAlignment::Center);
    label.setFont(BKLanguageFont());
}

std::shared_ptr<BKTextFieldCell> BKMakeTextFieldCell(const std::string& reuseIdentifier, double width,
                                                     double rowHeight) {
    auto cell = platform::View::make<BKTextFieldCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    // The content view takes the cell's size now, so that its subviews follow it to the row's.
    cell->layoutIfNeeded();
    auto caption = platform::View::make<platform::Label>();
    auto field = platform::View::make<platform::TextField>();
    field->setClearsOnBeginEditing(false);
    // A prototype that places the views itself keeps them so in a row of another height: the caption
    // takes the row's height, the field its middle.
    caption->setAutoresizingMask(platform::AutoresizingFlexibleHeight);
    field->setAutoresizingMask(platform::AutoresizingFlexibleTopMargin |
                               platform::AutoresizingFlexibleBottomMargin);
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(field);
    cell->setCustomTextLabel(caption);
    cell->setTextValue(field);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->setCaptionRowLayout(BKFieldRowLayout(width, rowHeight, BKFieldRow{}));
    cell->layoutIfNeeded();
    cell->awakeFromNib();
    return cell;
}

void BKRegisterTextFieldCells(platform::TableView& table, const std::string& reuseIdentifier,
                              std::optional<double> rowHeight) {
    const double width = table.bounds().width();
    table.registerCellFactory(reuseIdentifier,
                              [reuseIdentifier, width, rowHeight = rowHeight.value_or(table.rowHeight())] {
                                  return BKMakeTextFieldCell(reuseIdentifier, width, rowHeight);
                              });
}

void BKFillFieldRow(BKTextFieldCell& cell, const BKFieldRow& row,
                    const std::shared_ptr<platform::TextFieldDelegate>& delegate,
                    const BKCaptionRowLayout* layout) {
    cell.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    if (auto label = cell.customTextLabel())
        label->setText(row.caption);
    if (auto field = cell.textValue())
        BKFillField(*field, row, delegate);
    // Laid out for the table's rows it was made for, as the form's answer of the row's height is: a cell
    // used before in a row grown for its caption keeps that row's height until the table sets it again.
    if (const auto& laid = cell.captionRowLayout())
        cell.setCaptionRowLayout(layout ? *layout
                                        : BKFieldRowLayout(cell.bounds().width(), laid->tableRowHeight, row));
}

std::string BKWidestDigits(std::size_t count) {
    // No digit of the language fonts is wider than a 4.
    return std::string(count, '4');
}

BKCaptionRowLayout BKFieldRowLayout(double tableWidth, double rowHeight, const BKFieldRow& row) {
    return BKLayCaptionRow(tableWidth, rowHeight, kCaptionShare, row.caption, row.longestText);
}

double BKFieldRowHeight(double tableWidth, double rowHeight, const BKFieldRow& row) {
    return BKFieldRowLayout(tableWidth, rowHeight, row).height;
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
