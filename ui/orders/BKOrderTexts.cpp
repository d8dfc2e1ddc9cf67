#include "ui/orders/BKOrderTexts.h"

#include "core/BKAmount.h"
#include "core/BKCurrencyWording.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/orders/BKOrderLikeness.h"
#include "platform/foundation/Format.h"
#include "platform/runloop/RunLoop.h"
#include "ui/BKLocalMobileNumber.h"
#include "ui/BKMomentTexts.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// How many orders one alert names before it only counts the others, and how much of the bank's words
// refusing each it keeps, so that the alert fits a phone's screen at the largest text size.
constexpr std::size_t kOrdersNamedInOneAlert = 3;
constexpr std::size_t kRefusalCharactersInAList = 60;

// A note's texts are read back from the store, which may hold anything.
std::string orderNoteShownText(std::string_view stored) {
    return BKOrderNoteText(stored, kBKOrderNoteTextCharacters);
}

// "HH:MM" of the note's sending, in local time, and its day as receipts write it when it was not sent
// today.
std::string orderSendingTime(const BKOrderNote& note) {
    const std::string time = BKTimeOfDayOf(note.sentAt);
    const std::string day = BKPersianDateOf(note.sentAt);
    if (day == BKPersianDateOf(platform::RunLoop::main().clock().wallNow()))
        return time;
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERSENTONDAY"), {time, day});
}

// How the customer's words name the note's order: by its operator and amount for a charge code, by
// its bill ID for a bill, by its amount and the mobile number she gave for money to a number's owner (in
// the form she types it, where the note keeps the bank's), else by its amount and destination.
std::string orderName(const BKOrderNote& note) {
    const auto amount = BKAmount::fromDigits(orderNoteShownText(note.parties.amount));
    // With its unit, as the transfer screens word an amount.
    const std::string shownAmount =
        amount && !amount->digits().empty()
            ? BKUtility::sharedUtility().getAmountConsideringCurrencyEnteghalVajhwithAndAnd(
                  note.currency.empty() ? std::string(kRialCurrencyCode) : orderNoteShownText(note.currency),
                  amount->digits(), "")
            : std::string();
    std::string destination = note.parties.destination;
    switch (note.parties.naming) {
    case BKOrderNaming::ChargeCode: {
        const std::string operatorName =
            BKLocalizedStringIfAny("st." + destination).value_or(orderNoteShownText(destination));
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME_CHARGECODE"),
                                        {operatorName, shownAmount});
    }
    case BKOrderNaming::Bill:
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME_BILL"),
                                        {orderNoteShownText(destination.substr(0, destination.find('/')))});
    case BKOrderNaming::MobileNumber:
        destination = BKLocalMobileNumberOfBanksForm(destination.substr(destination.find('/') + 1));
        break;
    case BKOrderNaming::Destination:
        break;
    }
    if (shownAmount.empty())
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME_NOAMOUNT"),
                                        {orderNoteShownText(destination)});
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME"),
                                    {shownAmount, orderNoteShownText(destination)});
}

std::string balanceToCheck(bool fromCard) {
    return BKLocalizedString(fromCard ? "APPLICATION_UI_ORDEROUTCOME_CARDBALANCE"
                                      : "APPLICATION_UI_ORDEROUTCOME_ACCOUNTBALANCE");
}

// How many sources the orders of `notes` paid from a card (or, `fromCard` false, from an account) were
// paid from: one source however its orders named it (an account by its code or its number, as likeness
// reads it). Her accounts are read only when two orders name their sources differently.
std::size_t orderSourceCount(const std::vector<BKOrderNote>& notes, bool fromCard) {
    std::set<std::string, std::less<>> named;
    for (const auto& note : notes) {
        if (note.fromCard == fromCard)
            named.insert(note.parties.source);
    }
    if (named.size() < 2)
        return named.size();
    const BKOrderAccounts accounts;
    std::set<std::string, std::less<>> read;
    for (const auto& source : named)
        read.insert(BKOrderLikeness::sourceReading(source, accounts));
    return read.size();
}

// The words asking her to check where her orders show whether they were booked: the balance of the one
// account or card they were paid from, the balances of the several, or both kinds.
std::string orderCheckText(const std::vector<BKOrderNote>& notes) {
    const auto balances = [&notes](bool fromCard, std::string_view one, std::string_view several) {
        const std::size_t count = orderSourceCount(notes, fromCard);
        return count == 0 ? std::string() : BKLocalizedString(count == 1 ? one : several);
    };
    const std::string accounts = balances(false, "APPLICATION_UI_ORDEROUTCOME_ACCOUNTBALANCE",
                                          "APPLICATION_UI_ORDEROUTCOME_ACCOUNTSBALANCES");
    const std::string cards = balances(true, "APPLICATION_UI_ORDEROUTCOME_CARDBALANCE",
                                       "APPLICATION_UI_ORDEROUTCOME_CARDSBALANCES");
    const std::string where =
        accounts.empty() || cards.empty()
            ? accounts + cards
            : platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDEROUTCOME_BOTHBALANCES"),
                                       {accounts, cards});
    return platform::formatTemplate(BKLocalizedString(notes.size() > 1
                                                          ? "APPLICATION_UI_ORDERSLEFTINFLIGHT_CHECK"
                                                          : "APPLICATION_UI_ORDERLEFTINFLIGHT_CHECK"),
                                    {where});
}

