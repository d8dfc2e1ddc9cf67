/*
 * Holds one process-wide presenter in a function-local static slot, and shared() fills an empty
 * slot with a presenter that only logs title and message and never calls onButton.
 */
#include "platform/services/AlertPresenter.h"

#include "platform/foundation/Log.h"

namespace platform {

namespace {

class LoggingAlertPresenter final : public AlertPresenter {
public:
    void present(AlertRequest request) override { log("alert: " + request.title + ": " + request.message); }
};

std::shared_ptr<AlertPresenter>& alertPresenterSlot() {
    static std::shared_ptr<AlertPresenter> presenter;
    return presenter;
}

} // namespace

AlertPresenter& AlertPresenter::shared() {
    auto& slot = alertPresenterSlot();
    // An empty pointer given to setShared() leaves the slot empty, so the logging default comes
    // back here.
    if (!slot)
        slot = std::make_shared<LoggingAlertPresenter>();
    return *slot;
}

void AlertPresenter::setShared(std::shared_ptr<AlertPresenter> presenter) {
    alertPresenterSlot() = std::move(presenter);
}

} // namespace platform
