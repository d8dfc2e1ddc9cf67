/*
 * Constructs the settings row by handing its style and reuse identifier to the base cell.
 */
#include "ui/BKSettingCell.h"

BKSettingCell::BKSettingCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}
