#include "ui/BKOrderNoteAlerts.h"

#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "core/BKOrderNotes.h"
#include "core/BKOrderParties.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/model/OrderNote.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/AlertView.h"
#include "ui/BKMomentTexts.h"

#include <algorithm>

namespace {

// A note's texts are read back from the store, which may hold anything: no more than this many
// characters of one are shown.
constexpr std::size_t kOrderNoteShownCharacters = 40;
// How many orders one alert names before it only counts the others.
constexpr std::size_t kOrdersNamedInOneAlert = 3;

// `stored` as the customer may read it: bytes that are not UTF-8 become U+FFFD, and a text longer
// than kOrderNoteShownCharacters is cut there and ends with an ellipsis.
std::string orderNoteShownText(std::string_view stored) {
    // No character takes more than four bytes, so this is enough to tell a long text.
    const auto head = stored.substr(0, 4 * (kOrderNoteShownCharacters + 1));
    std::string text = platform::toUtf8(platform::toUtf16(head));
    if (platform::utf16Length(text) <= kOrderNoteShownCharacters && head.size() == stored.size())
        return text;
    return platform::utf16Substring(text, 0, kOrderNoteShownCharacters) + "\xE2\x80\xA6";
}

// "HH:MM" of the note's sending, in local time, and its day as receipts write it when it was not sent
// today.
std::string orderNoteSendingTime(const OrderNote& note) {
    const std::string time = BKTimeOfDayOf(note.sentat());
    const std::string day = BKPersianDateOf(note.sentat());
    if (day == BKPersianDateOf(platform::RunLoop::main().clock().wallNow()))
        return time;
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERSENTONDAY"), {time, day});
}

// How the customer's words name the note's order: by its operator and amount for a charge code, by
// its bill ID for a bill, else by its amount and destination.
std::string orderNoteName(const OrderNote& note) {
    const auto amount = BKAmount::fromDigits(orderNoteShownText(note.amount()));
    const std::string shownAmount = amount ? amount->grouped() : std::string();
    const std::string destination = note.destination();
    switch (static_cast<BKOrderNaming>(note.naming())) {
    case BKOrderNaming::ChargeCode: {
        const std::string key = "st." + destination;
        std::string operatorName = BKLocalizedString(key);
        if (operatorName == key)
            operatorName = orderNoteShownText(destination);
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME_CHARGECODE"),
                                        {operatorName, shownAmount});
    }
    case BKOrderNaming::Bill:
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME_BILL"),
                                        {orderNoteShownText(destination.substr(0, destination.find('/')))});
    case BKOrderNaming::Destination:
        break;
    }
    if (shownAmount.empty())
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME_NOAMOUNT"),
                                        {orderNoteShownText(destination)});
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNAME"),
                                    {shownAmount, orderNoteShownText(destination)});
}

// Whether the note's order was paid from a card, as its command says: a note names its command's class.
bool orderNotePaidFromCard(const OrderNote& note) {
    const auto command = BKServiceRegistry::shared().serviceForClassName(note.kind());
    return command && command->facts().ordersFromCard;
}

// The words asking her to check where her orders show whether they were booked: the balance of the
// cards they were paid from, of the accounts, or of both.
std::string orderNotesCheckText(bool fromCard, bool fromAccount) {
    const std::string_view where = fromCard && fromAccount ? "APPLICATION_UI_ORDEROUTCOME_BALANCES"
                                   : fromCard              ? "APPLICATION_UI_ORDEROUTCOME_CARDBALANCE"
                                                           : "APPLICATION_UI_ORDEROUTCOME_ACCOUNTBALANCE";
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERLEFTINFLIGHT_CHECK"),
                                    {BKLocalizedString(where)});
}

} // namespace

std::string BKLikeOrderQuestion(const OrderNote& note, std::string_view earlierTrace) {
    if (earlierTrace.empty())
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_LIKEORDERUNKNOWN"),
                                        {orderNoteSendingTime(note)});
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_LIKEORDERUNKNOWN_TRACE"),
                                    {orderNoteSendingTime(note), std::string(earlierTrace)});
}

std::string BKOrdersLeftInFlightText(const std::vector<std::shared_ptr<OrderNote>>& left) {
    std::string message;
    for (std::size_t i = 0; i < left.size() && i < kOrdersNamedInOneAlert; ++i) {
        message += platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERLEFTINFLIGHT"),
                                            {orderNoteName(*left[i]), orderNoteSendingTime(*left[i])});
        message += "\n";
    }
    if (left.size() > kOrdersNamedInOneAlert)
        message += platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERSLEFTINFLIGHT_MORE"),
                                            {std::to_string(left.size() - kOrdersNamedInOneAlert)}) +
                   "\n";
    const auto fromCards = static_cast<std::size_t>(std::count_if(
        left.begin(), left.end(), [](const auto& note) { return orderNotePaidFromCard(*note); }));
    return message + orderNotesCheckText(fromCards > 0, fromCards < left.size());
}

std::string BKOrderOutcomeAwayText(const BKOrderNotes::OutcomeAway& outcome) {
    using Ending = BKOrderNotes::OutcomeAway::Ending;
    const OrderNote& note = *outcome.note;
    const std::string name = orderNoteName(note);
    const std::string time = orderNoteSendingTime(note);
    switch (outcome.ending) {
    case Ending::Booked:
        if (outcome.trace.empty())
            return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERBOOKEDAWAY_NOTRACE"),
                                            {name, time});
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERBOOKEDAWAY"),
                                        {name, time, orderNoteShownText(outcome.trace)});
    case Ending::NotBooked:
        if (outcome.refusal.empty())
            return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERNOTSENTAWAY"),
                                            {name, time});
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERREFUSEDAWAY"),
                                        {name, time, outcome.refusal});
    case Ending::Unknown:
        break;
    }
    const bool fromCard = orderNotePaidFromCard(note);
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERUNKNOWNAWAY"), {name, time}) +
           "\n" + orderNotesCheckText(fromCard, !fromCard);
}

void BKTellOrderOutcomesAway() {
    for (const auto& outcome : BKOrderNotes::shared().takeOutcomesAway()) {
        platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"),
                                    BKOrderOutcomeAwayText(outcome), nullptr,
                                    BKLocalizedString("APPLICATION_UI_OK"))
            ->show();
    }
}

void BKTellOrdersLeftInFlight() {
    const auto left = BKOrderNotes::shared().takeOrdersLeftInFlight();
    if (left.empty())
        return;
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), BKOrdersLeftInFlightText(left),
                                nullptr, BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}
