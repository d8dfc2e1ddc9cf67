#pragma once

namespace platform {

class PopoverController;

// Told when the user dismisses a popover by tapping outside it. Held weakly by the popover; both
// messages are optional. A dismissal in code tells the delegate nothing.
class PopoverControllerDelegate {
public:
    virtual ~PopoverControllerDelegate() = default;

    // Asked when a tap lands outside the popover; false keeps it on screen.
    virtual bool popoverControllerShouldDismissPopover(PopoverController& /*popover*/) { return true; }
    // The popover a tap outside dismissed has left the screen.
    virtual void popoverControllerDidDismissPopover(PopoverController& /*popover*/) {}
};

} // namespace platform
