#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Where a popover's arrow may point, as flags: the arrow points towards the anchor, so "up" puts the
// popover below it.
enum PopoverArrowDirection : std::uint32_t {
    PopoverArrowDirectionUp = 1 << 0,
    PopoverArrowDirectionDown = 1 << 1,
    PopoverArrowDirectionLeft = 1 << 2,
    PopoverArrowDirectionRight = 1 << 3,
    PopoverArrowDirectionAny = PopoverArrowDirectionUp | PopoverArrowDirectionDown |
                               PopoverArrowDirectionLeft | PopoverArrowDirectionRight,
    // A popover that is not shown has no arrow yet.
    PopoverArrowDirectionUnknown = 0xFFFFFFFFu,
};

// The flags as dumps show them: "up", "down|left", "any", "none", "unknown".
std::string popoverArrowDirectionsText(std::uint32_t directions);

} // namespace platform
