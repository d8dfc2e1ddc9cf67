#pragma once

#include "ui/BKIconCaptionCell.h"

#include <string>

// The icon-and-caption row of a form's check box (such as the cheque amount form's agreement row).
class BKChequeCell : public BKIconCaptionCell {
public:
    explicit BKChequeCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                          std::string reuseIdentifier = {});
    std::string className() const override { return "BKChequeCell"; }
};
