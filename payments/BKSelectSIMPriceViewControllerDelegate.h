#pragma once

#include <string>

class BKSelectSIMPriceViewController;

// Told which charge amount the user tapped in the price picker.
class BKSelectSIMPriceViewControllerDelegate {
public:
    virtual ~BKSelectSIMPriceViewControllerDelegate() = default;
    // The amount in rials as plain digits, as listed ("500000"), never the grouped text of the row.
    virtual void selectSIMPriceViewControllerDidSelectedPrice(BKSelectSIMPriceViewController& picker,
                                                              const std::string& price) = 0;
};
