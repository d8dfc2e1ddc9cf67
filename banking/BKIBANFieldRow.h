#pragma once

#include "platform/view/IndexPath.h"
#include "platform/view/TextField.h"
#include "ui/BKForm.h"

#include <memory>
#include <string_view>

namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// The IBAN row of the IBAN transfer forms: its own prototype, "transferCellShaba", a caption-and-field
// row whose field shows the IBAN as printed, "IR" and groups of four. Like every number row of a form,
// its field's column holds the whole grouped IBAN at the smallest size the settings offer, so that it
// shows whole on a 320-point phone at every font size (ui/BKCaptionRowLayout.h). The form's row groups by
// fours with a blank (separator ' '); the form calls BKRegisterIBANFieldRow when its view loads and answers
// the IBAN row's cell with BKIBANFieldCell from tableViewCellForRowAtIndexPath.
inline constexpr std::string_view kBKIBANCellIdentifier = "transferCellShaba";

void BKRegisterIBANFieldRow(platform::TableView& table);

// The cell of `row` (the IBAN row of `form`) filled as the form fills its other rows.
std::shared_ptr<platform::TableViewCell>
BKIBANFieldCell(const BKForm& form, const BKFormRow& row, platform::TableView& table,
                const std::shared_ptr<platform::TextFieldDelegate>& delegate);
