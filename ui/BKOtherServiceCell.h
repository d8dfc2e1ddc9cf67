#pragma once

#include "ui/BKIconCaptionCell.h"

#include <string>

// The icon-and-caption row that opens a kind of entry (such as the add rows of the saved-entry form).
class BKOtherServiceCell : public BKIconCaptionCell {
public:
    explicit BKOtherServiceCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {});
    std::string className() const override { return "BKOtherServiceCell"; }
};
