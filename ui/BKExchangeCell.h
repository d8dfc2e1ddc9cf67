#pragma once

#include "platform/view/TableViewCell.h"

#include <string>

// A row that adds nothing to the platform's cell: its views and look are all its prototype's (the
// exchange screen's row of currency buttons).
class BKExchangeCell : public platform::TableViewCell {
public:
    explicit BKExchangeCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                            std::string reuseIdentifier = {});
    std::string className() const override { return "BKExchangeCell"; }
};
