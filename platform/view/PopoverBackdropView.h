#pragma once

#include "platform/view/View.h"

#include <functional>
#include <memory>

namespace platform {

class PopoverController;

// A clear view over the whole window behind a popover: a tap on it is a tap outside the popover. It
// knows the popover it stands behind (weakly), so the popovers of a window are found in its subviews.
class PopoverBackdropView : public View {
public:
    using View::View;
    std::string className() const override { return "PopoverBackdrop"; }

    void setTapHandler(std::function<void()> handler) { onTap_ = std::move(handler); }
    void touchesEnded(const Touch& touch) override;

    std::shared_ptr<PopoverController> popover() const { return popover_.lock(); }
    void setPopover(const std::shared_ptr<PopoverController>& popover) { popover_ = popover; }

private:
    std::function<void()> onTap_;
    std::weak_ptr<PopoverController> popover_;
};

} // namespace platform
