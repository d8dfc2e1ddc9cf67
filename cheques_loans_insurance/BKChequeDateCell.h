#pragma once

#include "ui/BKBoughtChargeCell.h"

#include <memory>
#include <string>

// The row of the cheque maturity form in which the customer picks the cheque's day: the same centred
// date picker as BKBoughtChargeCell, under its own prototype. Main thread only.
class BKChequeDateCell : public BKBoughtChargeCell {
public:
    static inline const std::string kReuseIdentifier = "chequeDateCell";

    explicit BKChequeDateCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                              std::string reuseIdentifier = {});
    std::string className() const override { return "BKChequeDateCell"; }

    // The "chequeDateCell" prototype, laid out as BKBoughtChargeCell's: Persian date wheels showing today.
    static std::shared_ptr<BKChequeDateCell> makePrototype();
};
