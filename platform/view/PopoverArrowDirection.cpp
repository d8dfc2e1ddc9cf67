/*
 * Renders arrow direction flags as dump text; Unknown is tested before masking because it has
 * every bit set and would otherwise print as "any".
 */
#include "platform/view/PopoverArrowDirection.h"

#include <array>
#include <utility>

namespace platform {

std::string popoverArrowDirectionsText(std::uint32_t directions) {
    if (directions == PopoverArrowDirectionUnknown)
        return "unknown";
    // Bits outside the four directions are dropped first.
    directions &= PopoverArrowDirectionAny;
    if (directions == PopoverArrowDirectionAny)
        return "any";
    if (directions == 0)
        return "none";
    static constexpr std::array<std::pair<std::uint32_t, const char*>, 4> kNames{
        {{PopoverArrowDirectionUp, "up"},
         {PopoverArrowDirectionDown, "down"},
         {PopoverArrowDirectionLeft, "left"},
         {PopoverArrowDirectionRight, "right"}}};
    std::string text;
    // Names follow the table's order, joined by '|': Down plus Left gives "down|left".
    for (const auto& [flag, name] : kNames) {
        if ((directions & flag) == 0)
            continue;
        if (!text.empty())
            text += '|';
        text += name;
    }
    return text;
}

} // namespace platform
