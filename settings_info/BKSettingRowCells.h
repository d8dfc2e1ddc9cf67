#pragma once

#include <memory>
#include <string>

namespace platform {
class TableView;
}
class BKSettingCell;

// The settings list's three prototypes: an icon row, an icon row with a switch, and the theme row (a
// BKThemeCell, two colour samples in the icon's place).
inline constexpr const char* kBKSettingDefaultCell = "defaultCell";
inline constexpr const char* kBKSettingSwitchCell = "switchCell";
inline constexpr const char* kBKSettingThemeCell = "themeCell";

// A row of the settings list made as the prototype `reuseIdentifier` (one of the three above), `width`
// wide and `rowHeight` high: an icon (or the two samples) on the reading side (right in Persian, left
// in English), the caption beside it and, in a switch row, the switch on the other side, all centred.
// The screen sets the icon or the samples' images, the caption and the switch's state and target.
std::shared_ptr<BKSettingCell> BKMakeSettingRowCell(const std::string& reuseIdentifier, double width,
                                                    double rowHeight);
// Lays such a row out again in the language and text colour of the moment: the list can change language
// and colours while its cells wait for reuse.
void BKLayOutSettingRowCell(BKSettingCell& cell);

// Registers the three prototypes on `table`, `rowHeight` high.
void BKRegisterSettingRowCells(platform::TableView& table, double rowHeight);
