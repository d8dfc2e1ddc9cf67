#pragma once

#include <string>

namespace platform {
class TableView;
}

class BKTextFieldCell;

// The summary with which the confirmations of a transfer to a card (from a card or from an account)
// repeat the order: receipt rows (ui/BKReceiptLook.h), each a caption over its column's full height on
// the reading side and the value on its band beside it; a card's row shows its bank's logo at the
// band's far end, the number kept clear of it.

// The rows' height: 44 points on a phone; on a tablet a receipt row's, kBKTabletRowHeight (ui/BKTheme.h),
// which holds the tablet's band (twice a phone's) with its logo and a caption of two lines at its sizes.
double BKCardTransferSummaryRowHeight();
// The height of a row without a logo that shows `value` in a table `width` wide: the rows' height, or
// more where the value takes more than one line (BKReceiptValueRowHeight).
double BKCardTransferSummaryRowHeight(double width, const std::string& value);
// The same for the row of the owner's name, which wraps at its words.
double BKCardTransferSummaryNameRowHeight(double width, const std::string& name);

// Makes the table's cells of kBKReceiptCellIdentifier summary rows as wide as the table is now.
void BKRegisterCardTransferSummaryCells(platform::TableView& table);

// Fills a row with `caption` and `value`, both at the settings' size; a value longer than its band
// shrinks to fit it, then wraps (BKFitReceiptValue). The settings' background, no selection.
void BKFillCardTransferSummaryRow(BKTextFieldCell& cell, const std::string& caption,
                                  const std::string& value);
// The row of the owner's name: the name wraps at its words at the settings' size (a word wider than the
// band shrinks).
void BKFillCardTransferSummaryNameRow(BKTextFieldCell& cell, const std::string& caption,
                                      const std::string& name);
// A card's row: the number grouped as a card is shown (BKCardNumber::shown) and the logo of the bank
// its prefix names (none for a number too short to name one).
void BKFillCardTransferSummaryCardRow(BKTextFieldCell& cell, const std::string& caption,
                                      const std::string& card);
