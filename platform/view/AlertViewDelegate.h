#pragma once

namespace platform {

class AlertView;

// Told what happens to an alert view. Held weakly by the alert; every message is optional (the
// default does nothing). Calls arrive on the main thread, in the order given by AlertPanel.
class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;

    // A button was tapped; sent before the dismissal starts.
    virtual void alertViewClickedButtonAtIndex(AlertView& /*alertView*/, int /*buttonIndex*/) {}
    // The system cancels the alert; a dismissal with the cancel button index follows.
    virtual void alertViewCancel(AlertView& /*alertView*/) {}
    virtual void willPresentAlertView(AlertView& /*alertView*/) {}
    // The show transition has ended.
    virtual void didPresentAlertView(AlertView& /*alertView*/) {}
    virtual void alertViewWillDismissWithButtonIndex(AlertView& /*alertView*/, int /*buttonIndex*/) {}
    // The dismissal transition has ended and the alert is off screen.
    virtual void alertViewDidDismissWithButtonIndex(AlertView& /*alertView*/, int /*buttonIndex*/) {}
};

} // namespace platform
