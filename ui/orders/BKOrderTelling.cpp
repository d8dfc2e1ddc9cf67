/*
 * Sorts the outcomes taken from the order notes into booked, not booked and every other state,
 * then shows one alert for each group that has notes, in that order. Each alert is watched for the
 * ids of its own notes.
 */
#include "ui/orders/BKOrderTelling.h"

#include "core/BKLocalization.h"
#include "core/orders/BKOrderNotes.h"
#include "core/orders/BKOrderSighting.h"
#include "platform/view/AlertView.h"
#include "ui/orders/BKOrderTexts.h"

namespace {

// One alert telling the outcomes of `notes`, watched until she has seen it: it counts for these notes
// alone, not for the alerts put up after it.
void showOrderTelling(const std::vector<BKOrderNote>& notes, const std::string& message) {
    if (notes.empty())
        return;
    // The alert's note ids, so that BKOrderSighting counts it as seen for these notes only.
    std::vector<std::int64_t> told;
    for (const auto& note : notes)
        told.push_back(note.id);
    const auto alert = platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), message,
                                                   nullptr, BKLocalizedString("APPLICATION_UI_OK"));
    alert->show();
    BKOrderSighting::watchAlert(std::move(told), alert);
}

} // namespace

void BKTellOrderOutcomes() {
    std::vector<BKOrderNote> booked;
    std::vector<BKOrderNote> notBooked;
    std::vector<BKOrderNote> perhapsBooked;
    for (auto& note : BKOrderNotes::shared().takeOutcomesToTell()) {
        switch (note.state) {
        case BKOrderState::Booked:
            booked.push_back(std::move(note));
            break;
        case BKOrderState::NotBooked:
            notBooked.push_back(std::move(note));
            break;
        // Any state other than Booked and NotBooked, Unknown included, joins the perhaps-booked
        // alert.
        default:
            perhapsBooked.push_back(std::move(note));
            break;
        }
    }
    // An empty group returns early in showOrderTelling, so no alert shows for it.
    showOrderTelling(booked, BKOrderEndsText(booked));
    showOrderTelling(notBooked, BKOrderEndsText(notBooked));
    showOrderTelling(perhapsBooked, BKOrdersPerhapsBookedText(perhapsBooked));
}
