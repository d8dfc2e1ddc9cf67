#pragma once

#include "core/BKAmount.h"

#include <string>

// What the card-to-card form hands to its confirmation screen ("transferCardToCardStepTwoViewController")
// once the bank has answered the inquiry: the source card as the customer typed it (shown, saved and put
// on the receipt), the source card as the bank named it (the number the execution must carry), and the
// destination card, amount and owner as the bank will book them.
struct BKCardToCardConfirmation {
    std::string srcCard;
    std::string srcCardToken;
    std::string destCard;
    BKAmount amount;
    std::string DestinationCardOwner;
};

// The confirmation screen as the form sees it: the form makes it from the storyboard by identifier and
// gives it the values before pushing it.
class BKCardToCardConfirmationScreen {
public:
    static constexpr const char* kIdentifier = "transferCardToCardStepTwoViewController";

    virtual ~BKCardToCardConfirmationScreen() = default;
    virtual void setConfirmation(BKCardToCardConfirmation values) = 0;
};
