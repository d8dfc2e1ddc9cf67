#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One alert as the core asks for it: texts already localised, buttons in order (the first is the
// cancel button). `onButton` is told the index of the button tapped; it may be empty. `staysOverANewRoot`
// marks an alert about the device itself rather than the screens it stands over
// (AlertPanel::staysOverANewRoot).
struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(std::size_t)> onButton;
    bool staysOverANewRoot = false;
};

// Shows the core's alerts. The view layer puts them on screen; tests record them. Main thread only;
// present() returns at once and the answer comes through onButton.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(AlertRequest request) = 0;

    // The presenter in use. Until one is set, alerts go to the system log and are answered by
    // nobody.
    static AlertPresenter& shared();
    static void setShared(std::shared_ptr<AlertPresenter> presenter);
};

} // namespace platform
