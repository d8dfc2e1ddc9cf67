#pragma once

#include "platform/services/AlertPresenter.h"

namespace platform {

// Shows the core's alerts as alert views on screen. The request's first button is the cancel
// button (index 0) and the rest follow in order, so the alert's button indices are the request's;
// onButton is told the index once the alert has been dismissed. Installed at launch through
// AlertPresenter::setShared. Main thread only.
class ToolkitAlertPresenter final : public AlertPresenter {
public:
    void present(AlertRequest request) override;
};

} // namespace platform
