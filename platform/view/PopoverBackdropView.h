#pragma once

#include "platform/view/View.h"

#include <functional>

namespace platform {

// A clear view over the whole window behind a popover: a tap on it is a tap outside the popover.
class PopoverBackdropView : public View {
public:
    using View::View;
    std::string className() const override { return "PopoverBackdrop"; }

    void setTapHandler(std::function<void()> handler) { onTap_ = std::move(handler); }
    void touchesEnded(const Touch& touch) override;

private:
    std::function<void()> onTap_;
};

} // namespace platform
