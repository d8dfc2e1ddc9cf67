#pragma once

#include "ui/BKPaymentScreens.h"
#include "ui/BKPlaceholderViewController.h"

#include <optional>

// Stands in for the charge purchase screen until it is built, keeping the payment source it was given
// so that the screens that open it can be checked.
class BKPaymentPlaceholderViewController : public BKPlaceholderViewController, public BKSIMChargeScreen {
public:
    using BKPlaceholderViewController::BKPlaceholderViewController;

    void setSIMChargePaymentType(int type) override { paymentType_ = type; }
    // The source last given; nothing when none was.
    std::optional<int> paymentType() const { return paymentType_; }

private:
    std::optional<int> paymentType_;
};
