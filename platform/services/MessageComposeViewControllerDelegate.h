#pragma once

#include "platform/services/MessageComposeResult.h"

namespace platform {

class MessageComposeViewController;

// Told how the message composer ended. Held weakly by the composer; the composer stays on screen
// until the delegate (usually the presenting screen) dismisses it.
class MessageComposeViewControllerDelegate {
public:
    virtual ~MessageComposeViewControllerDelegate() = default;

    virtual void messageComposeViewControllerDidFinishWithResult(MessageComposeViewController& /*controller*/,
                                                                 MessageComposeResult /*result*/) {}
};

} // namespace platform
