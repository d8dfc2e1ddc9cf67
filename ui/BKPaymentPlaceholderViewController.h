#pragma once

#include "ui/BKPaymentScreens.h"
#include "ui/BKPlaceholderViewController.h"

#include <optional>

// Stands in for the bill payment and charge purchase screens until they are built, keeping the
// payment source it was given so that the screens that open it can be checked.
class BKPaymentPlaceholderViewController : public BKPlaceholderViewController,
                                           public BKBillPaymentScreen,
                                           public BKSIMChargeScreen {
public:
    using BKPlaceholderViewController::BKPlaceholderViewController;

    void setBillPaymentType(int type) override { paymentType_ = type; }
    void setSIMChargePaymentType(int type) override { paymentType_ = type; }
    // The source last given; nothing when none was.
    std::optional<int> paymentType() const { return paymentType_; }

private:
    std::optional<int> paymentType_;
};
