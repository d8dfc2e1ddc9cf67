#pragma once

#include "platform/view/Control.h"

namespace platform {

// An on/off switch, always 51 x 31 points (the frame's size is ignored). A tap flips it and sends
// ValueChanged, then the tap's own control events; setting it from code sends nothing.
class Switch : public Control {
public:
    static constexpr Size FixedSize{51, 31};

    explicit Switch(Rect frame = Rect());
    std::string className() const override { return "Switch"; }

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    const ColorRef& onTintColor() const { return onTintColor_; }
    void setOnTintColor(ColorRef color) { onTintColor_ = std::move(color); }
    const ColorRef& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(ColorRef color) { thumbTintColor_ = std::move(color); }

    void touchesEnded(const Touch& touch) override;
    Size sizeThatFits(Size) const override { return FixedSize; }
    void drawRect(GraphicsContext& context, Rect rect) override;

private:
    bool on_ = false;
    ColorRef onTintColor_;
    ColorRef thumbTintColor_;
};

} // namespace platform
