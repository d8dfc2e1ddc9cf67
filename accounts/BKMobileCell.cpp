/*
 * Builds the cell only by passing the style and reuse identifier to the table-cell base.
 */
#include "accounts/BKMobileCell.h"

BKMobileCell::BKMobileCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}
