#pragma once

#include <string>

class BKInsuranceTypeSelectionViewController;

// Hears which insurance type the customer tapped in the type list.
class BKInsuranceTypeSelectionViewControllerDelegate {
public:
    virtual ~BKInsuranceTypeSelectionViewControllerDelegate() = default;
    // The identifier of the tapped type; the list pops itself afterwards.
    virtual void
    insuranceTypeSelectionViewControllerDidSelectedInsuranceType(BKInsuranceTypeSelectionViewController& list,
                                                                 const std::string& insuranceType) = 0;
};
