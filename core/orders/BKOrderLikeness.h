#pragma once

#include "core/BKAccountNumber.h"
#include "core/BKMoneyWay.h"
#include "core/orders/BKOrderParties.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Her accounts by their codes, read from the store once for many readings of the sources of orders (main
// thread).
class BKOrderAccounts {
public:
    BKOrderAccounts();
    // The account a source names: its number, or the code of one of her accounts; empty for a card, for a
    // code two of her accounts hold (it names neither for sure) or anything else.
    BKAccountNumber accountOf(std::string_view source) const;

private:
    std::map<std::string, std::string, std::less<>> numbersByCode_;
};

// What a likeness reads besides the order itself, once for many likenesses (main thread): her accounts
// (BKOrderAccounts), and the way each command moves money, which `ways` tells by the command's class name
// (the registry of commands); `ways` must outlive the sources.
class BKOrderSources {
public:
    explicit BKOrderSources(const BKMoneyWays& ways) : ways_(ways) {}
    BKAccountNumber accountOf(std::string_view source) const { return accounts_.accountOf(source); }
    // The way the command of the class name `kind` moves money.
    BKMoneyWay wayOf(std::string_view kind) const { return ways_.moneyWayOf(kind); }

private:
    const BKMoneyWays& ways_;
    BKOrderAccounts accounts_;
};

// What makes a money order like another: the same money moved the same way. Two orders are alike when
// they move money the same way (through the same command, or through commands that move it alike:
// BKMoneyWay), from the same source to the same destination, the same amount in the same currency. The
// parties count as what they name, however the command wrote them: an account by its number (an account
// code among her accounts read as that account's number), a card, an IBAN, a mobile number or a bill by
// its letters and digits alone, an amount by its digits without separators or leading zeros. An IBAN of
// the bank's own is the account it stands for, moved to account to account; a code two of her accounts hold
// reads as itself, no account's number, so it is like only the same code; money to a mobile number's
// owner goes to the account it is booked to, whatever number names it. Money to a card is like any of
// hers to the same card, from any of her cards or accounts: a note names a card it left from only by the
// token the inquiry gave the card, and the client is not told which account a card draws on, so asking
// once too often is the safe side. Its currency still counts: a card pays in rials, an account in its own.
struct BKOrderLikeness {
    // The command's class name, or the way it moves money where several commands move it alike.
    std::string way;
    std::string source;
    // The source is not compared: money to a card, whichever of her cards or accounts it leaves from.
    bool anySource = false;
    std::string destination;
    // The destination is unknown, like any: a note written by an earlier version of money to a mobile
    // number's owner names only the number, not the account it went to.
    bool anyDestination = false;
    std::string amount;
    // The two-digit code of the amount's currency; "" when the device cannot place it, which is like
    // every currency.
    std::string currency;

    // An order, and a note of one, knows its command only by its class name, the order's kind: the way
    // that command moves money is the sources' to tell (BKOrderSources::wayOf).

    // The likeness of an order of the command `kind` (its class name) between `parties`: paid from a card
    // (in rials) or from an account (in the currency its number carries).
    static BKOrderLikeness of(std::string_view kind, const BKOrderParties& parties, bool fromCard,
                              const BKOrderSources& sources);
    // The likeness of an order as its note holds it, in the currency the note kept ("" when it did not).
    static BKOrderLikeness ofNoted(std::string_view kind, const BKOrderParties& parties, std::string currency,
                                   const BKOrderSources& sources);

    bool isLike(const BKOrderLikeness& other) const;

    // An amount as a likeness reads it (`amount`): its digits as ASCII ones, without separators or leading
    // zeros. A like order's notes are looked up by it (BKOrderNotes).
    static std::string amountOf(std::string_view amount);

    // A source as a note holds it, read as likeness compares it: an account (its number, or the code of one
    // of her accounts) by its number, anything else by its letters and digits. Two orders were paid from
    // the same account or card when their sources read alike.
    static std::string sourceReading(std::string_view source, const BKOrderAccounts& accounts);
};
