#include "platform/view/ToolkitAlertPresenter.h"

#include "platform/view/AlertView.h"

namespace platform {

void ToolkitAlertPresenter::present(AlertRequest request) {
    auto alert = View::make<AlertView>(std::move(request.title), std::move(request.message));
    alert->setStaysOverANewRoot(request.staysOverANewRoot);
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        const int index = alert->addButtonWithTitle(request.buttons[i]);
        if (i == 0)
            alert->setCancelButtonIndex(index);
    }
    if (request.onButton) {
        alert->setCompletion([onButton = std::move(request.onButton)](int buttonIndex) {
            // A dismissal without any button (a system cancel of an alert without buttons) answers nothing.
            if (buttonIndex >= 0)
                onButton(static_cast<std::size_t>(buttonIndex));
        });
    }
    alert->show();
}

} // namespace platform
