/*
 * Answers recorded alerts for tests: a tap checks both indexes and fails the test instead of
 * reading out of range, and a take drains the record into text lines.
 */
#include "testing/RecordingAlertPresenter.h"

#include <gtest/gtest.h>

namespace testing_support {

void RecordingAlertPresenter::tapButton(std::size_t alert, std::size_t index) {
    if (alert >= alerts_.size() || index >= alerts_[alert].buttons.size()) {
        ADD_FAILURE() << "no button " << index << " on alert " << alert;
        return;
    }
    // An alert with no button handler takes the tap and does nothing.
    if (alerts_[alert].onButton)
        alerts_[alert].onButton(index);
}

std::vector<std::string> RecordingAlertPresenter::takeTitledMessages() {
    std::vector<std::string> told;
    for (const auto& alert : alerts_)
        told.push_back(alert.title + " / " + alert.message);
    alerts_.clear();
    return told;
}

} // namespace testing_support
