#pragma once

#include <cstdint>
#include <string_view>

// How a money order moves money, where more than one command moves it so: the ordinary command and the
// one a QR code fills, the own-account, the other-account, the signed transfers and the transfer to a
// mobile number's owner (booked to the owner's account she chose), the IBAN transfer and the payment of
// another bank's loan by its IBAN, and the transfers to a card from her account or from her card. A
// command states it among its facts (BKCommandFacts::movingMoney); an order sent through one of them is
// like the same money sent through another (BKOrderLikeness), an IBAN of the bank's own read as the
// account it stands for, and money to a card like any of hers to that card whatever pays it. Every other
// order is like only the orders of its own command.
enum class BKMoneyWay : std::int16_t {
    ItsOwn = 0,
    // From one of her accounts to an account of the bank.
    AccountToAccount = 1,
    // From one of her accounts to an IBAN.
    AccountToIBAN = 2,
    // From one of her accounts or one of her cards to a card. One way for both: a card the money leaves
    // draws on an account the client is not told, so the same money to a card may leave from either.
    ToCard = 3,
};

// What tells the way the command of a class name moves money, a fact of that command: the registry of
// commands (BKServiceRegistry), which holds every command's facts. What compares money orders is handed
// one (BKOrderSources), since a note knows its command only by its class name.
class BKMoneyWays {
public:
    virtual ~BKMoneyWays() = default;
    // ItsOwn for a class that states no way, or that is not a command's.
    virtual BKMoneyWay moneyWayOf(std::string_view className) const = 0;
};
