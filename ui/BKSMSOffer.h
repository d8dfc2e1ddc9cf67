#pragma once

#include <memory>
#include <string>

namespace platform {
class AlertView;
class AlertViewDelegate;
} // namespace platform

// The alert with which a screen offers to send a result by SMS: `text` under
// "APPLICATION_UI_ATTENTION", the cancel button "APPLICATION_UI_OK" and the one other button
// "APPLICATION_UI_SENDSMS". `delegate` (the screen) hears the tapped button.
void BKShowSMSOffer(const std::string& text, const std::shared_ptr<platform::AlertViewDelegate>& delegate);

// Whether the button tapped on such an alert is "APPLICATION_UI_SENDSMS".
bool BKChoseSendSMS(const platform::AlertView& alertView, int buttonIndex);
