#pragma once

#include "platform/view/PopoverPlacement.h"
#include "platform/view/View.h"

#include <cstdint>

namespace platform {

// The visible popover: a rounded panel with an arrow towards its anchor, holding the content view.
// Dumps show where it points: arrow=up permitted=any anchor=(x y w h), the anchor in window
// coordinates. Taps on it that no content view takes stop here, so they never count as outside.
class PopoverView : public View {
public:
    PopoverView(PopoverPlacement placement, Rect anchorInWindow, std::uint32_t permittedDirections);
    std::string className() const override { return "PopoverView"; }
    std::string dumpAttributes() const override;

    const PopoverPlacement& placement() const { return placement_; }
    Rect anchorInWindow() const { return anchor_; }
    std::uint32_t permittedArrowDirections() const { return permitted_; }

    void drawRect(GraphicsContext& context, Rect rect) override;
    void touchesEnded(const Touch& touch) override;

private:
    PopoverPlacement placement_;
    Rect anchor_;
    std::uint32_t permitted_;
};

} // namespace platform
