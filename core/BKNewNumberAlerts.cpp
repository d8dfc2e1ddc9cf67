/*
 * Builds the two alerts about a new number as platform::AlertRequest values and hands each to the
 * shared AlertPresenter; each caller's callback is moved into the alert's button handler, which
 * runs it when a button is tapped.
 */
#include "core/BKNewNumberAlerts.h"

#include "core/BKLocalization.h"
#include "platform/services/AlertPresenter.h"

#include <utility>

namespace {

// The index of Try again in alert.buttons below; OK is index 1, so a tap on OK runs nothing.
constexpr std::size_t kTryTheSaveAgainButton = 0;

} // namespace

void BKPresentNewNumberNotKept(std::string text, std::function<void()> tryAgain) {
    platform::AlertRequest alert;
    alert.title = BKLocalizedString("APPLICATION_UI_ATTENTION1");
    alert.message = std::move(text);
    alert.buttons = {BKLocalizedString("APPLICATION_UI_TRYAGAIN"), BKLocalizedString("APPLICATION_UI_OK")};
    alert.staysOverANewRoot = true;
    alert.onButton = [tryAgain = std::move(tryAgain)](std::size_t button) {
        if (button == kTryTheSaveAgainButton && tryAgain)
            tryAgain();
    };
    platform::AlertPresenter::shared().present(std::move(alert));
}

void BKPresentNewNumberKept(std::function<void()> read) {
    platform::AlertRequest alert;
    alert.title = BKLocalizedString("APPLICATION_UI_ATTENTION");
    alert.message = BKLocalizedString("MOBILE_NUMBER_KEPT");
    alert.buttons = {BKLocalizedString("APPLICATION_UI_OK")};
    // With one button, any index is that OK; an empty `read` makes the tap do nothing.
    alert.onButton = [read = std::move(read)](std::size_t) {
        if (read)
            read();
    };
    platform::AlertPresenter::shared().present(std::move(alert));
}
