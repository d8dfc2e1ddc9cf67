/*
 * Builds the agreement row of the cheque amount form and redraws its box.
 * BKMakeChequeAgreementCell lays out the icon and caption, sets the wrapping, shrinking text and
 * starts with the box clear; BKShowChequeAgreement swaps the box image whenever the row is drawn
 * or tapped.
 */
#include "cheques_loans_insurance/BKChequeAgreementRow.h"

#include "core/BKLocalization.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "ui/BKChequeCell.h"

namespace {

constexpr double kMargin = 10;
constexpr double kBoxSide = 24;
constexpr int kTextLines = 4;
// The text may shrink to half its font size before it is cut off.
constexpr double kSmallestTextScale = 0.5;

} // namespace

std::shared_ptr<BKChequeCell> BKMakeChequeAgreementCell(const std::string& reuseIdentifier, double width) {
    auto cell = platform::View::make<BKChequeCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    cell->layOutIconAndCaption(width, kBKChequeAgreementRowHeight, kMargin, kBoxSide);
    const auto text = cell->customLabel();
    text->setNumberOfLines(kTextLines);
    text->setAdjustsFontSizeToFitWidth(true);
    text->setMinimumScaleFactor(kSmallestTextScale);
    text->setText(BKLocalizedString("APPLICATION_UI_CHECKAMOUNTHINT"));
    BKShowChequeAgreement(*cell, false);
    return cell;
}

void BKShowChequeAgreement(BKChequeCell& cell, bool agreed) {
    // A cell without an icon view is left unchanged.
    if (auto box = cell.iconImageView())
        box->setImage(platform::Image::named(agreed ? "checkbox" : "unchecked-checkbox"));
}
