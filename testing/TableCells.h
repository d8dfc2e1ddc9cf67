#pragma once

// Reaching the text field of a form's row the way a finger would: the table is laid out first, so the
// row's cell exists if the row is on screen. A row is named by its index path, by its section alone (a
// section of one row), or on a form by its field's tag.

#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewController.h"
#include "platform/view/TextField.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <memory>

namespace testing_support {

// Which of a row's text fields: most rows have one, a few a second beside it (a month and a year).
enum class RowField { First, Second };

// The text field of the row at `indexPath`, or null when that row shows no text-field cell.
inline std::shared_ptr<platform::TextField>
textFieldAt(platform::TableView& table, platform::IndexPath indexPath, RowField which = RowField::First) {
    table.layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table.cellForRowAtIndexPath(indexPath));
    if (!cell)
        return nullptr;
    return which == RowField::First ? cell->textValue() : cell->textValue2();
}

inline std::shared_ptr<platform::TextField> textFieldAt(platform::TableViewController& screen,
                                                        platform::IndexPath indexPath,
                                                        RowField which = RowField::First) {
    return textFieldAt(*screen.tableView(), indexPath, which);
}

// The text field of the only row of `section`.
inline std::shared_ptr<platform::TextField> textFieldAt(platform::TableView& table, int section) {
    return textFieldAt(table, {section, 0});
}

inline std::shared_ptr<platform::TextField> textFieldAt(platform::TableViewController& screen, int section) {
    return textFieldAt(*screen.tableView(), {section, 0});
}

// The text field of the row at `indexPath` once the table is scrolled so that the row is wholly in view
// (a row below the fold has no cell before).
inline std::shared_ptr<platform::TextField> textFieldShownAt(platform::TableView& table,
                                                             platform::IndexPath indexPath) {
    platform::bringRowIntoView(table, indexPath);
    return textFieldAt(table, indexPath);
}

inline std::shared_ptr<platform::TextField> textFieldShownAt(platform::TableViewController& screen,
                                                             platform::IndexPath indexPath) {
    return textFieldShownAt(*screen.tableView(), indexPath);
}

// The text field of the form's row with `tag`, or null when the form shows no such row.
inline std::shared_ptr<platform::TextField> textFieldWithTag(BKFormTableViewController& form, int tag) {
    form.tableView()->layoutIfNeeded();
    return form.fieldWithTag(tag);
}

} // namespace testing_support
