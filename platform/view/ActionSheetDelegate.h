#pragma once

namespace platform {

class ActionSheet;

// Told what happens to an action sheet. Held weakly by the sheet; every message is optional (the
// default does nothing). Calls arrive on the main thread, in the order given by AlertPanel.
class ActionSheetDelegate {
public:
    virtual ~ActionSheetDelegate() = default;

    // A button was tapped; sent before the dismissal starts.
    virtual void actionSheetClickedButtonAtIndex(ActionSheet& /*actionSheet*/, int /*buttonIndex*/) {}
    // The system cancels the sheet; a dismissal with the cancel button index follows.
    virtual void actionSheetCancel(ActionSheet& /*actionSheet*/) {}
    // Sent before the sheet appears, with its title label and buttons laid out as subviews: the
    // place to restyle them.
    virtual void willPresentActionSheet(ActionSheet& /*actionSheet*/) {}
    // The show transition has ended.
    virtual void didPresentActionSheet(ActionSheet& /*actionSheet*/) {}
    virtual void actionSheetWillDismissWithButtonIndex(ActionSheet& /*actionSheet*/, int /*buttonIndex*/) {}
    // The dismissal transition has ended and the sheet is off screen.
    virtual void actionSheetDidDismissWithButtonIndex(ActionSheet& /*actionSheet*/, int /*buttonIndex*/) {}
};

} // namespace platform
