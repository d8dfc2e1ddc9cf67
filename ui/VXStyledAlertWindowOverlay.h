#pragma once

#include "platform/view/View.h"

#include <memory>
#include <string>

class VXStyledAlertView;

// The transparent view that covers the styled alert's window behind the alert: it draws nothing,
// takes the taps that miss the alert, and fades in and out with it. The alert owns it; the overlay
// only refers back to its alert (weakly).
class VXStyledAlertWindowOverlay : public platform::View {
public:
    using View::View;
    std::string className() const override { return "VXStyledAlertWindowOverlay"; }

    std::shared_ptr<VXStyledAlertView> alertView() const { return alertView_.lock(); }
    void setAlertView(const std::shared_ptr<VXStyledAlertView>& alert) { alertView_ = alert; }

    // Draws nothing.
    void drawRect(platform::GraphicsContext& context, platform::Rect rect) override;

private:
    std::weak_ptr<VXStyledAlertView> alertView_;
};
