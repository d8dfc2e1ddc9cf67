#pragma once

#include "ui/BKValueFit.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TableView;
}

class BKTransferCell;

// The title-and-value rows with which the confirmation screens repeat what is about to be sent (the
// source, the destination, its owner, the amount). A value is never cut: it takes as many lines as it
// needs (BKValueFit) and its row grows with it (BKTransferLabelRowHeight), so a table of these rows asks
// each row's height.

inline constexpr std::string_view kBKTransferLabelCellIdentifier = "transferLabelCell";

// A title-and-value row as the storyboards' prototype lays it out for a table `width` wide: the title
// on the reading side (right in Persian, left in English), the value beside it, both in the language
// font and alignment.
std::shared_ptr<BKTransferCell> BKMakeTransferLabelCell(double width);

// Makes the table's cells of kBKTransferLabelCellIdentifier title-and-value rows as wide as the table
// is now.
void BKRegisterTransferLabelCells(platform::TableView& table);

// Fills a title-and-value row: the title (on one line shrunk to fit its width when `titleShrinks`,
// else on up to two lines that shrink only when they do not fit the row), the value fitted to its column
// as `fitting` says (a name wraps, a number or an amount shrinks first), the settings' background colour
// and no selection highlight.
void BKFillTransferLabelRow(BKTransferCell& cell, const std::string& title, const std::string& value,
                            bool titleShrinks, BKValueFitting fitting = BKValueFitting::Wraps);

// The height of a title-and-value row in a table `width` wide, whose rows are `rowHeight` high, that shows
// `value` fitted as `fitting` says: `rowHeight`, or more where the value's lines need it.
double BKTransferLabelRowHeight(double width, double rowHeight, const std::string& value,
                                BKValueFitting fitting = BKValueFitting::Wraps);

// The summary of a transfer from one account to another, one title-and-value row each, in this order:
// the source account, the destination's owner, the destination and the amount.
struct BKAccountTransferSummary {
    enum Row : int { kSourceRow = 0, kOwnerRow = 1, kDestinationRow = 2, kAmountRow = 3 };
    static constexpr int kRowCount = 4;

    std::string source;
    std::string owner;
    // The destination row's title key and value.
    std::string_view destinationTitleKey;
    std::string destination;
    // The amount row's title and value, as the screen shows its amount.
    std::string amountTitle;
    std::string amount;
};

// Fills the summary's row `row` (another row fills the amount's): the titles of the source and the
// amount on up to two lines, those of the owner and the destination shrunk to one; the owner's name
// wraps, the numbers and the amount shrink first.
void BKFillAccountTransferSummaryRow(BKTransferCell& cell, int row, const BKAccountTransferSummary& summary);
// The height of the summary's row `row` in a table `width` wide whose rows are `rowHeight` high.
double BKAccountTransferSummaryRowHeight(double width, double rowHeight, int row,
                                         const BKAccountTransferSummary& summary);
