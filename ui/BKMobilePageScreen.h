#pragma once

#include <cstdint>

// The mobile-number screen as the screen bases see it when they send the customer back to it: they
// set what the screen is for (0: registration) before it is shown.
class BKMobilePageScreen {
public:
    virtual ~BKMobilePageScreen() = default;
    virtual void setMobileType(std::int32_t type) = 0;
};
