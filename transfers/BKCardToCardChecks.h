#pragma once

#include "core/BKCardNumber.h"

#include <string>
#include <string_view>

// The checks of the card-to-card screens. Lengths count UTF-16 units; a number's value is read from its
// leading digits (none reads as 0).

// The first rule of the card-to-card form that fails, as its localised text; "" when all pass. In order:
// the source card's own rule (BKCardNumber::failure with kBKCardNumberTexts: none, or not 16 digits),
// the same for the destination card, an amount typed that is not a number (BKAmount::fromText;
// kBKAmountNotANumberKey), and on its digits: no amount, an amount that begins with "0", an amount of 16
// digits or more. The two cards may be the same and neither is tested for its prefix: the bank decides.
std::string BKCardToCardFormFailure(const BKCardNumber& sourceCard, const BKCardNumber& destinationCard,
                                    std::string_view amount);

// What the confirmation of a card-to-card transfer was given.
struct BKCardToCardSecrets {
    std::string pin2;
    std::string cvv2;
    std::string month;
    std::string year;
};

// The localised texts of every failed rule of the confirmation, in order and joined without separator
// ("" when all pass): the CVV2 (none, or one or two characters); unless `ownBankDestination`, the
// expiry year (none, one character, or a two-character year from 11 to 92, which no card carries) and
// month (none, or a value outside 1 to 12); the second password (none, or outside 5 to 12 characters).
std::string BKCardToCardConfirmationFailures(const BKCardToCardSecrets& secrets, bool ownBankDestination);
