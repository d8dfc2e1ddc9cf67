#include "ui/BKOrderNoteAlerts.h"

#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "core/BKOrderNotes.h"
#include "core/model/OrderNote.h"
#include "platform/foundation/Format.h"
#include "platform/view/AlertView.h"
#include "ui/BKMomentTexts.h"

namespace {

// "HH:MM" of the note's sending, in local time.
std::string orderNoteSendingTime(const OrderNote& note) {
    return BKTimeOfDayOf(note.sentat());
}

std::string orderNoteLeftInFlightLine(const OrderNote& note) {
    const auto amount = BKAmount::fromDigits(note.amount());
    if (!amount || amount->digits().empty())
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERLEFTINFLIGHT_NOAMOUNT"),
                                        {note.destination(), orderNoteSendingTime(note)});
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ORDERLEFTINFLIGHT"),
                                    {amount->grouped(), note.destination(), orderNoteSendingTime(note)});
}

} // namespace

std::string BKLikeOrderQuestion(const OrderNote& note, std::string_view earlierTrace) {
    if (earlierTrace.empty())
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_LIKEORDERUNKNOWN"),
                                        {orderNoteSendingTime(note)});
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_LIKEORDERUNKNOWN_TRACE"),
                                    {orderNoteSendingTime(note), std::string(earlierTrace)});
}

void BKTellOrdersLeftInFlight() {
    const auto left = BKOrderNotes::shared().takeOrdersLeftInFlight();
    if (left.empty())
        return;
    std::string message;
    for (const auto& note : left) {
        if (!message.empty())
            message += "\n";
        message += orderNoteLeftInFlightLine(*note);
    }
    message += "\n" + BKLocalizedString("APPLICATION_UI_ORDERLEFTINFLIGHT_CHECK");
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), message, nullptr,
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}
