#pragma once

#include <memory>
#include <string>

namespace platform {
class TableView;
}
class BKPickerCell;
class BKSettingCell;

// Prototypes of the form rows that hold a control rather than a text field, laid out for a table
// `width` wide and styled in the language at the moment they are made. Screens set the texts, link the
// controls to themselves and answer the rows' heights.

// A picker row: the caption along the top on the reading side, the picker below it across the whole
// row. The cell doubles the prototype's height when it loads, so the row is `rowHeight` high.
std::shared_ptr<BKPickerCell> BKMakePickerRowCell(const std::string& reuseIdentifier, double width,
                                                  double rowHeight);
void BKRegisterPickerRowCells(platform::TableView& table, const std::string& reuseIdentifier,
                              double rowHeight);

// A switch row: the caption on the reading side (right in Persian, left in English), the switch on
// the other, both centred in a row `rowHeight` high. No icon.
std::shared_ptr<BKSettingCell> BKMakeSwitchRowCell(const std::string& reuseIdentifier, double width,
                                                   double rowHeight);
void BKRegisterSwitchRowCells(platform::TableView& table, const std::string& reuseIdentifier,
                              double rowHeight);
