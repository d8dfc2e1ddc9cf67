/*
 * Gives a table cell the look of a non-selectable summary line: the given background, no selection
 * highlight or accessory, and the theme text colour with the language's font and alignment;
 * BKShowSummaryLine then sets the text.
 */
#include "payments/BKPaymentSummaryCell.h"

#include "platform/view/Label.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKSummaryLine.h"
#include "ui/BKTheme.h"

void BKFillPaymentSummaryCell(platform::TableViewCell& cell, platform::ColorRef background,
                              const std::string& text) {
    cell.setBackgroundColor(std::move(background));
    cell.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell.setAccessoryType(platform::TableViewCellAccessoryType::None);
    auto& label = *cell.textLabel();
    label.setTextColor(BKThemeTextColor());
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    BKShowSummaryLine(label, text);
}
