#include "ui/orders/BKOrderTelling.h"

#include "core/BKLocalization.h"
#include "core/orders/BKOrderNotes.h"
#include "core/orders/BKOrderSighting.h"
#include "platform/view/AlertView.h"
#include "ui/orders/BKOrderTexts.h"

namespace {

void showOrderTelling(const std::string& message) {
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), message, nullptr,
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}

} // namespace

void BKTellOrderOutcomes() {
    const auto toTell = BKOrderNotes::shared().takeOutcomesToTell();
    if (toTell.empty())
        return;
    std::vector<BKOrderNote> perhapsBooked;
    std::vector<std::int64_t> told;
    for (const auto& note : toTell) {
        told.push_back(note.id);
        if (note.state == BKOrderState::Unknown)
            perhapsBooked.push_back(note);
        else
            showOrderTelling(BKOrderEndText(note));
    }
    if (!perhapsBooked.empty())
        showOrderTelling(BKOrdersPerhapsBookedText(perhapsBooked));
    BKWatchOutcomesShown(std::move(told));
}
