#pragma once

#include "platform/services/AlertPresenter.h"

#include <string>
#include <vector>

namespace testing_support {

// Keeps every alert the core asks for, in order, and lets a test answer them.
class RecordingAlertPresenter final : public platform::AlertPresenter {
public:
    void present(platform::AlertRequest request) override { alerts_.push_back(std::move(request)); }

    const std::vector<platform::AlertRequest>& alerts() const { return alerts_; }
    // Taps button `index` of alert `alert`; the alert stays in the record.
    void tapButton(std::size_t alert, std::size_t index);
    void clear() { alerts_.clear(); }
    // The alerts recorded since the last take (or clear), "title / message" each; forgets them.
    std::vector<std::string> takeTitledMessages();

private:
    std::vector<platform::AlertRequest> alerts_;
};

} // namespace testing_support
