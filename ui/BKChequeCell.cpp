/*
 * Passes the style and reuse identifier straight to the icon-and-caption cell.
 */
#include "ui/BKChequeCell.h"

BKChequeCell::BKChequeCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : BKIconCaptionCell(style, std::move(reuseIdentifier)) {}
