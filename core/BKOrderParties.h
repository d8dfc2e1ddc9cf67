#pragma once

#include <string>

// Whom a money order moves money between, as its booking command states it (BKCommand): what the
// client notes of an order before it leaves, so that an order whose outcome it never learns can be
// named later and a like one recognised.
struct BKOrderParties {
    // Where the money comes from: the account code or number, or the card.
    std::string source;
    // Where it goes: the account, card, IBAN, mobile number, bill, loan or insurance it pays.
    std::string destination;
    // The amount's digits; "" when the order carries none (a bill's amount is in its IDs).
    std::string amount;

    bool operator==(const BKOrderParties&) const = default;
};
