/*
 * Lays out and fills the receipt-style summary rows of the card-transfer confirmations on top of
 * the shared receipt helpers. Heights come from BKReceiptValueRowHeight, with 44 points on a phone
 * or kBKTabletRowHeight on a tablet as the base. The three fill functions all go through
 * fillCardSummaryRow and differ only in the value's fitting and the logo. Registered cells keep
 * the table's width at the moment of registration, so a table resized later still gets cells of
 * the old width.
 */
#include "transfers/BKCardTransferSummaryRows.h"

#include "banking/BKTransferReceiptRows.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKCardNumber.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <memory>

namespace {

// Used on a phone only; a tablet uses kBKTabletRowHeight.
constexpr double kCardSummaryPhoneRowHeight = 44;

// Plain values shrink and then wrap by default; the name row passes Wraps, and only the card row
// passes a logo.
void fillCardSummaryRow(BKTextFieldCell& cell, const std::string& caption, const std::string& value,
                        const std::shared_ptr<platform::Image>& logo,
                        BKValueFitting fitting = BKValueFitting::ShrinksThenWraps) {
    // Each part is set only when the cell has it.
    if (auto label = cell.customTextLabel()) {
        label->setText(caption);
        label->setTextColor(BKReceiptCaptionColor());
    }
    if (auto field = cell.textValue())
        field->setText(value);
    // No kind name under the caption: it keeps the row's full height and the language's size.
    BKShowReceiptKind(cell, nullptr, logo);
    BKFitReceiptValue(cell, fitting);
    // Rows are only shown, never picked: the shared background, no accessory and no selection
    // highlight.
    cell.setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());
    cell.setAccessoryType(platform::TableViewCellAccessoryType::None);
    cell.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

} // namespace

double BKCardTransferSummaryRowHeight() {
    // Decided on each call, so the height follows the device.
    return platform::isTablet() ? kBKTabletRowHeight : kCardSummaryPhoneRowHeight;
}

double BKCardTransferSummaryRowHeight(double width, const std::string& value) {
    // Uses the same default fitting as BKFillCardTransferSummaryRow, so the height matches how the
    // value is laid out.
    return BKReceiptValueRowHeight(width, BKCardTransferSummaryRowHeight(), value, false);
}

double BKCardTransferSummaryNameRowHeight(double width, const std::string& name) {
    // Wraps here matches BKFillCardTransferSummaryNameRow; a different fitting would size the row
    // for a layout it does not get.
    return BKReceiptValueRowHeight(width, BKCardTransferSummaryRowHeight(), name, false,
                                   BKValueFitting::Wraps);
}

void BKRegisterCardTransferSummaryCells(platform::TableView& table) {
    // The width is read once here and captured by the factory.
    const double width = table.bounds().width();
    table.registerCellFactory(std::string(kBKReceiptCellIdentifier), [width] {
        // Cells are made with room for a kind and a logo, although the fill functions pass no
        // kind.
        return BKMakeReceiptCell(width, BKCardTransferSummaryRowHeight(),
                                 BKReceiptCellParts::WithKindAndLogo);
    });
}

void BKFillCardTransferSummaryRow(BKTextFieldCell& cell, const std::string& caption,
                                  const std::string& value) {
    fillCardSummaryRow(cell, caption, value, nullptr);
}

void BKFillCardTransferSummaryNameRow(BKTextFieldCell& cell, const std::string& caption,
                                      const std::string& name) {
    fillCardSummaryRow(cell, caption, name, nullptr, BKValueFitting::Wraps);
}

void BKFillCardTransferSummaryCardRow(BKTextFieldCell& cell, const std::string& caption,
                                      const std::string& card) {
    // The logo is looked up from the raw card text, while the row shows the grouped form; with no
    // logo name the row has none.
    const auto logo = BKTransferLogoName(BKTransferReceiptTableViewController::kCard, card);
    fillCardSummaryRow(cell, caption, BKCardNumber::fromText(card).shown(),
                       logo ? platform::Image::named(*logo) : nullptr);
}
