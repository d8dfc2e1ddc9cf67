#include "ui/BKOtherServiceCell.h"

BKOtherServiceCell::BKOtherServiceCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}
