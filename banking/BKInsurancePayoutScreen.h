#pragma once

#include "banking/BKInsuranceList.h"

// The insurance premium form ("insurancePayoutViewController") as the screens that open it see it:
// before the push they hand it the insurance types "gil" brought.
class BKInsurancePayoutScreen {
public:
    static constexpr const char* kIdentifier = "insurancePayoutViewController";

    virtual ~BKInsurancePayoutScreen() = default;
    virtual void setInsurances(BKInsuranceList insurances) = 0;
};
