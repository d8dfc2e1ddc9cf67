#pragma once

// Reaching the text field of a form's row the way a finger would: the table is laid out first, so the
// row's cell exists if the row is on screen.

#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKTextFieldCell.h"

#include <memory>

namespace testing_support {

// The text field of the row at `indexPath`, or null when that row shows no text-field cell.
inline std::shared_ptr<platform::TextField> textFieldAt(platform::TableView& table,
                                                        platform::IndexPath indexPath) {
    table.layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table.cellForRowAtIndexPath(indexPath));
    return cell ? cell->textValue() : nullptr;
}

} // namespace testing_support
