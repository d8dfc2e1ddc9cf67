#pragma once

#include "platform/view/Geometry.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class View;
} // namespace platform

// The inbox's panel that shows a stored reply read again, opaque over the list: a title (on more lines when a
// large font needs them, the panel growing with them), the text in a box that grows with it (and scrolls once
// the screen is full) and an OK and a share button, over a dimming view that keeps the list behind from taps.
// Both are found again by their tags, so the screen holds neither.
namespace BKMessageReadingPanel {

inline constexpr std::int64_t kPanelTag = 5000;
inline constexpr std::int64_t kDimmingTag = 6000;
// The shared picture leaves out the lower part of the button row.
inline constexpr double kPictureTrim = 55;

// The panel's height before its text box is fitted to the text, on a screen view of `screen`, for a
// text of `characters` UTF-16 units: a third of the screen on a phone and a quarter on a tablet,
// 14 points more for each whole 40 characters once the text has 160, never beyond limit().
double initialHeight(platform::Size screen, std::size_t characters, bool tablet);
// The tallest the panel may start: the screen less 100 points, whole.
double limit(platform::Size screen);

// Builds the panel for `text` into `container` (the superview of the screen's view, whose frame is
// `screenFrame`) above a new dimming view as large as the container; returns the panel.
std::shared_ptr<platform::View> show(platform::View& container, platform::Rect screenFrame,
                                     const std::string& text, bool tablet, std::function<void()> onClose,
                                     std::function<void()> onShare);
// Takes the panel and its dimming view out of `container`.
void close(platform::View& container);

} // namespace BKMessageReadingPanel
