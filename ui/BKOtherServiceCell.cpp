/*
 * Only passes the style and reuse identifier to the icon-caption base.
 */
#include "ui/BKOtherServiceCell.h"

BKOtherServiceCell::BKOtherServiceCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : BKIconCaptionCell(style, std::move(reuseIdentifier)) {}
