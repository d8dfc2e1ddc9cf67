/*
 * Passes the style and reuse identifier through to BKSettingCell unchanged.
 */
#include "settings_info/BKThemeCell.h"

BKThemeCell::BKThemeCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : BKSettingCell(style, std::move(reuseIdentifier)) {}
