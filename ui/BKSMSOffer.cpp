/*
 * Shows the alert that offers to send a result by SMS and tells which of its buttons was tapped.
 * The check relies on "APPLICATION_UI_SENDSMS" being the first and only other button, as
 * BKShowSMSOffer creates it.
 */
#include "ui/BKSMSOffer.h"

#include "core/BKLocalization.h"
#include "platform/view/AlertView.h"

void BKShowSMSOffer(const std::string& text, const std::shared_ptr<platform::AlertViewDelegate>& delegate) {
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"), text, delegate,
                                BKLocalizedString("APPLICATION_UI_OK"),
                                {BKLocalizedString("APPLICATION_UI_SENDSMS")})
        ->show();
}

bool BKChoseSendSMS(const platform::AlertView& alertView, int buttonIndex) {
    return buttonIndex == alertView.firstOtherButtonIndex();
}
