/*
 * Builds and styles the two-line account row. Static helpers measure the captions and a
 * full-length account number of zeros in the language font, which fixes the row height and the
 * caption and value columns. makePrototype then creates the four labels and the optional check
 * mark and links them weakly into the cell. It also records a text scale, which awakeFromNib
 * applies to every linked label so that all the fonts shrink together when the columns are
 * narrowed.
 */
#include "ui/BKAccountManagementCell.h"

#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKCheckMark.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <string>

namespace {

// The captions of an account row, in the order of its lines.
std::string accountRowCaption(int line) {
    return BKLocalizedString(line == 0 ? "APPLICATION_UI_ACCOUNTTYPE_CAPTION"
                                       : "APPLICATION_UI_ACCOUNTNUMBER");
}

// The widest value a row is laid out for: a whole account number (a kind's name that is wider shrinks).
std::string widestAccountRowValue() {
    // Measured as kLength zeros, so the value column is sized for a full-length number.
    return std::string(BKAccountNumber::kLength, '0');
}

platform::Size accountRowTextSize(const std::string& text) {
    // Width 0 and one line give the text's natural width and one line's height.
    return platform::TextMetrics::shared().measure(text, BKLanguageFont(), 0, 1);
}

} // namespace

BKAccountManagementCell::BKAccountManagementCell(platform::TableViewCellStyle style,
                                                 std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKAccountManagementCell::awakeFromNib() {
    platform::Font font = BKLanguageFont();
    // Uses textScale_ as it stands when this runs: 1 unless makePrototype has narrowed the
    // columns.
    font.pointSize *= textScale_;
    for (const auto& label :
         {accountNameLable(), accountNumberLable(), accountNameTitle(), accountNumberTitle()}) {
        if (!label)
            continue;
        label->setFont(font);
        label->setTextColor(BKThemeTextColor());
        // A kind's name longer than its column shrinks to fit it.
        label->setAdjustsFontSizeToFitWidth(true);
    }
}

bool BKAccountManagementCell::isMarked() const {
    const auto mark = checkMark();
    return mark && !mark->isHidden();
}

void BKAccountManagementCell::setMarked(bool marked) {
    if (const auto mark = checkMark())
        mark->setHidden(!marked);
}

double BKAccountManagementCell::rowHeight() {
    double lineHeight = accountRowTextSize(widestAccountRowValue()).height;
    for (const int line : {0, 1})
        lineHeight = std::max(lineHeight, accountRowTextSize(accountRowCaption(line)).height);
    const double designed = platform::isTablet() ? kBKTabletRowHeight : kPhoneRowHeight;
    // The taller option wins. If the tallest measured line were 30 points, two lines would need 60
    // plus two insets, which exceeds a phone's designed 59.
    return std::max(designed, 2 * lineHeight + 2 * kBKCaptionRowInset);
}

std::shared_ptr<BKAccountManagementCell> BKAccountManagementCell::makePrototype(double width, Mark mark) {
    const double height = rowHeight();
    auto cell = platform::View::make<BKAccountManagementCell>(platform::TableViewCellStyle::Default,
                                                              std::string(kIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, height));
    const std::string captions[] = {accountRowCaption(0), accountRowCaption(1)};
    const double captionNeed =
        std::max(accountRowTextSize(captions[0]).width, accountRowTextSize(captions[1]).width);
    const double valueNeed = accountRowTextSize(widestAccountRowValue()).width;
    // The far end keeps kMarkRoom for the check mark, or only the usual margin when rows carry
    // none.
    const double endRoom = mark == Mark::Trailing ? kMarkRoom : kBKCaptionRowMargin;
    // Only the captions' need sets textScale_, and the value labels share it. For example, 120
    // points of caption in a 90-point column give 0.75. The scale is capped at 1 when the captions
    // fit and is left unchanged when they measure zero width.
    const BKCaptionColumns columns = BKMeasuredCaptionColumns(width, captionNeed, valueNeed, endRoom);
    // Columns narrowed alike hold their texts at the same smaller size.
    if (captionNeed > 0)
        cell->textScale_ = std::min(1.0, columns.captionWidth / captionNeed);
    // The two lines share the row between the insets that keep them off its separators.
    const double lineHeight = (height - 2 * kBKCaptionRowInset) / 2;
    const auto label = [&](double x, int line, double labelWidth) {
        auto made = platform::View::make<platform::Label>(
            platform::Rect(x, kBKCaptionRowInset + line * lineHeight, labelWidth, lineHeight));
        made->setTextAlignment(BKLanguageTextAlignment());
        cell->contentView()->addSubview(made);
        return made;
    };
    auto nameTitle = label(columns.captionX, 0, columns.captionWidth);
    auto numberTitle = label(columns.captionX, 1, columns.captionWidth);
    nameTitle->setText(captions[0]);
    numberTitle->setText(captions[1]);
    cell->setAccountNameTitle(nameTitle);
    cell->setAccountNumberTitle(numberTitle);
    cell->setAccountNameLable(label(columns.valueX, 0, columns.valueWidth));
    cell->setAccountNumberLable(label(columns.valueX, 1, columns.valueWidth));
    if (mark == Mark::Trailing) {
        // Language code 1 puts the mark at the right edge, and any other code puts it at the left.
        const bool english = BKUtility::sharedUtility().Language() == 1;
        auto checkMark = platform::View::make<BKCheckMark>(
            platform::Rect(english ? width - kMarkRoom : 0, 0, kMarkRoom, height));
        // Starts hidden, so isMarked is false until setMarked(true).
        checkMark->setHidden(true);
        cell->contentView()->addSubview(checkMark);
        cell->setCheckMark(checkMark);
    }
    return cell;
}
