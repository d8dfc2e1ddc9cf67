#pragma once

#include <string>
#include <string_view>

namespace platform {
class Label;
}

// A line of a confirmation's summary that names a value after its caption ("Amount (Rial) : 2,500,000"),
// shown in the text label of a table's plain row: it wraps at its words onto as many lines as it needs,
// so that a long name or an amount with its unit is never cut, and its row grows with it.

// Shows `text` in `label` (its font and alignment as the caller set them) on as many lines as it needs.
void BKShowSummaryLine(platform::Label& label, std::string text);

// The height of a plain row of a table `width` wide whose text label shows `text` in the language font:
// `rowHeight`, or more where its lines need it.
double BKSummaryLineRowHeight(double width, std::string_view text, double rowHeight);
