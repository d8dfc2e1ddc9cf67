#pragma once

#include "cards/BKCardFormScreen.h"
#include "ui/BKPlaceholderViewController.h"

#include <optional>

// Stands in for the card form until it is built, keeping the mode it was given so that the card menu
// can be checked.
class BKCardFormPlaceholderViewController : public BKPlaceholderViewController, public BKCardFormScreen {
public:
    BKCardFormPlaceholderViewController() : BKPlaceholderViewController("BKCardBalanceViewController") {}
    void setCardServiceType(int type) override { cardServiceType_ = type; }
    std::optional<int> cardServiceType() const { return cardServiceType_; }

private:
    std::optional<int> cardServiceType_;
};
