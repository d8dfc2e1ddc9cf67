/*
 * A table cell that only passes its style and reuse identifier to the base.
 */
#include "ui/BKMessageCell.h"

BKMessageCell::BKMessageCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}
