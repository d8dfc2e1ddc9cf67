#pragma once

#include "platform/view/Color.h"

#include <string>

namespace platform {
class TableViewCell;
}

// A summary line of a payment's confirmation, drawn in the prototype it shares with the send row: so
// every look the send row gives that prototype is set again here. `text` in her text colour
// (BKThemeTextColor), in the language's font and alignment, on as many lines as it needs
// (ui/BKSummaryLine.h: its row's height is BKSummaryLineRowHeight), on `background` (null: the table's
// own, the screen's background), not selectable, no accessory.
void BKFillPaymentSummaryCell(platform::TableViewCell& cell, platform::ColorRef background,
                              const std::string& text);
