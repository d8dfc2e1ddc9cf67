#pragma once

#include <cstdint>
#include <string>

// How the customer's words name an order when they tell of it later: the destination is not always
// something she would recognise on its own.
enum class BKOrderNaming : std::int16_t {
    // "an order of AMOUNT to DESTINATION": an account, card, IBAN, mobile number, loan or insurance.
    Destination = 0,
    // A charge code: the destination is the operator's index ("0" to "3"), named by the operator.
    ChargeCode = 1,
    // A bill: the destination is the bill's ID, then "/" and its payment ID; named by the bill ID.
    Bill = 2,
    // Money to a mobile number's owner: the destination is the owner's account the bank listed, which the
    // order is booked to, then "/" and the mobile number; named by the mobile number she gave.
    MobileNumber = 3,
};

// Whom a money order moves money between, as its booking command states it (BKCommand): what the
// client notes of an order before it leaves, so that an order whose outcome it never learns can be
// named later and a like one recognised (BKOrderLikeness; the naming only words it).
struct BKOrderParties {
    // Where the money comes from: the account code or number, or the card.
    std::string source;
    // Where it goes: the account, card, IBAN, mobile number, bill, loan or insurance it pays, as the
    // request names what the bank books it to.
    std::string destination;
    // The amount's digits; "" when the order carries none (a bill's amount is in its IDs).
    std::string amount;
    BKOrderNaming naming = BKOrderNaming::Destination;

    bool operator==(const BKOrderParties&) const = default;
};
