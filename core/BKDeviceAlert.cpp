/*
 * Builds the alert from three localized texts, gives it one OK button, marks it to stay over a new
 * root and hands it to the shared presenter.
 */
#include "core/BKDeviceAlert.h"

#include "core/BKLocalization.h"
#include "platform/services/AlertPresenter.h"

#include <utility>

void BKPresentDeviceAlert(std::string_view messageKey) {
    platform::AlertRequest alert;
    alert.title = BKLocalizedString("APPLICATION_UI_ATTENTION1");
    alert.message = BKLocalizedString(messageKey);
    alert.buttons = {BKLocalizedString("APPLICATION_UI_OK")};
    alert.staysOverANewRoot = true;
    platform::AlertPresenter::shared().present(std::move(alert));
}
