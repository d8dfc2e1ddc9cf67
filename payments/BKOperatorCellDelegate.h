#pragma once

#include <cstdint>

class BKOperatorCell;

// The mobile operators by their index, which is the same everywhere: what the operator cell reports
// and what the charge commands send. Talia is no longer offered: the operator cell hides it.
enum BKOperatorIndex : std::int32_t {
    BKOperatorMCI = 0,
    BKOperatorTalia = 1,
    BKOperatorIrancell = 2,
    BKOperatorRightel = 3,
};

// Told by an operator cell which operator's logo the user tapped. Held weakly by the cell.
class BKOperatorCellDelegate {
public:
    virtual ~BKOperatorCellDelegate() = default;
    // Sent on every tap on a logo, also on the logo already framed, before the cell moves its frame.
    virtual void operatorCellDidSelectedOperator(BKOperatorCell& /*cell*/, std::int32_t /*operatorIndex*/) {}
};
