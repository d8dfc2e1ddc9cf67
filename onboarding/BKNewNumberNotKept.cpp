/*
 * Shows the alert saying the bank's new mobile number is not yet kept on this device, worded by
 * the store's failure, and retries the settings save from its second button. A retry that fails
 * again shows this alert anew for the new error; one that succeeds shows the bank's own text in a
 * plain alert.
 */
#include "onboarding/BKNewNumberNotKept.h"

#include "core/BKLocalization.h"
#include "core/BKSettings.h"
#include "platform/foundation/Error.h"
#include "platform/services/AlertPresenter.h"

#include <utility>

namespace {

// Index of "Try again" in the alert's buttons; OK at index 0, and any other answer, leaves the
// save pending.
constexpr std::size_t kTryTheSaveAgainButton = 1;

} // namespace

void BKTellNewNumberNotKept(const platform::Error& failure, std::string bankText) {
    platform::AlertRequest alert;
    alert.title = BKLocalizedString("APPLICATION_UI_ATTENTION1");
    alert.message = BKLocalizedString(BKStoreFailureKey(failure, kBKNewNumberNotKeptKeys));
    alert.buttons = {BKLocalizedString("APPLICATION_UI_OK"), BKLocalizedString("APPLICATION_UI_TRYAGAIN")};
    alert.staysOverANewRoot = true;
    // The bank's text is moved into the handler so it outlives this call and can be passed to
    // every repeated alert.
    alert.onButton = [bankText = std::move(bankText)](std::size_t button) {
        if (button != kTryTheSaveAgainButton)
            return; // still pending: any later save writes it
        platform::Error again;
        if (!BKSettings::shared().saveManageObject(&again)) {
            BKTellNewNumberNotKept(again, bankText);
            return;
        }
        platform::AlertRequest kept;
        kept.title = BKLocalizedString("APPLICATION_UI_ATTENTION");
        kept.message = bankText;
        kept.buttons = {BKLocalizedString("APPLICATION_UI_OK")};
        platform::AlertPresenter::shared().present(std::move(kept));
    };
    platform::AlertPresenter::shared().present(std::move(alert));
}
