#pragma once

#include <cstdint>

class VXContainerAlertView;

// Told of every button tap of a container alert. Held weakly; a delegate other than the alert
// itself takes over closing: it must send close() when it wants the alert gone.
class VXContainerAlertViewDelegate {
public:
    virtual ~VXContainerAlertViewDelegate() = default;
    // The button at `buttonIndex` (its tag; 0 is the leftmost) was tapped. Main thread.
    virtual void containerDialogButtonTouchUpInsideClickedButtonAtIndex(VXContainerAlertView& /*alertView*/,
                                                                        std::int64_t /*buttonIndex*/) {}
};
