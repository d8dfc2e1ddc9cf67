/*
 * Hands the style and reuse identifier to the platform cell unchanged.
 */
#include "ui/BKExchangeCell.h"

BKExchangeCell::BKExchangeCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}
