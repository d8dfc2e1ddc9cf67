/*
 * Computes a popover's frame, content frame and arrow tip from an anchor, the screen and a content
 * size. placePopover first caps the content to the screen less its margins, then asks roomFor
 * about each permitted direction in preference order, taking the first that fits or else the one
 * with the smallest shortfall. The content then shrinks along that axis to the room there, and
 * clampedStart centres the popover on the anchor across the other axis without crossing the
 * margins.
 */
#include "platform/view/PopoverPlacement.h"

#include "platform/view/PopoverArrowDirection.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Keeps a span of `length` starting near `wanted` inside [low, high]; a span longer than the room
// starts at `low`.
double clampedStart(double wanted, double length, double low, double high) {
    // Example: wanted 300, length 200 in [10, 400] gives min(300, 200) = 200; length 500 gives
    // max(10, -100) = 10, and the span runs past high.
    return std::max(low, std::min(wanted, high - length));
}

// Room for the content on the arrow's side of the anchor, and what the content needs there.
struct Room {
    double available = 0;
    double needed = 0;
};

// Available is the gap from the anchor's edge to the screen's edge, less the margin and the arrow.
// Up puts the popover below the anchor: a screen 768 high and an anchor ending at y 700 leave 768
// - 10 - 700 - 13 = 45. The default case is Right.
Room roomFor(std::uint32_t direction, Rect anchor, Rect screen, Size content) {
    const double arrow = kPopoverArrowLength;
    const double margin = kPopoverScreenMargin;
    switch (direction) {
    case PopoverArrowDirectionUp:
        return {screen.maxY() - margin - anchor.maxY() - arrow, content.height};
    case PopoverArrowDirectionDown:
        return {anchor.minY() - margin - screen.minY() - arrow, content.height};
    case PopoverArrowDirectionLeft:
        return {screen.maxX() - margin - anchor.maxX() - arrow, content.width};
    default:
        return {anchor.minX() - margin - screen.minX() - arrow, content.width};
    }
}

} // namespace

PopoverPlacement placePopover(Rect anchor, Rect screen, Size contentSize, std::uint32_t permittedDirections) {
    static constexpr std::array<std::uint32_t, 4> kPreference{
        PopoverArrowDirectionUp, PopoverArrowDirectionDown, PopoverArrowDirectionLeft,
        PopoverArrowDirectionRight};
    std::uint32_t permitted = permittedDirections & PopoverArrowDirectionAny;
    if (permitted == 0)
        permitted = PopoverArrowDirectionAny;

    const double margin = kPopoverScreenMargin;
    const double arrow = kPopoverArrowLength;
    // Never negative, even on a screen narrower than both margins.
    Size content{std::max(0.0, std::min(contentSize.width, screen.width() - 2 * margin)),
                 std::max(0.0, std::min(contentSize.height, screen.height() - 2 * margin))};

    std::uint32_t chosen = 0;
    // Only read once a direction is chosen; the strict comparison below lets the earlier direction
    // win a tie.
    double bestShortfall = 0;
    for (const auto direction : kPreference) {
        if ((permitted & direction) == 0)
            continue;
        const auto room = roomFor(direction, anchor, screen, content);
        const double shortfall = room.needed - room.available;
        if (shortfall <= 0) {
            chosen = direction;
            break;
        }
        if (chosen == 0 || shortfall < bestShortfall) {
            chosen = direction;
            bestShortfall = shortfall;
        }
    }
    // Chosen is never 0 here: permitted has at least one bit and kPreference lists all four.
    const auto room = roomFor(chosen, anchor, screen, content);
    const bool vertical = chosen == PopoverArrowDirectionUp || chosen == PopoverArrowDirectionDown;
    // A negative room shrinks the content to 0 along that axis.
    if (room.available < room.needed) {
        if (vertical)
            content.height = std::max(0.0, room.available);
        else
            content.width = std::max(0.0, room.available);
    }

    PopoverPlacement placement;
    placement.arrowDirection = chosen;
    if (vertical) {
        const double x = clampedStart(anchor.midX() - content.width / 2, content.width,
                                      screen.minX() + margin, screen.maxX() - margin);
        const double y =
            chosen == PopoverArrowDirectionUp ? anchor.maxY() : anchor.minY() - arrow - content.height;
        placement.frame = Rect(x, y, content.width, content.height + arrow);
        placement.contentFrame =
            Rect(0, chosen == PopoverArrowDirectionUp ? arrow : 0, content.width, content.height);
        // Relative to the frame and clamped to the content's width, so the arrow stays on the
        // panel when the anchor's centre lies beyond it.
        const double tipX = std::clamp(anchor.midX() - x, 0.0, content.width);
        placement.arrowTip = Point{tipX, chosen == PopoverArrowDirectionUp ? 0 : placement.frame.height()};
    } else {
        const double y = clampedStart(anchor.midY() - content.height / 2, content.height,
                                      screen.minY() + margin, screen.maxY() - margin);
        const double x =
            chosen == PopoverArrowDirectionLeft ? anchor.maxX() : anchor.minX() - arrow - content.width;
        placement.frame = Rect(x, y, content.width + arrow, content.height);
        placement.contentFrame =
            Rect(chosen == PopoverArrowDirectionLeft ? arrow : 0, 0, content.width, content.height);
        // Clamped to the content's height, like tipX above.
        const double tipY = std::clamp(anchor.midY() - y, 0.0, content.height);
        placement.arrowTip = Point{chosen == PopoverArrowDirectionLeft ? 0 : placement.frame.width(), tipY};
    }
    return placement;
}

} // namespace platform
