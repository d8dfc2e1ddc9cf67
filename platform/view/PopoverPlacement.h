#pragma once

#include "platform/view/Geometry.h"

#include <cstdint>

namespace platform {

// The length of a popover's arrow and the least distance between a popover and the screen's edges.
inline constexpr double kPopoverArrowLength = 13;
inline constexpr double kPopoverScreenMargin = 10;

// Where a popover goes on the screen.
struct PopoverPlacement {
    // The popover with its arrow, in screen (window) coordinates.
    Rect frame;
    // The content inside `frame`, in the popover's own coordinates.
    Rect contentFrame;
    // One PopoverArrowDirection flag.
    std::uint32_t arrowDirection = 0;
    // The tip of the arrow, in the popover's own coordinates.
    Point arrowTip;
};

// Places a popover of `contentSize` next to `anchor` (both in screen coordinates) within `screen`.
// The arrow is the first of up, down, left and right that is permitted and leaves room for the whole
// content; when none does, the permitted one with the most room, and the content shrinks to fit. No
// permitted direction counts as any. Along the anchor's side the popover is centred on the anchor and
// kept inside the screen's margins.
PopoverPlacement placePopover(Rect anchor, Rect screen, Size contentSize, std::uint32_t permittedDirections);

} // namespace platform
