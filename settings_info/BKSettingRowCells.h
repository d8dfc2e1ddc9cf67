#pragma once

#include <memory>
#include <string>

namespace platform {
class TableView;
}
class BKSettingCell;

// The rows of the settings list, `width` wide and `rowHeight` high: an icon on the reading side (right
// in Persian, left in English), the caption beside it and, in a switch row, the switch on the other
// side, all centred. The screen sets the icon, the caption and the switch's state and target.
std::shared_ptr<BKSettingCell> BKMakeSettingRowCell(const std::string& reuseIdentifier, double width,
                                                    double rowHeight, bool withSwitch);
// Lays such a row out again in the language of the moment: the list can change language while its
// cells wait for reuse.
void BKLayOutSettingRowCell(BKSettingCell& cell);

// Registers the settings list's two prototypes on `table`: "defaultCell" and "switchCell" (icon rows,
// the second with a switch) `rowHeight` high.
void BKRegisterSettingRowCells(platform::TableView& table, double rowHeight);

inline constexpr const char* kBKSettingDefaultCell = "defaultCell";
inline constexpr const char* kBKSettingSwitchCell = "switchCell";
