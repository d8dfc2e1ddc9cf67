#include "ui/BKChequeCell.h"

BKChequeCell::BKChequeCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}
