/*
 * A BKBoughtChargeCell under the "chequeDateCell" identifier; makePrototype builds a default-style
 * cell and lays it out with the base's layOutPrototype.
 */
#include "cheques_loans_insurance/BKChequeDateCell.h"

BKChequeDateCell::BKChequeDateCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : BKBoughtChargeCell(style, std::move(reuseIdentifier)) {}

std::shared_ptr<BKChequeDateCell> BKChequeDateCell::makePrototype() {
    auto cell =
        platform::View::make<BKChequeDateCell>(platform::TableViewCellStyle::Default, kReuseIdentifier);
    layOutPrototype(*cell);
    return cell;
}
