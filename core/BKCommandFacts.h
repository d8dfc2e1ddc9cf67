#pragma once

#include "core/BKMoneyWay.h"
#include "core/BKReply.h"
#include "core/BKRequestBuilder.h"

#include <cstdint>
#include <span>
#include <string_view>

// Whether a command's fresh replies go into the inbox's archive, and under which `type`.
struct BKArchiving {
    enum class Kind {
        Archived,
        // Replies that must not be kept: they carry a secret (a new user code, an account password)
        // or they are the client's own bookkeeping.
        Never,
    };
    // The inbox's groups of archived replies.
    enum Type : std::int64_t { Other = 0, Balance = 1, BillPayment = 2, Transfer = 3, Charge = 4 };

    Kind kind = Kind::Archived;
    std::int64_t type = Other;
    // The row's class name is followed by "+destName=" and the destination owner's name, which the
    // inbox splits again.
    bool withDestinationName = false;

    static constexpr BKArchiving never() { return {Kind::Never, Other, false}; }
    static constexpr BKArchiving as(std::int64_t type) { return {Kind::Archived, type, false}; }
    bool isArchived() const { return kind == Kind::Archived; }
};

// What a command states about itself, once, in its own header: how the base names, sends, reads and
// archives it. Core reads these facts and never a command's class name. Written as a chain:
//
//   static constexpr auto kFacts = BKCommandFacts("BKLoginService", "lgn").withoutVersion().readingBare();
struct BKCommandFacts {
    constexpr BKCommandFacts(std::string_view name, std::string_view word)
        : className(name), commandWord(word) {}

    // The fields follow the command word each after a "+" instead of a blank.
    constexpr BKCommandFacts joinedByPlus() const {
        auto facts = *this;
        facts.form.joining = BKFieldJoining::Plus;
        return facts;
    }
    // The request line ends without "|" and the application version.
    constexpr BKCommandFacts withoutVersion() const {
        auto facts = *this;
        facts.form.suffix = BKVersionSuffix::Omitted;
        return facts;
    }
    constexpr BKCommandFacts readingBare() const {
        auto facts = *this;
        facts.reading = BKReplyReading::Bare;
        return facts;
    }
    constexpr BKCommandFacts readingBareWhenAccepted() const {
        auto facts = *this;
        facts.reading = BKReplyReading::BareWhenAccepted;
        return facts;
    }
    constexpr BKCommandFacts archivedAs(std::int64_t type) const {
        auto facts = *this;
        facts.archiving = BKArchiving::as(type);
        return facts;
    }
    constexpr BKCommandFacts archivedWithDestinationName(std::int64_t type) const {
        auto facts = archivedAs(type);
        facts.archiving.withDestinationName = true;
        return facts;
    }
    constexpr BKCommandFacts neverArchived() const {
        auto facts = *this;
        facts.archiving = BKArchiving::never();
        return facts;
    }
    // The command moves money or books an order at the bank, so the client must never send it twice
    // and must say so when it cannot know whether the bank booked it (BKService::orderOutcome).
    constexpr BKCommandFacts bookingAnOrder() const {
        auto facts = *this;
        facts.booksOrder = true;
        return facts;
    }
    // The same for an order paid from one of the customer's cards rather than from an account: where it
    // may have been booked, she looks at the card's balance.
    constexpr BKCommandFacts bookingAnOrderFromCard() const {
        auto facts = bookingAnOrder();
        facts.ordersFromCard = true;
        return facts;
    }

    // The order moves money as other commands move it too (BKMoneyWay): the same money sent through any of
    // them is a like order, which asks first while an earlier one may have been booked.
    constexpr BKCommandFacts movingMoney(BKMoneyWay way) const {
        auto facts = *this;
        facts.moneyWay = way;
        return facts;
    }

    // The keys with which the bank itself refuses this command's request, the whole body of a status
    // 400 or 500 reply: such a reply settles an order as not booked (BKIsOwnRefusalOfWord). Only the
    // bank's words for this command belong here, never a text the client words itself; `keys` must
    // outlive the facts (a constant array). A command that books an order states them.
    constexpr BKCommandFacts refusedWith(std::span<const std::string_view> keys) const {
        auto facts = *this;
        facts.bankRefusals = keys;
        return facts;
    }

    // The class name the archive records and the registry knows the command by.
    std::string_view className;
    // The word that starts the request's message; empty for a command that sets its word when made
    // (one class sending several words), which the registry then knows by class name only.
    std::string_view commandWord;
    BKRequestForm form = {};
    BKReplyReading reading = BKReplyReading::Standard;
    BKArchiving archiving = BKArchiving::as(BKArchiving::Other);
    bool booksOrder = false;
    bool ordersFromCard = false;
    BKMoneyWay moneyWay = BKMoneyWay::ItsOwn;
    std::span<const std::string_view> bankRefusals = {};
};
