#include "platform/view/PopoverBackdropView.h"

namespace platform {

void PopoverBackdropView::touchesEnded(const Touch&) {
    // The handler may take the backdrop off the window; keep it for the call.
    auto self = shared_from_this();
    if (onTap_)
        onTap_();
}

} // namespace platform
