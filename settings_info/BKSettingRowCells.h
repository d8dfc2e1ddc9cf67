#pragma once

#include <memory>
#include <string>

namespace platform {
class TableView;
}
class BKSettingCell;

// The rows of the settings list, laid out for a table `width` wide in the language of the moment they
// are made: an icon on the reading side (right in Persian, left in English), the caption beside it and,
// in a switch row, the switch on the other side, all centred in a row `rowHeight` high. The screen sets
// the icon, the caption and the switch's state and target.
std::shared_ptr<BKSettingCell> BKMakeSettingRowCell(const std::string& reuseIdentifier, double width,
                                                    double rowHeight, bool withSwitch);

// Registers the settings list's three prototypes on `table`: "defaultCell" and "switchCell" (icon rows,
// the second with a switch) `rowHeight` high, and "themeCell" (a BKThemeCell).
void BKRegisterSettingRowCells(platform::TableView& table, double rowHeight);

inline constexpr const char* kBKSettingDefaultCell = "defaultCell";
inline constexpr const char* kBKSettingSwitchCell = "switchCell";
inline constexpr const char* kBKSettingThemeCell = "themeCell";