// The words counting `count` more orders of one end: the key's own for several, its "_ONE" form for one.
std::string moreOrdersText(std::string_view key, std::size_t count) {
    return platform::formatTemplate(BKLocalizedString(std::string(key) + (count == 1 ? "_ONE" : "")),
                                    {std::to_string(count)});
}

// One line of an order that may have been booked, saying why the client cannot know.
std::string perhapsBookedLine(const BKOrderNote& note) {
    std::string_view key = "APPLICATION_UI_ORDERUNKNOWNAWAY";
    switch (note.cause) {
    case BKOrderCause::CutOff:
        key = "APPLICATION_UI_ORDERLEFTINFLIGHT";
        break;
    case BKOrderCause::UnreadableAnswer:
        key = "APPLICATION_UI_ORDERUNKNOWNAWAY_UNREADABLE";
        break;
    default:
        break;
    }
    return platform::formatTemplate(BKLocalizedString(key), {orderName(note), orderSendingTime(note)});
}

} // namespace

std::string BKLikeOrderQuestion(const BKOrderNote& earlier, std::string_view inquiryTrace) {
    const bool booked = earlier.state == BKOrderState::Booked;
    const std::string trace =
        booked && !earlier.trace.empty() ? orderNoteShownText(earlier.trace) : std::string(inquiryTrace);
    std::string key = booked ? "APPLICATION_UI_LIKEORDERBOOKED" : "APPLICATION_UI_LIKEORDERUNKNOWN";
    if (trace.empty())
        return platform::formatTemplate(BKLocalizedString(key), {orderSendingTime(earlier)});
    return platform::formatTemplate(BKLocalizedString(key + "_TRACE"), {orderSendingTime(earlier), trace});
}

std::string BKOrderEndText(const BKOrderNote& note, std::size_t refusalCharacters) {
    const std::string name = orderName(note);
    const std::string time = orderSendingTime(note);
    if (note.state == BKOrderState::Booked) {
        if (note.trace.empty())
            return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERBOOKEDAWAY_NOTRACE"),
                                            {name, time});
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERBOOKEDAWAY"),
                                        {name, time, orderNoteShownText(note.trace)});
    }
    switch (note.cause) {
    case BKOrderCause::BankRefused:
        if (!note.refusal.empty())
            return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERREFUSEDAWAY"),
                                            {name, time, BKOrderNoteText(note.refusal, refusalCharacters)});
        break;
    case BKOrderCause::LoginExpired:
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDEREXPIREDAWAY"), {name, time});
    default:
        break;
    }
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNOTSENTAWAY"), {name, time});
}

std::string BKOrderEndsText(const std::vector<BKOrderNote>& notes) {
    std::string message;
    for (std::size_t i = 0; i < notes.size() && i < kOrdersNamedInOneAlert; ++i)
        message +=
            (i == 0 ? "" : "\n") + BKOrderEndText(notes[i], notes.size() == 1 ? kBKOrderRefusalCharacters
                                                                              : kRefusalCharactersInAList);
    if (notes.size() > kOrdersNamedInOneAlert) {
        const bool booked = notes[kOrdersNamedInOneAlert].state == BKOrderState::Booked;
        message += "\n" + moreOrdersText(booked ? "APPLICATION_UI_ORDERSBOOKED_MORE"
                                                : "APPLICATION_UI_ORDERSNOTBOOKED_MORE",
                                         notes.size() - kOrdersNamedInOneAlert);
    }
    return message;
}

std::string BKOrdersPerhapsBookedText(const std::vector<BKOrderNote>& notes) {
    std::string message;
    for (std::size_t i = 0; i < notes.size() && i < kOrdersNamedInOneAlert; ++i)
        message += perhapsBookedLine(notes[i]) + "\n";
    if (notes.size() > kOrdersNamedInOneAlert) {
        const bool allCutOff =
            std::all_of(notes.begin() + kOrdersNamedInOneAlert, notes.end(),
                        [](const auto& note) { return note.cause == BKOrderCause::CutOff; });
        message += moreOrdersText(allCutOff ? "APPLICATION_UI_ORDERSLEFTINFLIGHT_MORE"
                                            : "APPLICATION_UI_ORDERSUNKNOWN_MORE",
                                  notes.size() - kOrdersNamedInOneAlert) +
                   "\n";
    }
    return message + orderCheckText(notes);
}

std::string BKOrderOutcomeUnknownText(BKOrderCause cause, bool fromCard) {
    std::string_view key = "APPLICATION_UI_ORDEROUTCOME_UNREADABLE";
    if (cause == BKOrderCause::ConnectionBroke)
        key = "APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE";
    else if (cause == BKOrderCause::NoAnswer)
        key = "APPLICATION_UI_ORDEROUTCOME_NOANSWER";
    return platform::formatTemplate(BKLocalizedString(key), {balanceToCheck(fromCard)});
}

std::string BKOrderAlreadySentText(BKOrderState state, bool fromCard) {
    if (state != BKOrderState::Unknown)
        return BKLocalizedString("APPLICATION_UI_ORDERALREADYSENT");
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERALREADYSENT_UNKNOWN"),
                                    {balanceToCheck(fromCard)});
}
