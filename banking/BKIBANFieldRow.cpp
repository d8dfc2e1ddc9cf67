/*
 * Registers the IBAN row's text-field prototype under kBKIBANCellIdentifier, and dequeues and
 * fills that cell for the form.
 */
#include "banking/BKIBANFieldRow.h"

#include "platform/view/TableView.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"

#include <string>

void BKRegisterIBANFieldRow(platform::TableView& table) {
    BKRegisterTextFieldCells(table, std::string(kBKIBANCellIdentifier));
}

std::shared_ptr<platform::TableViewCell>
BKIBANFieldCell(const BKForm& form, const BKFormRow& row, platform::TableView& table,
                const std::shared_ptr<platform::TextFieldDelegate>& delegate) {
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        table.dequeueReusableCellWithIdentifier(std::string(kBKIBANCellIdentifier)));
    // A dequeued cell that is not a BKTextFieldCell becomes null and is returned unfilled.
    if (cell)
        form.fillFieldCell(*cell, row, delegate);
    return cell;
}
