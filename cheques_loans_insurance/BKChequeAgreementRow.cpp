#include "cheques_loans_insurance/BKChequeAgreementRow.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "ui/BKChequeCell.h"
#include "ui/BKTheme.h"

namespace {

constexpr double kMargin = 10;
constexpr double kBoxSide = 24;
constexpr int kTextLines = 4;
constexpr double kSmallestTextScale = 0.5;

} // namespace

std::shared_ptr<BKChequeCell> BKMakeChequeAgreementCell(const std::string& reuseIdentifier, double width) {
    auto cell = platform::View::make<BKChequeCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    const double height = kBKChequeAgreementRowHeight;
    cell->setFrame(platform::Rect(0, 0, width, height));
    cell->contentView()->setFrame(cell->bounds());
    const bool english = BKUtility::sharedUtility().Language() == 1;
    const double boxX = english ? kMargin : width - kMargin - kBoxSide;
    const double textWidth = width - 3 * kMargin - kBoxSide;
    const double textX = english ? 2 * kMargin + kBoxSide : kMargin;
    auto box = platform::View::make<platform::ImageView>(
        platform::Rect(boxX, (height - kBoxSide) / 2, kBoxSide, kBoxSide));
    auto text = platform::View::make<platform::Label>(platform::Rect(textX, 0, textWidth, height));
    text->setFont(BKLanguageFont());
    text->setTextAlignment(BKLanguageTextAlignment());
    text->setNumberOfLines(kTextLines);
    text->setAdjustsFontSizeToFitWidth(true);
    text->setMinimumScaleFactor(kSmallestTextScale);
    text->setText(BKLocalizedString("APPLICATION_UI_CHECKAMOUNTHINT"));
    cell->contentView()->addSubview(box);
    cell->contentView()->addSubview(text);
    cell->setIconImageView(box);
    cell->setCustomLabel(text);
    BKShowChequeAgreement(*cell, false);
    return cell;
}

void BKShowChequeAgreement(BKChequeCell& cell, bool agreed) {
    if (auto box = cell.iconImageView())
        box->setImage(platform::Image::named(agreed ? "checkbox" : "unchecked-checkbox"));
}
